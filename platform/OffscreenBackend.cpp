/*
 * Keeps one ARGB surface and an SDL software renderer that draws into it. open creates the pair,
 * close releases it, and savePng writes the surface's pixels to a file.
 */
#include "platform/OffscreenBackend.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

void OffscreenBackend::selectDummyDrivers() {
    // Override, not default: an inherited SDL_VIDEODRIVER=x11 must not pull in a display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

bool OffscreenBackend::open(std::string& error) {
    // Opening again starts from nothing, so an earlier surface and renderer are not leaked.
    close();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error = std::string("cannot create the offscreen surface: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error = std::string("cannot create the software renderer: ") + SDL_GetError();
        // Frees the surface that was already made, so a failed open leaves both pointers null.
        close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void OffscreenBackend::close() {
    // The renderer goes first because it draws into the surface. Nulling both pointers makes a
    // repeated close, such as the destructor's, do nothing.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

engine::Size OffscreenBackend::outputPixels() const {
    return engine::Size(static_cast<float>(width_), static_cast<float>(height_));
}

bool OffscreenBackend::savePng(const std::string& path, std::string& error) {
    if (!surface_) {
        error = "no frame to save";
        return false;
    }
    // The surface is read directly: drawing still queued in the renderer must land first.
    if (renderer_) SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = std::string("cannot write ") + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
