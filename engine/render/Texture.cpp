#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"
#include "engine/render/ImagePreloads.h"
#include "engine/render/Renderer.h"
#include "engine/render/RotatedImages.h"
#include "engine/render/SoftwareBlend.h"

namespace engine {
namespace {
// Every texture still alive, so a renderer going away can free its textures
// first (SDL frees them itself, and a later SDL_DestroyTexture would touch freed memory).
std::vector<Texture*>& liveTextures() {
    // Allocated once and never freed, so a texture destroyed during static destruction still finds
    // a valid list to leave.
    static auto* list = new std::vector<Texture*>;
    return *list;
}

SDL_Renderer* currentSdlRenderer() {
    Renderer* r = Renderer::current();
    return r ? r->sdl() : nullptr;
}

// True when no pixel of an ARGB8888 surface is even partly transparent.
bool everyPixelOpaque(SDL_Surface* argb) {
    // A surface that cannot be locked counts as not opaque: that costs only a blend, while a wrong
    // true would let transparent pixels be copied as solid.
    if (SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond w * 4 bytes.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            // Alpha is the top byte: 0xFF336699 >> 24 gives 0xFF and passes, 0x80336699 gives 0x80
            // and ends both loops.
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    return opaque;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
}  // namespace

Texture::Texture(SDL_Texture* texture, int widthPixels, int heightPixels, SDL_Renderer* owner)
    : texture_(texture),
      width_(widthPixels),
      height_(heightPixels),
      owner_(owner ? owner : currentSdlRenderer()) {
    // The list holds plain pointers and takes no reference, so being listed does not keep a
    // texture alive.
    liveTextures().push_back(this);
}

Texture::~Texture() {
    auto& list = liveTextures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // texture_ is null here if releaseAllOf has already destroyed the SDL side.
    if (texture_) SDL_DestroyTexture(texture_);
}

namespace {
// The SDL texture and what the software renderer keeps of an image.
struct Made {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    std::vector<std::uint32_t> pixels;
};

Made makeFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, const std::string& what) {
    Made made;
    // PNGs load as RGBA or plain RGB; the software renderer blends either far
    // slower than ARGB, the layout of its own surface (an RGB image blended
    // full screen costs more than a whole frame).
    SDL_Surface* argb = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) {
            log("Texture load failed: %s (%s)", what.c_str(), SDL_GetError());
            return made;
        }
    }
    made.texture = SDL_CreateTextureFromSurface(renderer, argb);
    made.opaque = made.texture && everyPixelOpaque(argb);
    if (made.texture && isSoftware(renderer)) made.pixels = SoftwareBlend::pixelsOf(argb);
    if (argb != surface) SDL_FreeSurface(argb);
    if (!made.texture) {
        log("Texture load failed: %s (%s)", what.c_str(), SDL_GetError());
        return made;
    }
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    return made;
}
}  // namespace

Texture* Texture::fromSurface(SDL_Surface* surface, const std::string& what, Remake remake) {
    SDL_Renderer* renderer = currentSdlRenderer();
    if (!renderer) {
        log("Texture load failed: %s (no renderer)", what.c_str());
        return nullptr;
    }
    Made made = makeFromSurface(renderer, surface, what);
    if (!made.texture) return nullptr;
    auto* texture = new Texture(made.texture, surface->w, surface->h, renderer);
    texture->opaque_ = made.opaque;
    texture->pixels_ = std::move(made.pixels);
    texture->remake_ = std::move(remake);
    return texture;
}

int Texture::rebuildAllOf(SDL_Renderer* owner) {
    if (!owner) return 0;
    int lost = 0;
    for (Texture* t : liveTextures()) {
        if (t->owner_ != owner) continue;
        SDL_Surface* surface = t->remake_ ? t->remake_() : nullptr;
        Made made;
        if (surface && surface->w == t->width_ && surface->h == t->height_)
            made = makeFromSurface(owner, surface, "a lost texture");
        if (surface) SDL_FreeSurface(surface);
        if (!made.texture) {
            ++lost;
            continue;
        }
        if (t->texture_) SDL_DestroyTexture(t->texture_);
        t->texture_ = made.texture;
        t->opaque_ = made.opaque;
        t->pixels_ = std::move(made.pixels);
        t->rotations_.reset();
    }
    if (lost) log("Render device reset: %d textures could not be made again", lost);
    return lost;
}

RotatedImages& Texture::rotations() {
    if (!rotations_) rotations_ = std::make_unique<RotatedImages>();
    return *rotations_;
}

void Texture::releaseAllOf(SDL_Renderer* owner) {
    if (!owner) return;
    // Only the SDL handle is dropped. The list itself is not changed, so the loop stays valid and
    // each object leaves it later in its destructor.
    for (Texture* t : liveTextures()) {
        if (t->owner_ != owner || !t->texture_) continue;
        SDL_DestroyTexture(t->texture_);
        t->texture_ = nullptr;
    }
}

namespace {
// Keyed by full path, so an asset name and its absolute path share one entry.
std::map<std::string, Texture*>& cachedImages() {
    static auto* images = new std::map<std::string, Texture*>;
    return *images;
}

// Cached textures made from a preload ahead of the screen that wants them,
// which no addImage has asked for yet: dropped with the preloads.
std::set<std::string>& madeAhead() {
    static auto* paths = new std::set<std::string>;
    return *paths;
}

// Makes and caches the texture of the image at `full`, from its preload or
// from disk; `what` names it in the log.
Texture* loadImage(const std::string& full, const std::string& what) {
    std::string error;
    SDL_Surface* surface = ImagePreloads::instance().take(full, error);
    if (!surface && error.empty()) {
        surface = IMG_Load_RW(FileUtils::instance().openForReading(full), SDL_TRUE);
        if (!surface) error = IMG_GetError();
    }
    if (!surface) {
        log("Texture load failed: %s (%s)", what.c_str(), error.c_str());
        return nullptr;
    }
    // A lost render device reads the file again.
    Texture* texture = Texture::fromSurface(surface, what, [full] {
        return IMG_Load_RW(FileUtils::instance().openForReading(full), SDL_TRUE);
    });
    SDL_FreeSurface(surface);
    if (texture) cachedImages()[full] = texture;  // the cache owns the creator's reference
    return texture;
}
}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& path) {
    std::string full = FileUtils::instance().fullPathForFilename(path);
    auto& images = cachedImages();
    auto found = images.find(full);
    if (found != images.end()) {
        madeAhead().erase(full);
        return found->second;
    }

    if (!currentSdlRenderer()) {
        log("Texture load failed: %s (no renderer)", path.c_str());
        return nullptr;
    }
    if (path.empty()) {
        log("Texture load failed: %s (empty file name)", path.c_str());
        return nullptr;
    }
    return loadImage(full, path);
}

void TextureCache::preload(const std::string& path) {
    if (path.empty()) return;
    std::string full = FileUtils::instance().fullPathForFilename(path);
    if (cachedImages().count(full)) return;
    ImagePreloads::instance().start(full);
}

bool TextureCache::makePreloaded(const std::string& path) {
    if (!currentSdlRenderer()) return false;
    const std::string full = FileUtils::instance().fullPathForFilename(path);
    if (!ImagePreloads::instance().isDecoded(full)) return false;
    if (loadImage(full, path)) madeAhead().insert(full);
    return true;
}

bool TextureCache::isPreloading(const std::string& path) const {
    return ImagePreloads::instance().isPending(FileUtils::instance().fullPathForFilename(path));
}

void TextureCache::dropPreloads() {
    ImagePreloads::instance().clear();
    auto& images = cachedImages();
    std::set<std::string> dropped;
    dropped.swap(madeAhead());
    for (const std::string& full : dropped) {
        auto found = images.find(full);
        if (found == images.end()) continue;
        found->second->release();
        images.erase(found);
    }
}

void TextureCache::removeAll() {
    dropPreloads();
    auto& images = cachedImages();
    std::map<std::string, Texture*> dropped;
    dropped.swap(images);
    for (auto& entry : dropped) entry.second->release();
}

std::size_t TextureCache::count() const {
    return cachedImages().size();
}

bool TextureCache::isCached(const std::string& path) const {
    return cachedImages().count(FileUtils::instance().fullPathForFilename(path)) != 0;
}

}  // namespace engine
