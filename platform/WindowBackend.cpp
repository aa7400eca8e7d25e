/*
 * Owns an SDL window and the renderer that draws into it, made in that order by open() and torn
 * down in reverse by close(). Both pointers are null while closed, which the size queries and
 * savePng() test before calling SDL. Nulling them also makes close() harmless to repeat, and
 * open(), a failed makeRenderer() and the destructor depend on that.
 */
#include "platform/WindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

bool WindowBackend::open(std::string& error) {
    close();
    // Smooth scaling: the window is rarely the design size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                               height_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    return makeRenderer(error);
}

bool WindowBackend::makeRenderer(std::string& error) {
    // No flags: let SDL choose; asking for acceleration fails where only software exists.
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        // Build the message before close(), whose SDL calls could replace the error text.
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        close();
        return false;
    }
    return true;
}

void WindowBackend::close() {
    // The renderer goes first, since it belongs to the window.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

// Can be larger than windowPoints() on a high-density screen: at scale 2 a 480 x 720 window has
// 960 x 1440 pixels. Gives 0 x 0 while closed.
engine::Size WindowBackend::outputPixels() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return engine::Size(static_cast<float>(w), static_cast<float>(h));
}

engine::Size WindowBackend::windowPoints() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return engine::Size(static_cast<float>(w), static_cast<float>(h));
}

// Reads what has been drawn so far, so call it before the frame is presented; SDL does not keep
// the back buffer's contents after that.
bool WindowBackend::savePng(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = "no frame to save";
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = std::string("cannot make a surface for the screenshot: ") + SDL_GetError();
        return false;
    }
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
    } else if (IMG_SavePNG(shot, path.c_str()) != 0) {
        error = std::string("cannot write ") + path + ": " + IMG_GetError();
        ok = false;
    }
    // Reached on success and on both failures above, so the surface is released once either way.
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace platform
