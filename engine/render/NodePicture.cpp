/*
 * Renders the tree in tiles the size of the renderer's output, since only that much can be read
 * back at once, and stitches them into one surface. Each tile starts a frame, visits the tree with
 * a shifted transform, flushes and copies the pixels out; nothing is presented. The finished
 * surface is then encoded through a stream that grows a string. The renderer's view is borrowed
 * for the tiles and put back before encoding.
 */
#include "engine/render/NodePicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Big enough for a long family; beyond it the picture is refused, not cut.
constexpr int kMaxSide = 16384;
// At 4 bytes a pixel this caps the surface at 256 MiB: 16384 x 4096 just passes, 16384 x 16384
// does not.
constexpr long long kMaxPixels = 64LL << 20;

// An SDL stream that appends what is written to a string.
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    // Only the address is kept, so the string must outlive the stream.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<std::string*>(ctx->hidden.unknown.data1)->size(); };
    // Never moves: the position is always the end, which suits an encoder that writes front to
    // back.
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<std::string*>(ctx->hidden.unknown.data1)->size();
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Frees the stream alone; the string stays with the caller.
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

std::string DrawToPng(Node* root, Size size, Color4B background, std::string& error) {
    Renderer* renderer = Renderer::current();
    int outW = 0, outH = 0;
    if (!root || !renderer || !renderer->sdl() || SDL_GetRendererOutputSize(renderer->sdl(), &outW, &outH) != 0 ||
        outW <= 0 || outH <= 0) {
        error = "nothing to draw with";
        return std::string();
    }
    // Rounded up so a fractional edge keeps its pixels: 100.2 units give 101 columns.
    const int w = static_cast<int>(std::ceil(size.width));
    const int h = static_cast<int>(std::ceil(size.height));
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || static_cast<long long>(w) * h > kMaxPixels) {
        error = "the picture would be too large";
        return std::string();
    }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) {
        error = std::string("no room for the picture: ") + SDL_GetError();
        return std::string();
    }
    // A copy, because setView overwrites the view this was read from.
    const View screen = renderer->view();
    // One design unit to a pixel while the picture is drawn.
    renderer->setView(View(Size(static_cast<float>(outW), static_cast<float>(outH)),
                           Size(static_cast<float>(outW), static_cast<float>(outH))));
    std::vector<Uint32> window(static_cast<std::size_t>(outW) * outH);
    bool ok = true;
    for (int top = 0; ok && top < h; top += outH) {
        for (int left = 0; ok && left < w; left += outW) {
            renderer->beginFrame(background);
            // The window's top edge shows the picture's row `top`.
            AffineTransform shift;
            shift.tx = static_cast<float>(-left);
            // With h = 1000 and outH = 600, the first tile shifts by -400, putting y = 1000 at the
            // window's top; the second shifts by 200, so y = 0 falls on row 400, and just 400 rows
            // are copied.
            shift.ty = static_cast<float>(outH - (h - top));
            root->visit(*renderer, shift);
            // Queued software blends must land before the pixels are read.
            renderer->flush();
            if (SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, window.data(), outW * 4) !=
                0) {
                error = std::string("the drawing could not be read: ") + SDL_GetError();
                ok = false;
                break;
            }
            const int rows = std::min(outH, h - top);
            const int columns = std::min(outW, w - left);
            // Copied row by row, as the surface's pitch may exceed its width and edge tiles use
            // only part of the window.
            for (int y = 0; y < rows; ++y)
                std::memcpy(static_cast<Uint8*>(picture->pixels) + (top + y) * picture->pitch + left * 4,
                            window.data() + static_cast<std::size_t>(y) * outW, columns * 4);
        }
    }
    // Reached after a failed read too, so the screen's view always returns.
    renderer->setView(screen);
    std::string png;
    if (ok) {
        SDL_RWops* out = StringWriter(png);
        if (!out || IMG_SavePNG_RW(picture, out, 1) != 0) {
            error = std::string("the picture could not be encoded: ") + IMG_GetError();
            // Drops bytes written before the failure, keeping the result empty on error.
            png.clear();
        }
    }
    SDL_FreeSurface(picture);
    return png;
}

}  // namespace engine
