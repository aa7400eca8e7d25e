#include "engine/render/RotatedImages.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/SoftwareBlend.h"

namespace engine {
namespace {

// Lets SDL turn the image on a scratch canvas of transparent black and reads
// the result back: drawn unblended, the turned pixels land exactly as SDL
// makes them (the blended draws then modulate and blend those). Only pixels
// with some alpha are kept, in the smallest box that holds them.
bool turn(const RotatedImages::Request& r, const std::uint32_t* pixels, int width, int height,
          RotatedImages::Image& out) {
    const int side = r.dstW + r.dstH + 8;  // a turned w x h box is never wider than w + h
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width,
                                                             height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    SDL_Texture* texture = renderer && source ? SDL_CreateTextureFromSurface(renderer, source) : nullptr;
    bool ok = texture && SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest) == 0;
    const SDL_Rect src{r.srcX, r.srcY, r.srcW, r.srcH};
    const SDL_Rect dst{(side - r.dstW) / 2, (side - r.dstH) / 2, r.dstW, r.dstH};
    std::vector<std::uint32_t> turned;
    if (ok) {
        SDL_FillRect(canvas, nullptr, 0);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        ok = SDL_RenderCopyEx(renderer, texture, &src, &dst, r.degrees, nullptr,
                              static_cast<SDL_RendererFlip>(r.flip)) == 0 &&
             SDL_RenderFlush(renderer) == 0;
        turned = SoftwareBlend::pixelsOf(canvas);
        ok = ok && turned.size() == static_cast<std::size_t>(side) * side;
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (canvas) SDL_FreeSurface(canvas);
    if (source) SDL_FreeSurface(source);
    if (!ok) return false;

    int left = side, top = side, right = 0, bottom = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if ((turned[static_cast<std::size_t>(y) * side + x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    out = RotatedImages::Image{};
    if (left >= right) return true;  // nothing visible: an empty image draws nothing
    out.width = right - left;
    out.height = bottom - top;
    out.offsetX = left - dst.x;
    out.offsetY = top - dst.y;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            std::size_t at = static_cast<std::size_t>(y + top) * side + (x + left);
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = (turned[at] >> 24) ? turned[at] : 0;
        }
    return true;
}

// A stretched (unturned) copy. SDL stretches by its own stepping, so it is
// asked for the steps: an image of pixel numbers, each opaque pixel holding
// its own place in the region, comes back unchanged from a blended stretch
// (alpha 255 blends to itself), and says for every destination pixel which
// source pixel SDL took. Those are then gathered from the texture.
bool stretch(const RotatedImages::Request& r, const std::uint32_t* pixels, int width, RotatedImages::Image& out) {
    const long count = static_cast<long>(r.srcW) * r.srcH;
    if (count <= 0 || count >= (1L << 24)) return false;
    SDL_Surface* numbers = SDL_CreateRGBSurfaceWithFormat(0, r.srcW, r.srcH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, r.dstW, r.dstH, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = numbers && canvas && !SDL_MUSTLOCK(numbers);
    if (ok)
        for (int y = 0; y < r.srcH; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(numbers->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * numbers->pitch);
            for (int x = 0; x < r.srcW; ++x) row[x] = 0xFF000000u | static_cast<std::uint32_t>(y * r.srcW + x);
        }
    SDL_Renderer* renderer = ok ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTextureFromSurface(renderer, numbers) : nullptr;
    ok = texture && SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest) == 0 &&
         SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) == 0;
    std::vector<std::uint32_t> steps;
    if (ok) {
        SDL_FillRect(canvas, nullptr, 0);
        const SDL_Rect src{0, 0, r.srcW, r.srcH};
        const SDL_Rect dst{0, 0, r.dstW, r.dstH};
        ok = SDL_RenderCopy(renderer, texture, &src, &dst) == 0 && SDL_RenderFlush(renderer) == 0;
        steps = SoftwareBlend::pixelsOf(canvas);
        ok = ok && steps.size() == static_cast<std::size_t>(r.dstW) * r.dstH;
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (canvas) SDL_FreeSurface(canvas);
    if (numbers) SDL_FreeSurface(numbers);
    if (!ok) return false;

    out = RotatedImages::Image{};
    out.width = r.dstW;
    out.height = r.dstH;
    out.pixels.resize(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::uint32_t step = steps[i];
        const long at = static_cast<long>(step & 0xFFFFFFu);
        if ((step >> 24) != 0xFF || at >= count) return false;  // not SDL's stepping after all
        out.pixels[i] = pixels[static_cast<std::ptrdiff_t>(r.srcY + at / r.srcW) * width + r.srcX + at % r.srcW];
    }
    return true;
}

}  // namespace

bool RotatedImages::Request::operator==(const Request& o) const {
    return srcX == o.srcX && srcY == o.srcY && srcW == o.srcW && srcH == o.srcH && dstW == o.dstW &&
           dstH == o.dstH && degrees == o.degrees && flip == o.flip;
}

std::shared_ptr<const RotatedImages::Image> RotatedImages::find(const Request& request, const std::uint32_t* pixels,
                                                int width, int height) {
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.request == request; });
    if (found == entries_.end()) {
        entries_.push_front(Entry{request, nullptr});
        trim();
        return nullptr;
    }
    entries_.splice(entries_.begin(), entries_, found);
    Entry& entry = entries_.front();
    if (!entry.image) {
        const bool turned = request.degrees != 0 || request.flip != 0;
        std::size_t side = static_cast<std::size_t>(request.dstW) + request.dstH + 8;
        std::size_t area = turned ? side * side : static_cast<std::size_t>(request.dstW) * request.dstH;
        if (area * sizeof(std::uint32_t) > kMaxBytes) return nullptr;  // too big to keep
        auto made = std::make_shared<Image>();
        if (turned ? !turn(request, pixels, width, height, *made) : !stretch(request, pixels, width, *made))
            return nullptr;
        entry.image = made;
        bytes_ += made->pixels.size() * sizeof(std::uint32_t);
        trim();
        return made;
    }
    return entry.image;
}

void RotatedImages::trim() {
    while (!entries_.empty() && (entries_.size() > kMaxEntries || bytes_ > kMaxBytes)) {
        if (entries_.back().image) bytes_ -= entries_.back().image->pixels.size() * sizeof(std::uint32_t);
        entries_.pop_back();
    }
}

}  // namespace engine
