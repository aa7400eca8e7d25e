#pragma once
// Turned, mirrored and stretched copies of one texture, made by SDL's own
// software rotation and stretching and kept by exact angle, flip, region and
// size: SDL makes a new turned surface on every SDL_RenderCopyEx, while a
// sprite turning by fixed steps asks for the same few angles over and over,
// and a stretched one is drawn by SDL's slowest per-pixel loop.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace engine {

class RotatedImages {
public:
    struct Image {
        std::vector<std::uint32_t> pixels;  // ARGB8888, unmodulated, `width` to a row
        int width = 0;
        int height = 0;
        // Top left corner, from the top left of the destination rectangle.
        int offsetX = 0;
        int offsetY = 0;
    };
    struct Request {
        int srcX, srcY, srcW, srcH;  // region of the texture
        int dstW, dstH;              // size drawn before turning
        double degrees;              // clockwise, as SDL takes it
        int flip;                    // SDL_RendererFlip bits
        bool operator==(const Request& o) const;
    };

    // The turned image for `request` from the texture's ARGB8888 `pixels`.
    // Null the first time a request is seen (a one-off angle is cheaper left
    // to SDL) and when SDL fails to make it. Shared, so a blend still queued
    // keeps its image when the entry is dropped.
    std::shared_ptr<const Image> find(const Request& request, const std::uint32_t* pixels, int width, int height);

    static constexpr std::size_t kMaxEntries = 256;
    static constexpr std::size_t kMaxBytes = 4u << 20;

private:
    struct Entry {
        Request request;
        std::shared_ptr<const Image> image;  // null until made
    };
    void trim();

    std::list<Entry> entries_;  // most recently used first
    std::size_t bytes_ = 0;
};

}  // namespace engine
