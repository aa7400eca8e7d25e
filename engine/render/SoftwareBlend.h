#pragma once
// Tinted and faded drawing straight into the software renderer's ARGB8888
// surface. SDL's software renderer sends every colour- or alpha-modulated
// blit through its generic per-pixel loop; this does the same integer maths
// (so the pixels are identical) several pixels at a time.
#include <cstdint>
#include <vector>

#include "engine/base/Types.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Texture;

class SoftwareBlend {
public:
    // `target` is the ARGB8888 surface `queue` (a software renderer) draws into.
    SoftwareBlend(SDL_Renderer* queue, SDL_Surface* target) : queue_(queue), target_(target) {}

    struct Box {
        int x, y, w, h;
    };

    // Draws what SDL_RenderCopy / SDL_RenderCopyEx would draw for a blended
    // texture (`src` in texture pixels, `dst` in output pixels, the turn in
    // degrees clockwise, SDL flip bits), clipped to `clip`. False when only
    // SDL itself gives the same pixels: then nothing has been drawn.
    bool draw(Texture& texture, const Box& src, const Box& dst, double degrees, int flip, Color4B color,
              const Box& clip);

    // The pixels of an ARGB8888 surface, `w` to a row (empty if it cannot be read).
    static std::vector<std::uint32_t> pixelsOf(SDL_Surface* argb);

    // The per-pixel maths of a blend, `count` pixels of one row: SDL's
    // generic loop for a modulated one, its fast loop for white at 255.
    static void blendRow(const std::uint32_t* src, std::uint32_t* dst, int count, Color4B color);
    // The portable form of blendRow, also the reference for the vector ones.
    static void blendRowScalar(const std::uint32_t* src, std::uint32_t* dst, int count, Color4B color);
    // Every form of blendRow this CPU can run, to check them against each other.
    struct Variant {
        const char* name;
        void (*blend)(const std::uint32_t* src, std::uint32_t* dst, int count, Color4B color);
    };
    static std::vector<Variant> variants();
    // Whether SDL's fast loop, on this CPU, gives the pixels blendRowScalar
    // gives for an unmodulated blend (checked once, on a probe image).
    static bool plainBlendMatchesSdl();

private:
    // Blends `image` (`pitch` pixels a row) with its top left at (x, y),
    // clipped to `clip` and to the target.
    void blendImage(const std::uint32_t* image, int width, int height, int pitch, int x, int y, Color4B color,
                    const Box& clip);

    SDL_Renderer* queue_;
    SDL_Surface* target_;
};

}  // namespace engine
