/*
 * Computes the demo's two images pixel by pixel and saves them as PNG files. A small function per
 * image maps a position to an ARGB colour, and writePng does the surface handling and file output
 * for both. One image failing does not stop the other.
 */
#include "platform/demo/DemoArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <functional>

#include "engine/base/Log.h"

namespace platform::demo {
namespace {

using PixelFn = std::function<std::uint32_t(int x, int y)>;  // ARGB

std::string writePng(const std::string& path, int width, int height, const PixelFn& pixel) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        engine::log("Demo art: cannot make a surface (%s)", SDL_GetError());
        return "";
    }
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may include padding, so the row address is worked out in
        // bytes before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < width; ++x) row[x] = pixel(x, y);
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) engine::log("Demo art: cannot write %s (%s)", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok ? path : "";
}

std::uint32_t argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

}  // namespace

DemoArt writeDemoArt(const std::string& folder) {
    DemoArt art;
    art.tile = writePng(folder + "demo_tile.png", 96, 96, [](int x, int y) {
        // Six pixels on each side: 0 to 5 and 90 to 95. It is tested before the diagonal, so the
        // border covers the diagonal's ends.
        bool border = x < 6 || y < 6 || x >= 90 || y >= 90;
        bool diagonal = x - y >= -4 && x - y <= 4;
        if (border) return argb(255, 250, 250, 250);
        if (diagonal) return argb(255, 255, 196, 0);
        // Green grows with y, from 46 at y = 6 to 129 at y = 89, giving a vertical gradient.
        return argb(255, 200, 40 + static_cast<std::uint32_t>(y), 60);
    });
    art.button = writePng(folder + "demo_button.png", 280, 88, [](int x, int y) {
        // Rounded corners: transparent outside a radius of 20 from each corner centre.
        const int r = 20;
        // Moves the point to the nearest corner centre, or leaves it alone between them. For x = 5
        // the centre is 20 and dx is -15; for x = 100 dx is 0, so the straight sides are not cut.
        // Pixel (0, 0) gives 400 + 400, above 400, and is transparent.
        int cx = x < r ? r : (x >= 280 - r ? 279 - r : x);
        int cy = y < r ? r : (y >= 88 - r ? 87 - r : y);
        int dx = x - cx, dy = y - cy;
        if (dx * dx + dy * dy > r * r) return argb(0, 0, 0, 0);
        // A rim 4 pixels wide: beyond radius 16 in the corners, and the outer 4 pixels along the
        // straight sides.
        bool edge = dx * dx + dy * dy > (r - 4) * (r - 4) || y < 4 || y >= 84 || x < 4 || x >= 276;
        return edge ? argb(255, 240, 240, 255) : argb(255, 40, 90 + static_cast<std::uint32_t>(y), 200);
    });
    return art;
}

}  // namespace platform::demo
