#pragma once
// Tinted and faded drawing straight into the software renderer's ARGB8888
// surface. SDL's software renderer sends every colour- or alpha-modulated
// blit through its generic per-pixel loop; this does the same integer maths
// (so the pixels are identical) several pixels at a time.
//
// Draws are queued and run at finish() band by band, every queued draw that
// reaches a band in drawing order: a band of the surface stays in the cache
// while the sprites over it land, instead of each sprite fetching its rows
// from memory. Whoever draws on the SDL renderer or reads the surface calls
// finish() first.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/RotatedImages.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {


class SoftwareBlend {
public:
    // `target` is the ARGB8888 surface `queue` (a software renderer) draws into.
    SoftwareBlend(SDL_Renderer* queue, SDL_Surface* target) : queue_(queue), target_(target) {}
    SoftwareBlend(const SoftwareBlend&) = delete;
    SoftwareBlend& operator=(const SoftwareBlend&) = delete;

    struct Box {
        int x, y, w, h;
    };

    // Draws what SDL_RenderCopy / SDL_RenderCopyEx would draw for a blended
    // texture (`src` in texture pixels, `dst` in output pixels, the turn in
    // degrees clockwise, SDL flip bits), clipped to `clip`. False when only
    // SDL itself gives the same pixels: then nothing has been queued.
    bool draw(Texture& texture, const Box& src, const Box& dst, double degrees, int flip, Color4B color,
              const Box& clip);
    // Fills `area`, clipped to `clip` and the surface, with an opaque colour,
    // as SDL's unblended fill does. False when the target cannot take it.
    bool fill(const Box& area, Color4B color, const Box& clip);
    // Runs the queued draws (after what SDL still has queued): the surface
    // then holds them.
    void finish();
    bool idle() const { return jobs_.empty(); }

    // The pixels of an ARGB8888 surface, `w` to a row (empty if it cannot be read).
    static std::vector<std::uint32_t> pixelsOf(SDL_Surface* argb);

    // The per-pixel maths of a blend, `count` pixels of one row: SDL's
    // generic loop for a modulated one, its fast loop for white at 255.
    static void blendRow(const std::uint32_t* src, std::uint32_t* dst, int count, Color4B color);
    // The portable form of blendRow, also the reference for the vector ones;
    // `plain` picks the fast loop's maths (white at 255 only), else the generic.
    static void blendRowScalar(const std::uint32_t* src, std::uint32_t* dst, int count, Color4B color,
                               bool plain);
    // Every form of blendRow this CPU can run, to check them against each other.
    struct Variant {
        const char* name;
        void (*blend)(const std::uint32_t* src, std::uint32_t* dst, int count, Color4B color, bool plain);
    };
    static std::vector<Variant> variants();
    // Whether SDL's fast loop, on this CPU, gives the pixels blendRowScalar
    // gives for an unmodulated blend (checked once, on a probe image).
    static bool plainBlendMatchesSdl();

private:
    // One queued draw: `image` (`pitch` pixels a row, top left at x, y)
    // blended, or `value` stored where image is null, over rows [top, bottom)
    // and columns [left, right) of the target.
    struct Job {
        const std::uint32_t* image;
        int pitch, x, y;
        int left, top, right, bottom;
        Color4B color;
        std::uint32_t value;
        RefPtr<Texture> texture;                     // keeps `image` alive
        std::shared_ptr<const RotatedImages::Image> turned;  // or this does
        bool generic = false;  // SDL's generic maths even for white at 255 (stretched draws)
    };
    bool usable() const;
    // Queues `job` once cut to `width` x `height` at (x, y), `clip` and the target.
    void queue(Job job, int width, int height, const Box& clip);
    void run(const Job& job, int top, int bottom);

    SDL_Renderer* queue_;
    SDL_Surface* target_;
    std::vector<Job> jobs_;
    std::vector<std::vector<int>> bands_;  // per band, the jobs reaching it, in order
};

}  // namespace engine
