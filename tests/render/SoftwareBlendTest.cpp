// Tinted and faded images blended straight into the software surface must
// give exactly SDL's pixels: each case is drawn over the same noise once by
// SDL alone and once with the direct blend, and every pixel is compared.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "engine/render/SoftwareBlend.h"
#include "render/OffscreenTarget.h"

using engine::AffineTransform;
using engine::Color4B;
using engine::Rect;
using engine::Size;
using rendertest::OffscreenTarget;
using rendertest::place;

namespace {
constexpr int kWidth = 160, kHeight = 120;

enum class Image { Opaque, Translucent, Odd };

// Opaque: a gradient. Translucent: noise with every alpha, 0 and 255 included.
// Odd: a translucent 17 x 9, so rows end off the vector width.
engine::Texture* makeTexture(Image kind) {
    int w = kind == Image::Odd ? 17 : 32, h = kind == Image::Odd ? 9 : 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    std::mt19937 random(w * 131 + h);
    auto* p = static_cast<std::uint32_t*>(s->pixels);
    for (int i = 0; i < w * h; ++i) {
        std::uint32_t noise = static_cast<std::uint32_t>(random());
        if (i % 13 == 0) noise &= 0x00FFFFFFu;
        if (i % 11 == 0) noise |= 0xFF000000u;
        p[i] = kind == Image::Opaque ? 0xFF000000u | (i % w) * 8u << 16 | (i / w) * 8u << 8 | 0x40u : noise;
    }
    engine::Texture* t = engine::Texture::fromSurface(s, "case");
    SDL_FreeSurface(s);
    return t;
}

struct Case {
    const char* name;
    Image image;
    Color4B color;
    AffineTransform transform;
    Rect region;       // empty: the whole image
    Rect clip;         // empty: none
    bool blendedHere;  // once a turn has been seen before
};

const Color4B kTint(200, 120, 255, 255), kFaded(255, 255, 255, 140), kBoth(90, 250, 30, 77);
const Color4B kPlain(255, 255, 255, 255);

const Case kCases[] = {
    {"opaque tinted", Image::Opaque, kTint, place(60, 40, 0), Rect(), Rect(), true},
    {"opaque faded", Image::Opaque, kFaded, place(60, 40, 0), Rect(), Rect(), true},
    {"translucent tinted and faded", Image::Translucent, kBoth, place(61, 39, 0), Rect(), Rect(), true},
    {"translucent tinted", Image::Translucent, kTint, place(60, 40, 0), Rect(), Rect(), true},
    {"odd size faded", Image::Odd, kFaded, place(33, 70, 0), Rect(), Rect(), true},
    {"nearly transparent", Image::Translucent, Color4B(255, 255, 255, 1), place(60, 40, 0), Rect(), Rect(),
     true},
    {"plain", Image::Translucent, kPlain, place(60, 40, 0), Rect(), Rect(), false},
    {"region", Image::Translucent, kBoth, place(60, 40, 0), Rect(5, 3, 20, 11), Rect(), true},
    {"clipped", Image::Translucent, kBoth, place(60, 40, 0), Rect(), Rect(70, 50, 13, 9), true},
    {"off the left and bottom", Image::Translucent, kBoth, place(-12, -9, 0), Rect(), Rect(), true},
    {"off the right and top", Image::Opaque, kFaded, place(145, 105, 0), Rect(), Rect(), true},
    {"turned 3", Image::Translucent, kBoth, place(60, 40, 3), Rect(), Rect(), true},
    {"turned 45 opaque", Image::Opaque, kFaded, place(60, 40, 45), Rect(), Rect(), true},
    {"turned -33 odd", Image::Odd, kTint, place(50, 50, -33), Rect(), Rect(), true},
    {"turned 90", Image::Translucent, kBoth, place(60, 40, 90), Rect(), Rect(), true},
    {"turned 180", Image::Opaque, kTint, place(60, 40, 180), Rect(), Rect(), true},
    {"turned 270 odd", Image::Odd, kFaded, place(60, 40, 270), Rect(), Rect(), true},
    {"mirrored x", Image::Translucent, kBoth, place(60, 40, 0, -1, 1), Rect(), Rect(), true},
    {"mirrored y", Image::Opaque, kFaded, place(60, 40, 0, 1, -1), Rect(), Rect(), true},
    {"turned and mirrored", Image::Translucent, kBoth, place(60, 40, 30, -1, 1), Rect(), Rect(), true},
    {"turned region", Image::Translucent, kFaded, place(60, 40, 20), Rect(4, 4, 20, 16), Rect(), true},
    {"turned and clipped", Image::Translucent, kBoth, place(60, 40, 10), Rect(), Rect(65, 45, 20, 20), true},
    {"turned off the right", Image::Opaque, kBoth, place(145, 60, 12), Rect(), Rect(), true},
    {"turned off the left", Image::Translucent, kBoth, place(-10, 40, 12), Rect(), Rect(), true},
    {"turned near the top", Image::Translucent, kBoth, place(60, 95, 7), Rect(), Rect(), true},
    {"turned plain", Image::Translucent, kPlain, place(60, 40, 14), Rect(), Rect(), false},
    {"scaled up", Image::Translucent, kBoth, place(40, 30, 0, 2, 1.5f), Rect(), Rect(), true},
    {"scaled to 0.9 tall", Image::Translucent, kFaded, place(60, 40, 0, 1, 0.9f), Rect(), Rect(), true},
    {"scaled plain", Image::Translucent, kPlain, place(50, 40, 0, 1.3f, 0.8f), Rect(), Rect(), true},
    {"scaled odd region", Image::Odd, kTint, place(30, 20, 0, 3, 2.5f), Rect(2, 1, 13, 7), Rect(), true},
    {"scaled opaque faded", Image::Opaque, kFaded, place(40, 30, 0, 0.7f, 1.2f), Rect(), Rect(), true},
    {"scaled down opaque", Image::Opaque, kTint, place(40, 30, 0, 0.5f, 0.75f), Rect(), Rect(), false},
    {"scaled and clipped", Image::Translucent, kBoth, place(60, 40, 0, 1.5f, 1.5f), Rect(), Rect(65, 45, 20, 20),
     false},
    {"scaled off the right", Image::Translucent, kBoth, place(140, 40, 0, 1.5f, 1), Rect(), Rect(), false},
    {"turned and scaled", Image::Translucent, kBoth, place(60, 40, 25, 1.5f, 1.5f), Rect(), Rect(), true},
};

void fillNoise(SDL_Surface* s, unsigned seed) {
    std::mt19937 random(seed);
    auto* p = static_cast<std::uint32_t*>(s->pixels);
    for (int i = 0; i < s->w * s->h; ++i) p[i] = static_cast<std::uint32_t>(random());
}

// One image drawn whole over the same background by SDL alone and by the
// software target; whether the two surfaces came out the same.
bool drawBothWays(OffscreenTarget& bySdl, OffscreenTarget& direct, engine::Texture* sdlImage,
                  engine::Texture* directImage, const AffineTransform& t, Color4B colour,
                  const std::function<void(SDL_Surface*)>& background) {
    for (OffscreenTarget* target : {&bySdl, &direct}) {
        engine::Renderer& r = target->renderer();
        engine::Texture* texture = target == &bySdl ? sdlImage : directImage;
        r.beginFrame();
        r.flush();
        background(target->surface());
        r.drawTexture(texture, Rect(), texture->size(), t, colour);
        r.flush();
    }
    const SDL_Surface* a = bySdl.surface();
    return std::memcmp(a->pixels, direct.surface()->pixels, static_cast<std::size_t>(a->pitch) * a->h) == 0;
}

// Draws the case over fresh noise; returns how many draws were blended here.
int drawCase(OffscreenTarget& target, engine::Texture* texture, const Case& c, unsigned seed) {
    engine::Renderer& r = target.renderer();
    r.beginFrame();
    r.flush();
    fillNoise(target.surface(), seed);
    if (c.clip.size.width > 0) r.pushClip(c.clip);
    Size quad = c.region.size.width > 0 ? c.region.size : texture->size();
    r.drawTexture(texture, c.region, quad, c.transform, c.color);
    if (c.clip.size.width > 0) r.popClip();
    r.flush();
    return r.blendedDraws();
}
}  // namespace

TEST(SoftwareBlend, DrawsEveryPixelAsSdlDoes) {
    OffscreenTarget bySdl(kWidth, kHeight, Size(kWidth, kHeight));
    OffscreenTarget direct(kWidth, kHeight, Size(kWidth, kHeight));
    ASSERT_TRUE(bySdl.ok() && direct.ok());
    direct.renderer().setSoftwareTarget(direct.surface());
    std::vector<engine::RefPtr<engine::Texture>> sdlImages, directImages;
    for (Image kind : {Image::Opaque, Image::Translucent, Image::Odd}) {
        engine::Renderer::setCurrent(&bySdl.renderer());
        sdlImages.push_back(rendertest::adopt(makeTexture(kind)));
        engine::Renderer::setCurrent(&direct.renderer());
        directImages.push_back(rendertest::adopt(makeTexture(kind)));
        ASSERT_TRUE(sdlImages.back() && directImages.back());
        ASSERT_FALSE(directImages.back()->pixels().empty());
    }
    unsigned seed = 1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto which = static_cast<std::size_t>(c.image);
        // A turn is left to SDL the first time it is asked for, then kept.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first draw" : "second draw");
            drawCase(bySdl, sdlImages[which].get(), c, seed);
            int blended = drawCase(direct, directImages[which].get(), c, seed);
            ++seed;
            // Turned and stretched copies are kept from their second draw on.
            bool kept = c.transform.b != 0 || c.transform.a < 0 || c.transform.d < 0 ||
                        c.transform.a != 1 || c.transform.d != 1;
            // SDL's own loop for unmodulated blends is taken over only where it was checked.
            bool here = c.color == kPlain ? engine::SoftwareBlend::plainBlendMatchesSdl() : c.blendedHere;
            EXPECT_EQ(blended, here && (round == 1 || !kept) ? 1 : 0);
            int differing = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    SDL_Color a = bySdl.pixel(x, y), b = direct.pixel(x, y);
                    if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) continue;
                    if (++differing <= 3)
                        ADD_FAILURE() << "pixel (" << x << "," << y << "): SDL " << int(a.r) << ","
                                      << int(a.g) << "," << int(a.b) << "," << int(a.a) << " here "
                                      << int(b.r) << "," << int(b.g) << "," << int(b.b) << "," << int(b.a);
                }
            EXPECT_EQ(differing, 0);
        }
    }
}

// Turned images are kept by angle and drawn wherever asked, so their place
// must follow the destination exactly, off the surface's edges included.
TEST(SoftwareBlend, TurnsMatchSdlAtAnyAngleAndPlace) {
    constexpr int kSide = 100;
    OffscreenTarget bySdl(kSide, kSide, Size(kSide, kSide));
    OffscreenTarget direct(kSide, kSide, Size(kSide, kSide));
    direct.renderer().setSoftwareTarget(direct.surface());
    std::mt19937 random(3);
    int differing = 0, blended = 0, takeable = 0;
    for (Image kind : {Image::Translucent, Image::Odd}) {
        engine::Renderer::setCurrent(&bySdl.renderer());
        auto sdlImage = rendertest::adopt(makeTexture(kind));
        engine::Renderer::setCurrent(&direct.renderer());
        auto directImage = rendertest::adopt(makeTexture(kind));
        for (int k = 0; k < 400; ++k) {
            float degrees = k % 5 == 0 ? float(random() % 8 * 45) : float(random() % 3600) / 10;
            AffineTransform t = place(float(int(random() % 120) - 40), float(int(random() % 120) - 40),
                                      degrees, k % 3 == 0 ? -1.f : 1.f);
            for (int round = 0; round < 2; ++round) {
                bool alike = drawBothWays(bySdl, direct, sdlImage.get(), directImage.get(), t,
                                          k % 4 == 0 ? kPlain : kBoth,
                                          [](SDL_Surface* s) { SDL_FillRect(s, nullptr, 0xC0203040u); });
                if (round == 0) continue;
                // Plain draws stay with SDL where its own loop rounds otherwise (arm64).
                if (k % 4 != 0 || engine::SoftwareBlend::plainBlendMatchesSdl()) ++takeable;
                blended += direct.renderer().blendedDraws();
                if (alike) continue;
                if (++differing <= 5) ADD_FAILURE() << "turn " << degrees << " at " << t.tx << "," << t.ty;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(blended, takeable / 2);  // most land on the surface at least in part
}

// Stretched images are gathered from SDL's own stepping: at any size, tint or
// place that keeps them whole they must land as SDL's stretching blit lays
// them, over noise, and be blended here from their second draw on.
TEST(SoftwareBlend, StretchesMatchSdlAtAnySize) {
    constexpr int kSide = 100;
    OffscreenTarget bySdl(kSide, kSide, Size(kSide, kSide));
    OffscreenTarget direct(kSide, kSide, Size(kSide, kSide));
    direct.renderer().setSoftwareTarget(direct.surface());
    std::mt19937 random(5);
    const Color4B colours[] = {kPlain, kBoth, kFaded, kTint};
    int differing = 0, blended = 0, draws = 0;
    for (Image kind : {Image::Translucent, Image::Odd, Image::Opaque}) {
        engine::Renderer::setCurrent(&bySdl.renderer());
        auto sdlImage = rendertest::adopt(makeTexture(kind));
        engine::Renderer::setCurrent(&direct.renderer());
        auto directImage = rendertest::adopt(makeTexture(kind));
        for (int k = 0; k < 200; ++k) {
            float sx = float(10 + random() % 200) / 80, sy = float(10 + random() % 200) / 80;
            AffineTransform t = place(float(random() % 40), float(random() % 40), 0, sx, sy);
            Color4B colour = colours[k % 4];
            for (int round = 0; round < 2; ++round) {
                bool alike = drawBothWays(bySdl, direct, sdlImage.get(), directImage.get(), t, colour,
                                          [k](SDL_Surface* s) { fillNoise(s, static_cast<unsigned>(k)); });
                if (round == 0) continue;
                ++draws;
                blended += direct.renderer().blendedDraws();
                if (alike) continue;
                if (++differing <= 5) ADD_FAILURE() << "stretch " << sx << " x " << sy << " at " << t.tx << "," << t.ty;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(blended, draws / 2);  // all but the opaque unfaded ones
}

// The same turn drawn at many places, and reached again on a later lap, must
// come out as one angle: only its first draw is left to SDL, and every draw
// still gives SDL's pixels for that angle.
TEST(SoftwareBlend, OneTurnAtManyPlacesIsMadeOnce) {
    constexpr int kSide = 100;
    OffscreenTarget bySdl(kSide, kSide, Size(kSide, kSide));
    OffscreenTarget direct(kSide, kSide, Size(kSide, kSide));
    direct.renderer().setSoftwareTarget(direct.surface());
    engine::Renderer::setCurrent(&bySdl.renderer());
    auto sdlImage = rendertest::adopt(makeTexture(Image::Translucent));
    engine::Renderer::setCurrent(&direct.renderer());
    auto directImage = rendertest::adopt(makeTexture(Image::Translucent));
    int blended = 0, differing = 0;
    constexpr int kDraws = 60;
    for (int k = 0; k < kDraws; ++k) {
        // Places with many fraction bits, turns of 33 degrees plus whole laps.
        AffineTransform t = place(3.7f + float(k) * 1.37f, 90.3f - float(k) * 1.21f, 33.f + float(k % 4) * 360.f);
        for (OffscreenTarget* target : {&bySdl, &direct}) {
            engine::Renderer& r = target->renderer();
            engine::Texture* texture = target == &bySdl ? sdlImage.get() : directImage.get();
            r.beginFrame();
            r.flush();
            SDL_FillRect(target->surface(), nullptr, 0xC0203040u);
            r.drawTexture(texture, Rect(), texture->size(), t, kBoth);
            r.flush();
        }
        blended += direct.renderer().blendedDraws();
        if (std::memcmp(bySdl.surface()->pixels, direct.surface()->pixels, kSide * kSide * 4) != 0 &&
            ++differing <= 5)
            ADD_FAILURE() << "draw " << k << " at " << t.tx << "," << t.ty;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(blended, kDraws - 1);
}

// A whole frame: the clear with its letterbox, opaque fills (which the direct
// path queues with the blends), and SDL's own draws between them (translucent
// fills, a stretched image) must land in drawing order, as SDL alone lays them.
TEST(SoftwareBlend, AFrameOfFillsBlendsAndSdlDrawsMatchesSdl) {
    const Size design(kWidth, 100);  // scale 1, letterbox rows above and below
    OffscreenTarget bySdl(kWidth, kHeight, design);
    OffscreenTarget direct(kWidth, kHeight, design);
    direct.renderer().setSoftwareTarget(direct.surface());
    std::vector<engine::RefPtr<engine::Texture>> images;
    for (OffscreenTarget* target : {&bySdl, &direct}) {
        engine::Renderer::setCurrent(&target->renderer());
        images.push_back(rendertest::adopt(makeTexture(Image::Translucent)));
    }
    for (OffscreenTarget* target : {&bySdl, &direct}) {
        engine::Renderer& r = target->renderer();
        engine::Texture* image = images[target == &bySdl ? 0 : 1].get();
        r.flush();
        fillNoise(target->surface(), 5);  // the clear must cover all of it
        for (int frame = 0; frame < 2; ++frame) {  // the second draws the turn from the kept image
            r.beginFrame(Color4B(30, 30, 40, 255));
            r.drawRect(Size(90, 60), place(10, 20, 0), Color4B(200, 60, 20, 255));
            r.drawTexture(image, Rect(), image->size(), place(30, 30, 0), kBoth);
            r.drawRect(Size(50, 50), place(40, 10, 0), Color4B(20, 200, 90, 128));
            r.drawTexture(image, Rect(), image->size(), place(50, 40, 20), kTint);
            r.drawTexture(image, Rect(), Size(48, 40), place(70, 20, 0), kFaded);  // stretched: SDL's
            r.drawRect(Size(30, 80), place(100, 5, 0), Color4B(90, 90, 250, 255));
            r.drawTexture(image, Rect(), image->size(), place(100, 55, 0), kTint);  // then hidden in part
            r.drawTexture(image, Rect(), image->size(), place(116, 53, 0), kBoth);  // then hidden whole
            r.pushClip(Rect(112, 50, 40, 40));
            r.drawRect(Size(160, 100), place(0, 0, 0), Color4B(250, 250, 10, 255));
            r.drawTexture(image, Rect(), image->size(), place(125, 45, 0), kFaded);
            r.popClip();
            r.drawTexture(image, Rect(), image->size(), place(140, 90, 0), kBoth);  // over the top edge
            r.flush();
        }
    }
    EXPECT_GE(direct.renderer().blendedDraws(), 4);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            SDL_Color a = bySdl.pixel(x, y), b = direct.pixel(x, y);
            if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) continue;
            if (++differing <= 3)
                ADD_FAILURE() << "pixel (" << x << "," << y << "): SDL " << int(a.r) << "," << int(a.g) << ","
                              << int(a.b) << "," << int(a.a) << " here " << int(b.r) << "," << int(b.g) << ","
                              << int(b.b) << "," << int(b.a);
        }
    EXPECT_EQ(differing, 0);
}

TEST(SoftwareBlend, EveryVectorFormMatchesTheScalarOne) {
    std::mt19937 random(7);
    const Color4B colours[] = {Color4B(255, 255, 255, 255), Color4B(0, 0, 0, 0),
                               Color4B(255, 255, 255, 1),   Color4B(13, 200, 255, 128),
                               Color4B(255, 0, 77, 255),    Color4B(1, 2, 3, 254)};
    for (const auto& variant : engine::SoftwareBlend::variants()) {
        SCOPED_TRACE(variant.name);
        for (Color4B colour : colours)
            for (int count : {0, 1, 3, 4, 7, 8, 9, 15, 16, 17, 31, 37, 48}) {
                std::vector<std::uint32_t> src(count), dst(count);
                // Mixed alpha, then runs wholly opaque or wholly clear (the vector forms take those apart).
                for (int pattern = 0; pattern < 3; ++pattern) {
                    for (int i = 0; i < count; ++i) {
                        src[i] = static_cast<std::uint32_t>(random());
                        dst[i] = static_cast<std::uint32_t>(random());
                        bool opaque = pattern == 0 ? i % 5 == 0 : pattern == 1 || i >= 16;
                        bool clear = pattern == 0 ? i % 7 == 0 : pattern == 2 && i < 16;
                        if (opaque) src[i] |= 0xFF000000u;
                        if (clear) src[i] &= 0x00FFFFFFu;
                    }
                    // White at 255 in both maths: the fast loop's, and the generic
                    // one a stretched draw takes.
                    const bool white = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
                    for (bool plain : {white, false}) {
                        std::vector<std::uint32_t> want = dst, got = dst;
                        engine::SoftwareBlend::blendRowScalar(src.data(), want.data(), count, colour, plain);
                        variant.blend(src.data(), got.data(), count, colour, plain);
                        EXPECT_EQ(got, want)
                            << "colour " << int(colour.r) << "," << int(colour.g) << "," << int(colour.b) << ","
                            << int(colour.a) << ", " << count << " pixels, pattern " << pattern << ", plain " << plain;
                    }
                }
            }
    }
}
