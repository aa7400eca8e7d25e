#pragma once
// A software renderer drawing into a surface whose pixels the tests read back.
#include <SDL.h>

#include <cmath>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace rendertest {

// Takes over the creator's reference of a new texture (null stays null).
inline engine::RefPtr<engine::Texture> adopt(engine::Texture* texture) {
    engine::RefPtr<engine::Texture> held(texture);
    if (texture) texture->release();
    return held;
}

// Rotation by `degrees` counter-clockwise in design space, scale, then a move.
inline engine::AffineTransform place(float x, float y, float degrees, float sx = 1, float sy = 1) {
    float r = degrees * 3.14159265f / 180.f;
    engine::AffineTransform t;
    t.a = std::cos(r) * sx;
    t.b = std::sin(r) * sx;
    t.c = -std::sin(r) * sy;
    t.d = std::cos(r) * sy;
    t.tx = x;
    t.ty = y;
    return t;
}

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height, engine::Size design = engine::Size(640, 960)) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        renderer_ = std::make_unique<engine::Renderer>(sdl_);
        renderer_->setView(engine::View(engine::Size(float(width), float(height)), design));
        engine::Renderer::setCurrent(renderer_.get());
    }
    ~OffscreenTarget() {
        renderer_.reset();  // before the SDL renderer: it frees the textures made on it
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return surface_ && sdl_; }
    engine::Renderer& renderer() { return *renderer_; }
    SDL_Renderer* sdl() const { return sdl_; }
    SDL_Surface* surface() const { return surface_; }

    // Pixel (x, y) of the output, top left origin; call after renderer().flush().
    SDL_Color pixel(int x, int y) const {
        Uint32 value = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
        SDL_Color c;
        SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    bool isBlack(int x, int y) const {
        SDL_Color c = pixel(x, y);
        return c.r == 0 && c.g == 0 && c.b == 0;
    }
    // Pixels brighter than black inside [x0, x1) x [y0, y1).
    int litPixels(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += isBlack(x, y) ? 0 : 1;
        return n;
    }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace rendertest
