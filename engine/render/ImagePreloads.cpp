/*
 * Decodes image files on SDL threads, one per path, and hands the pixels over when they are asked
 * for. start() puts a job in pending_, the worker fills it and sets `done` last, and take() or
 * clear() waits for the thread before removing the job. An entry therefore stays pending after its
 * decoding has ended, until one of those two collects it.
 */
#include "engine/render/ImagePreloads.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "engine/os/FileUtils.h"

namespace engine {

ImagePreloads& ImagePreloads::instance() {
    static auto* preloads = new ImagePreloads;
    return *preloads;
}

// SDL's own threads: SDL frees their per-thread error text when they end.
int ImagePreloads::decode(void* data) {
    Job& job = *static_cast<Job*>(data);
    decodeInto(job);
    // The release store pairs with the acquire load in isDecoded(), which makes the surface and
    // error written before it visible there.
    job.done.store(true, std::memory_order_release);
    return 0;
}

void ImagePreloads::decodeInto(Job& job) {
    SDL_Surface* loaded = IMG_Load_RW(FileUtils::instance().openForReading(job.path), SDL_TRUE);
    if (!loaded) {
        job.error = IMG_GetError();  // SDL keeps errors per thread
        return;
    }
    // The layout textures are made from, so the main thread does not convert.
    if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888) {
        job.surface = loaded;
        return;
    }
    job.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!job.surface) job.error = SDL_GetError();
    SDL_FreeSurface(loaded);
}

std::unique_ptr<ImagePreloads::Job> ImagePreloads::finish(Running& running) {
    // The wait also ends the worker's use of the job, so it must come before the job is moved out
    // and can be freed.
    SDL_WaitThread(running.thread, nullptr);
    running.thread = nullptr;
    return std::move(running.job);
}

void ImagePreloads::start(const std::string& fullPath) {
    if (fullPath.empty() || pending_.count(fullPath)) return;
    Running running;
    running.job = std::make_unique<Job>();
    running.job->path = fullPath;
    // The worker gets the Job's heap address, which stays the same when `running` is moved into
    // the map below.
    running.thread = SDL_CreateThread(&ImagePreloads::decode, "image preload", running.job.get());
    // No thread to be had: the image loads when it is wanted, as without a preload.
    if (!running.thread) return;
    pending_.emplace(fullPath, std::move(running));
}

bool ImagePreloads::isPending(const std::string& fullPath) const {
    return pending_.count(fullPath) != 0;
}

bool ImagePreloads::isDecoded(const std::string& fullPath) const {
    auto found = pending_.find(fullPath);
    if (found == pending_.end()) return false;
    const Job& job = *found->second.job;
    // `done` has to be read first; until it is true the worker may still be writing `surface`.
    return job.done.load(std::memory_order_acquire) && job.surface;
}

SDL_Surface* ImagePreloads::take(const std::string& fullPath, std::string& error) {
    error.clear();
    auto found = pending_.find(fullPath);
    if (found == pending_.end()) return nullptr;
    std::unique_ptr<Job> job = finish(found->second);
    pending_.erase(found);
    error = std::move(job->error);
    // The Job does not free its surface, so ownership passes to the caller with this pointer.
    return job->surface;
}

void ImagePreloads::clear() {
    std::map<std::string, Running> dropped;
    dropped.swap(pending_);
    for (auto& entry : dropped) {
        std::unique_ptr<Job> job = finish(entry.second);
        if (job->surface) SDL_FreeSurface(job->surface);
    }
}

}  // namespace engine
