#pragma once
// Images decoded ahead on worker threads. Decoding a large PNG costs most of
// a frame, so a screen that will show a picture later asks for it early; the
// texture cache then takes the decoded pixels and only makes the texture.
// Every call is made on the main thread; the workers touch nothing shared.
#include <atomic>
#include <map>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Thread;

namespace engine {

class ImagePreloads {
public:
    static ImagePreloads& instance();

    // Starts decoding the image file at `fullPath` unless that is under way.
    void start(const std::string& fullPath);
    bool isPending(const std::string& fullPath) const;
    // True once the worker has finished with an image, so `take` will not
    // wait; false for a failed decode (left for `take` to report).
    bool isDecoded(const std::string& fullPath) const;
    // The decoded image, ARGB8888, owned by the caller; waits for the worker
    // if it has not finished. Null, with `error` saying why, when the file
    // could not be decoded; null with `error` empty when none was started.
    SDL_Surface* take(const std::string& fullPath, std::string& error);
    // Waits for every decode under way and frees what they made.
    void clear();
    std::size_t pendingCount() const { return pending_.size(); }

private:
    // What one worker reads and writes; the main thread looks only after
    // waiting for the worker.
    struct Job {
        std::string path;
        SDL_Surface* surface = nullptr;
        std::string error;
        // Set by the worker last; once true, `surface` and `error` are final.
        std::atomic<bool> done{false};
    };
    struct Running {
        SDL_Thread* thread = nullptr;
        std::unique_ptr<Job> job;
    };
    static int decode(void* job);
    static void decodeInto(Job& job);
    static std::unique_ptr<Job> finish(Running& running);

    std::map<std::string, Running> pending_;
};

}  // namespace engine
