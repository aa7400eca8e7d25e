// Pixel tests of the renderer: placement, modulation, transforms, clipping
// and the show-all view, on a software renderer.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "render/OffscreenTarget.h"

using engine::AffineTransform;
using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using rendertest::OffscreenTarget;
using rendertest::place;

namespace {
// A 2 x 2 image, one colour per corner, to see where each corner lands.
const SDL_Color kTopLeft{255, 0, 0, 255}, kTopRight{0, 255, 0, 255}, kBottomLeft{0, 0, 255, 255},
    kBottomRight{255, 255, 255, 255};

// Returns a texture whose creation reference belongs to the caller, which is why tests wrap the
// result in adopt(). Tests build their OffscreenTarget first, since its constructor sets the
// current renderer. That order also means the texture's reference is dropped before the target
// goes.
engine::Texture* cornerTexture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    auto put = [s](int x, int y, SDL_Color c) {
        // The pitch counts bytes, so it is divided by 4 to step whole rows of 32-bit pixels. Using
        // the width instead would break if rows were padded.
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
    };
    put(0, 0, kTopLeft);
    put(1, 0, kTopRight);
    put(0, 1, kBottomLeft);
    put(1, 1, kBottomRight);
    engine::Texture* t = engine::Texture::fromSurface(s, "corners");
    SDL_FreeSurface(s);
    return t;
}

// One solid colour everywhere, so the result can't depend on which texel is sampled. A lit pixel
// then shows coverage, clipping or modulation alone. Ownership is as for cornerTexture().
engine::Texture* whiteTexture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
    engine::Texture* t = engine::Texture::fromSurface(s, "white");
    SDL_FreeSurface(s);
    return t;
}

// Sets only the move and leaves the other members at their defaults, so a quad keeps its size and
// direction.
AffineTransform translate(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

// Compares exactly and ignores alpha, so it suits colours that reach the surface unblended.
// Blended results need EXPECT_NEAR.
bool sameColour(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
}  // namespace

// Sends points of the quad through the same transform and view as the drawing, then reads the
// colour there. For "turned 90", node (25, 75) goes to design (300 - 75, 100 + 25) = (225, 125),
// which is pixel (225, 835) once y is flipped in 960 rows, and it must be red.
TEST(Renderer, TransformsPutEveryCornerOfTheImageWhereTheTransformSends) {
    struct Case {
        const char* name;
        AffineTransform transform;
    };
    const Case cases[] = {
        {"plain", place(100, 100, 0)},
        {"scaled", place(100, 100, 0, 2, 1.5f)},
        {"turned 90", place(300, 100, 90)},
        {"turned -90", place(100, 300, -90)},
        {"turned 180", place(300, 300, 180)},
        {"mirrored x", place(300, 100, 0, -1, 1)},
        {"mirrored y", place(100, 300, 0, 1, -1)},
        {"turned 90 and mirrored", place(300, 300, 90, -1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new target for each case, so no pixels are left over from the previous transform.
        OffscreenTarget target(640, 960);
        ASSERT_TRUE(target.ok());
        auto tex = rendertest::adopt(cornerTexture());
        ASSERT_TRUE(tex);
        target.renderer().beginFrame();
        // The empty region means the whole image. The quad is 100 x 100 whatever the texture's
        // size, so each of the four texels covers 50 x 50 node units.
        target.renderer().drawTexture(tex.get(), Rect(), Size(100, 100), c.transform,
                                      Color4B(255, 255, 255, 255));
        target.renderer().flush();
        // Node-space centres of the image's four corners (image y runs down, node y up).
        struct Probe {
            Vec2 node;
            SDL_Color colour;
        };
        // Each probe is 25 units from the nearest edge of its texel's area, so truncating to whole
        // pixels below can't move it into a neighbouring colour.
        const Probe probes[] = {
            {{25, 75}, kTopLeft}, {{75, 75}, kTopRight}, {{25, 25}, kBottomLeft}, {{75, 25}, kBottomRight}};
        for (const Probe& p : probes) {
            Vec2 px = target.renderer().view().designToPixels(c.transform.apply(p.node));
            SDL_Color got = target.pixel(int(px.x), int(px.y));
            EXPECT_TRUE(sameColour(got, p.colour))
                << "node (" << p.node.x << "," << p.node.y << ") at pixel (" << px.x << "," << px.y << ") is "
                << int(got.r) << "," << int(got.g) << "," << int(got.b);
        }
    }
}

TEST(Renderer, QuadCoversExactlyItsPixels) {
    OffscreenTarget target(640, 960);
    auto tex = rendertest::adopt(whiteTexture());
    target.renderer().beginFrame();
    // Design (10, 20) bottom left, 30 x 40: pixels x 10..39, y 900..939.
    target.renderer().drawTexture(tex.get(), Rect(), Size(30, 40), translate(10, 20),
                                  Color4B(255, 255, 255, 255));
    target.renderer().flush();
    // The count fixes the area and the probes below fix its place. Either alone would miss
    // something: a shifted quad still lights 1200 pixels, and a quad with holes could still pass
    // the probes.
    EXPECT_EQ(target.litPixels(0, 0, 640, 960), 30 * 40);
    EXPECT_FALSE(target.isBlack(10, 900));
    EXPECT_FALSE(target.isBlack(39, 939));
    EXPECT_TRUE(target.isBlack(9, 900));
    EXPECT_TRUE(target.isBlack(40, 939));
    EXPECT_TRUE(target.isBlack(10, 899));
    EXPECT_TRUE(target.isBlack(10, 940));
    EXPECT_EQ(target.renderer().drawCalls(), 1);
}

TEST(Renderer, ColourAndOpacityModulateTheTexture) {
    // Design and output sizes match, so the scale is 1 and only y flips. A 16-unit quad at design
    // y 0 covers pixel rows 48..63, and one at y 32 covers rows 16..31. The probes below sit in
    // the middle of each quad.
    OffscreenTarget target(64, 64, Size(64, 64));
    auto tex = rendertest::adopt(whiteTexture());
    target.renderer().beginFrame();
    target.renderer().drawTexture(tex.get(), Rect(), Size(16, 16), translate(0, 0),
                                  Color4B(255, 128, 0, 255));
    target.renderer().drawTexture(tex.get(), Rect(), Size(16, 16), translate(32, 0),
                                  Color4B(255, 255, 255, 64));
    target.renderer().drawTexture(tex.get(), Rect(), Size(16, 16), translate(32, 32),
                                  Color4B(255, 255, 255, 0));
    target.renderer().flush();
    SDL_Color tinted = target.pixel(8, 56);
    EXPECT_EQ(tinted.r, 255);
    // White times 128/255 gives 128. The tolerance of 2 leaves room for integer rounding in the
    // modulation and blending.
    EXPECT_NEAR(tinted.g, 128, 2);
    EXPECT_EQ(tinted.b, 0);
    SDL_Color faint = target.pixel(40, 56);  // a quarter of white over black
    EXPECT_NEAR(faint.r, 64, 2);
    EXPECT_NEAR(faint.g, 64, 2);
    EXPECT_TRUE(target.isBlack(40, 24));  // fully transparent draws nothing
}

TEST(Renderer, RegionSelectsPartOfTheTexture) {
    OffscreenTarget target(64, 64, Size(64, 64));
    auto tex = rendertest::adopt(cornerTexture());
    target.renderer().beginFrame();
    // The region is in image pixels with y running down, so (1, 0) is the top right texel,
    // stretched here over 20 x 20 pixels.
    target.renderer().drawTexture(tex.get(), Rect(1, 0, 1, 1), Size(20, 20), translate(0, 0),
                                  Color4B(255, 255, 255, 255));
    target.renderer().flush();
    // The quad covers x 0..19 and y 44..63. These probes lie near its opposite corners, so colour
    // leaking in from a neighbouring texel would show.
    EXPECT_TRUE(sameColour(target.pixel(2, 62), kTopRight));
    EXPECT_TRUE(sameColour(target.pixel(18, 46), kTopRight));
}

TEST(Renderer, ClipsLimitDrawingAndNestedClipsIntersect) {
    OffscreenTarget target(100, 100, Size(100, 100));
    engine::Renderer& r = target.renderer();
    const Color4B white(255, 255, 255, 255);
    r.beginFrame();
    r.pushClip(Rect(10, 10, 50, 50));  // pixels x 10..59, y 40..89
    r.pushClip(Rect(30, 0, 100, 40));  // with the outer: x 30..59, y 60..89
    // The rectangle fills the whole design area, so the lit pixels are exactly the clip's shape.
    r.drawRect(Size(100, 100), AffineTransform::identity(), white);
    r.popClip();
    // The inner clip is already popped here, yet the rectangle must still be cut by it: a draw
    // keeps the clip that was in force when it was made, not the one at flush time.
    r.flush();
    EXPECT_EQ(target.litPixels(0, 0, 100, 100), 30 * 30);
    EXPECT_FALSE(target.isBlack(30, 60));
    EXPECT_FALSE(target.isBlack(59, 89));
    EXPECT_TRUE(target.isBlack(29, 60));
    EXPECT_TRUE(target.isBlack(30, 59));

    // Popping restores the outer clip.
    r.drawRect(Size(100, 100), AffineTransform::identity(), white);
    r.popClip();
    r.flush();
    // No new frame has begun, so the first 30 x 30 block is still there. It lies inside the outer
    // clip, so the total is 2500 and not 2500 + 900.
    EXPECT_EQ(target.litPixels(0, 0, 100, 100), 50 * 50);
    EXPECT_EQ(r.clipDepth(), 0);
}

TEST(Renderer, ClipsThatDoNotMeetDrawNothing) {
    OffscreenTarget target(100, 100, Size(100, 100));
    engine::Renderer& r = target.renderer();
    r.beginFrame();
    r.pushClip(Rect(0, 0, 20, 20));
    // The two clips share no area. Their empty intersection must block everything rather than
    // count as having no clip.
    r.pushClip(Rect(50, 50, 20, 20));
    r.drawRect(Size(100, 100), AffineTransform::identity(), Color4B(255, 255, 255, 255));
    // This diagonal crosses both clip areas, so it would leave pixels if either clip were applied
    // alone. It also checks that lines obey clips as fills do.
    r.drawLine(Vec2(0, 0), Vec2(100, 100), Color4B(255, 255, 255, 255), 3);
    r.popClip();
    r.popClip();
    r.flush();
    EXPECT_EQ(target.litPixels(0, 0, 100, 100), 0);
}

TEST(Renderer, UnbalancedPopIsLoggedAndIgnored) {
    OffscreenTarget target(100, 100, Size(100, 100));
    // Has to exist before the stray popClip() so that the message is captured.
    engine::LogCapture capture;
    target.renderer().beginFrame();
    target.renderer().popClip();
    EXPECT_EQ(capture.count("popClip without a matching pushClip"), 1);
    target.renderer().drawRect(Size(10, 10), AffineTransform::identity(), Color4B(255, 255, 255, 255));
    target.renderer().flush();
    // All 10 x 10 pixels are lit, so the extra pop left drawing unclipped.
    EXPECT_EQ(target.litPixels(0, 0, 100, 100), 100);
}

TEST(Renderer, LinesHonourTheirWidth) {
    OffscreenTarget target(100, 100, Size(100, 100));
    engine::Renderer& r = target.renderer();
    r.beginFrame();
    r.drawLine(Vec2(10, 90), Vec2(90, 90), Color4B(255, 0, 0, 255));     // pixel row 10
    r.drawLine(Vec2(10, 50), Vec2(90, 50), Color4B(0, 255, 0, 255), 6);  // rows 47..52
    r.flush();
    EXPECT_TRUE(sameColour(target.pixel(50, 10), SDL_Color{255, 0, 0, 255}));
    // With no width given, the line must not spread as far as two rows below its own.
    EXPECT_TRUE(target.isBlack(50, 12));
    int thick = 0;
    // Counts lit pixels down one column. Starting at row 40 keeps the thin line at row 10 out of
    // the count.
    for (int y = 40; y < 60; ++y) thick += target.isBlack(50, y) ? 0 : 1;
    // One row of slack, because the edges of a thick line may round either way.
    EXPECT_NEAR(thick, 6, 1);
    EXPECT_TRUE(sameColour(target.pixel(50, 50), SDL_Color{0, 255, 0, 255}));
}

// The scale is the smaller of the width and height ratios, and the space left over is split evenly
// into two bars. For 800 x 960 the ratios are 1.25 and 1, so the design area is 640 pixels wide
// with bars of (800 - 640) / 2 = 80.
TEST(Renderer, ShowAllViewScalesAndLetterboxesTheDesignArea) {
    struct Case {
        int width, height;
        float scale;
        int barLeft, barTop;  // letterbox sizes in pixels
    };
    const Case cases[] = {
        {640, 960, 1.f, 0, 0},   {480, 720, 0.75f, 0, 0},  {800, 960, 1.f, 80, 0},
        {640, 1136, 1.f, 0, 88}, {1280, 960, 1.f, 320, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        OffscreenTarget target(c.width, c.height);
        engine::Renderer& r = target.renderer();
        EXPECT_FLOAT_EQ(r.view().scale(), c.scale);
        Vec2 centre = r.view().designToPixels(Vec2(320, 480));
        EXPECT_FLOAT_EQ(centre.x, c.width / 2.f);
        EXPECT_FLOAT_EQ(centre.y, c.height / 2.f);
        // Takes a pixel 3 right of and 6 below the design area's top left corner. At scale 0.75
        // that is design (4, 952), since y counts up from the bottom.
        Vec2 back = r.view().pixelsToDesign(Vec2(c.barLeft + 3.f, c.barTop + 6.f));
        EXPECT_NEAR(back.x, 3 / c.scale, 1e-3);
        EXPECT_NEAR(back.y, 960 - 6 / c.scale, 1e-3);

        // A fill far larger than the design area reaches no letterbox pixel,
        // whatever the clear colour.
        r.beginFrame(Color4B(0, 0, 90, 255));
        // Spans -500..1500 both ways, going past the 640 x 960 design area on every side.
        r.drawRect(Size(2000, 2000), translate(-500, -500), Color4B(200, 0, 0, 255));
        r.flush();
        int designPixels = int(std::lround(640 * c.scale)) * int(std::lround(960 * c.scale));
        EXPECT_EQ(target.litPixels(0, 0, c.width, c.height), designPixels);
        if (c.barLeft > 0) {
            EXPECT_TRUE(target.isBlack(c.barLeft - 1, c.height / 2));
            EXPECT_FALSE(target.isBlack(c.barLeft, c.height / 2));
            // The right bar starts here: at 800 wide with bars of 80, column 720 is its first.
            EXPECT_TRUE(target.isBlack(c.width - c.barLeft, c.height / 2));
        }
        if (c.barTop > 0) {
            EXPECT_TRUE(target.isBlack(c.width / 2, c.barTop - 1));
            EXPECT_TRUE(target.isBlack(c.width / 2, c.height - c.barTop));
        }
    }
}

TEST(Renderer, BeginFrameFollowsAResizedOutput) {
    OffscreenTarget target(800, 960);
    engine::Renderer& r = target.renderer();
    r.setView(engine::View(Size(640, 960), Size(640, 960)));  // stale: the output is 800 wide
    r.beginFrame();
    // beginFrame() takes the frame size from the real output but keeps the design size that was
    // set.
    EXPECT_EQ(r.view().frameSize(), Size(800, 960));
    EXPECT_EQ(r.view().designSize(), Size(640, 960));
    // The viewport is recomputed too: (800 - 640) / 2 = 80, where the stale view had no bar.
    EXPECT_FLOAT_EQ(r.view().viewportPixels().minX(), 80);
}

TEST(Renderer, OpaqueFillsOverwriteAndTranslucentOnesBlend) {
    struct Case {
        Color4B fill;
        SDL_Color expected;
    };
    const Case cases[] = {
        {Color4B(30, 30, 40, 255), SDL_Color{30, 30, 40, 255}},
        {Color4B(0, 0, 0, 255), SDL_Color{0, 0, 0, 255}},
        {Color4B(0, 0, 255, 128), SDL_Color{100, 0, 128, 255}},  // half over (200, 0, 0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.fill.r) << "," << int(c.fill.g) << "," << int(c.fill.b)
                                        << " alpha " << int(c.fill.a));
        OffscreenTarget target(64, 64, Size(64, 64));
        engine::Renderer& r = target.renderer();
        r.beginFrame();
        r.drawRect(Size(64, 64), AffineTransform::identity(), Color4B(200, 0, 0, 255));
        // Covers only columns 0..31, so pixel (10, 10) shows the result and (40, 10) checks that
        // the base colour beside it is untouched.
        r.drawRect(Size(32, 64), AffineTransform::identity(), c.fill);
        r.flush();
        SDL_Color got = target.pixel(10, 10);
        // For the fill with alpha 128, red becomes 200 * 127 / 255, about 100, and blue 255 * 128
        // / 255 = 128.
        EXPECT_NEAR(got.r, c.expected.r, 2);
        EXPECT_NEAR(got.g, c.expected.g, 2);
        EXPECT_NEAR(got.b, c.expected.b, 2);
        // Blending over an opaque base must leave it opaque, even with a translucent fill.
        EXPECT_EQ(got.a, 255);
        EXPECT_TRUE(sameColour(target.pixel(40, 10), SDL_Color{200, 0, 0, 255}));
    }
}

// Checks skipping through the draw count and the result through pixels. Quads that only share an
// edge with the view or clip count as outside: at x -20 a 20-wide quad ends at 0, while at -19 it
// lights column 0. Turned by 45 degrees, it reaches about 14.1 to the right of its origin, so from
// -30 it stays outside and from -10 it reaches about 4.1, lighting column 2.
TEST(Renderer, ImagesWhollyOutsideTheClipAreSkippedAndEdgeOnesDrawn) {
    struct Case {
        const char* name;
        AffineTransform transform;  // of a 20 x 20 quad
        bool clipped;               // drawn under a clip of design (20, 20) 60 x 60
        bool drawn;
        int litColumn;  // a pixel column the drawn quad must light, or -1
    };
    const Case cases[] = {
        {"inside", place(40, 40, 0), false, true, 50},
        {"left of the view", place(-20, 40, 0), false, false, -1},
        {"above the view", place(40, 100, 0), false, false, -1},
        {"one pixel in", place(-19, 40, 0), false, true, 0},
        {"turned, outside", place(-30, 40, 45), false, false, -1},
        {"turned, a corner in", place(-10, 40, 45), false, true, 2},
        {"outside the clip", place(0, 0, 0), true, false, -1},
        {"across the clip edge", place(10, 40, 0), true, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenTarget target(100, 100, Size(100, 100));
        engine::Renderer& r = target.renderer();
        auto tex = rendertest::adopt(whiteTexture());
        r.beginFrame();
        if (c.clipped) {
            r.pushClip(Rect(20, 20, 60, 60));
        }
        r.drawTexture(tex.get(), Rect(), Size(20, 20), c.transform, Color4B(255, 255, 255, 255));
        if (c.clipped) {
            // Popped before the flush, so the clip has to take effect at the draw call itself.
            r.popClip();
        }
        r.flush();
        // A skipped image must not be counted as a draw call at all, rather than be submitted and
        // clipped away.
        EXPECT_EQ(r.drawCalls(), c.drawn ? 1 : 0);
        if (!c.drawn) {
            EXPECT_EQ(target.litPixels(0, 0, 100, 100), 0);
        }
        if (c.litColumn >= 0) {
            // Searches the full height of a single column, so the case needs to name only an x
            // position.
            EXPECT_GT(target.litPixels(c.litColumn, 0, c.litColumn + 1, 100), 0);
        }
    }
}
