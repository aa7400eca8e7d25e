// Image loading through the cache: paths, sharing, failures, preloads, and
// textures outliving their renderer.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"
#include "engine/render/ImagePreloads.h"
#include "engine/render/Texture.h"
#include "render/OffscreenTarget.h"
#include "render/TempDir.h"

using rendertest::OffscreenTarget;
using rendertest::TempDir;

namespace {
// Fills the whole image with one colour. SDL_FillRect takes a raw pixel value, and the surface is
// ARGB8888, so argb goes in unmapped: 0xFFFF0000 is opaque red. An ASSERT in here ends this helper
// alone, and the calling test runs on.
void writePng(const std::string& path, int w, int h, Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Gives each test its own asset root and an empty cache. FileUtils and TextureCache are shared by
// the whole process, so whatever a test changes in them must be undone before the next one runs.
class TextureCacheTest : public testing::Test {
protected:
    void SetUp() override {
        // The old root is read before it is replaced, since TearDown has to put it back.
        savedRoot_ = engine::FileUtils::instance().assetRoot();
        engine::FileUtils::instance().setAssetRoot(dir_.path());
        engine::TextureCache::instance().removeAll();
    }
    void TearDown() override {
        engine::TextureCache::instance().removeAll();
        engine::FileUtils::instance().setAssetRoot(savedRoot_);
    }
    // A member, so the folder exists before SetUp asks for its path and is still there while
    // TearDown runs.
    TempDir dir_;
    std::string savedRoot_;
};
}  // namespace

TEST_F(TextureCacheTest, LoadsAPngOncePerPathAndDrawsIt) {
    // The target comes before the first load: addImage gives null while there is no current
    // renderer.
    OffscreenTarget target(64, 64, engine::Size(64, 64));
    writePng(dir_.file("red.png"), 8, 4, 0xFFFF0000u);
    engine::TextureCache& cache = engine::TextureCache::instance();

    engine::Texture* byName = cache.addImage("red.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->width(), 8);
    EXPECT_EQ(byName->height(), 4);
    // A repeated load must return the same object, not an equal one. The relative name and the
    // full path have to resolve to one cache entry, which is why the count stays 1.
    EXPECT_EQ(cache.addImage("red.png"), byName);
    EXPECT_EQ(cache.addImage(dir_.file("red.png")), byName);  // the same file by its full path
    EXPECT_EQ(cache.count(), 1u);

    target.renderer().beginFrame();
    // The empty source rectangle stands for the whole image. The origin is at the bottom left, so
    // the 8 x 4 image covers columns 0 to 7 and output rows 60 to 63, counted from the top; pixel
    // (0, 63) is its bottom-left corner.
    target.renderer().drawTexture(byName, engine::Rect(), byName->size(), engine::AffineTransform::identity(),
                                  engine::Color4B(255, 255, 255, 255));
    target.renderer().flush();
    SDL_Color c = target.pixel(0, 63);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(target.litPixels(0, 0, 64, 64), 8 * 4);
}

TEST_F(TextureCacheTest, RetainedTextureOutlivesRemoveAll) {
    OffscreenTarget target(16, 16, engine::Size(16, 16));
    writePng(dir_.file("a.png"), 2, 2, 0xFF00FF00u);
    // The RefPtr adds a reference of its own beside the cache's. After removeAll the count of 1 is
    // this one, and the SDL texture stays because the renderer is still alive.
    engine::RefPtr<engine::Texture> kept(engine::TextureCache::instance().addImage("a.png"));
    ASSERT_TRUE(kept);
    engine::TextureCache::instance().removeAll();
    EXPECT_EQ(engine::TextureCache::instance().count(), 0u);
    EXPECT_EQ(kept->referenceCount(), 1u);
    EXPECT_NE(kept->sdl(), nullptr);
}

TEST_F(TextureCacheTest, UnreadableImagesLogAndGiveNull) {
    OffscreenTarget target(16, 16, engine::Size(16, 16));
    std::ofstream(dir_.file("broken.png")) << "not a png at all";
    struct Case {
        const char* path;
    };
    // Three ways to fail: no such file, a file that does not decode, and a folder that does not
    // exist.
    const Case cases[] = {{"missing.png"}, {"broken.png"}, {"no/such/folder/x.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each case, so the count of 1 covers that path alone. The text searched
        // for stops at the bracket and leaves the reason after it open.
        engine::LogCapture capture;
        EXPECT_EQ(engine::TextureCache::instance().addImage(c.path), nullptr);
        EXPECT_EQ(capture.count(std::string("Texture load failed: ") + c.path + " ("), 1);
    }
    // A failed load must not leave an entry behind, not even an empty one.
    EXPECT_EQ(engine::TextureCache::instance().count(), 0u);
}

TEST_F(TextureCacheTest, WithoutARendererNothingLoads) {
    // The file itself is good, so the missing renderer is the one reason left for the load to
    // fail.
    writePng(dir_.file("early.png"), 2, 2, 0xFFFFFFFFu);
    engine::Renderer::setCurrent(nullptr);
    engine::LogCapture capture;
    EXPECT_EQ(engine::TextureCache::instance().addImage("early.png"), nullptr);
    EXPECT_TRUE(capture.contains("Texture load failed: early.png (no renderer)"));
}

TEST_F(TextureCacheTest, TexturesHeldPastTheirRendererAreEmptiedNotLeftDangling) {
    writePng(dir_.file("b.png"), 2, 2, 0xFFFFFFFFu);
    // Declared outside the block so that it outlives the target. When the renderer goes, the cache
    // is emptied and the texture loses its SDL handle, but the object lives on through this
    // reference.
    engine::RefPtr<engine::Texture> kept;
    {
        OffscreenTarget target(16, 16, engine::Size(16, 16));
        kept.reset(engine::TextureCache::instance().addImage("b.png"));
        ASSERT_TRUE(kept);
    }
    EXPECT_EQ(engine::Renderer::current(), nullptr);
    EXPECT_EQ(engine::TextureCache::instance().count(), 0u);
    EXPECT_EQ(kept->sdl(), nullptr);

    // A new renderer loads the image afresh and draws with it.
    OffscreenTarget next(16, 16, engine::Size(16, 16));
    engine::Texture* fresh = engine::TextureCache::instance().addImage("b.png");
    ASSERT_NE(fresh, nullptr);
    // Comparing addresses means something here because kept still holds the old object, so its
    // memory cannot have been reused for the new one.
    EXPECT_NE(fresh, kept.get());
    next.renderer().beginFrame();
    // Drawing the emptied texture has to be harmless and leave no pixel lit, although a working
    // renderer is current again.
    next.renderer().drawTexture(kept.get(), engine::Rect(), engine::Size(4, 4),
                                engine::AffineTransform::identity(), engine::Color4B(255, 255, 255, 255));
    next.renderer().flush();
    EXPECT_EQ(next.litPixels(0, 0, 16, 16), 0);
}

TEST_F(TextureCacheTest, EveryKindOfPngDrawsOverWhatIsUnderIt) {
    // 4 x 4 images of (250, 10, 10) whose top-left pixel may be (partly) transparent.
    struct Case {
        const char* name;
        Uint32 format;
        int cornerAlpha;  // of the top-left pixel
        bool opaque;
    };
    // The second case has an alpha channel but no transparent pixel, and must still count as
    // opaque: the pixels decide, not the format.
    const Case cases[] = {
        {"rgb", SDL_PIXELFORMAT_RGB24, 255, true},
        {"rgba, opaque", SDL_PIXELFORMAT_ARGB8888, 255, true},
        {"rgba, a clear corner", SDL_PIXELFORMAT_ARGB8888, 0, false},
        {"rgba, a half corner", SDL_PIXELFORMAT_ARGB8888, 128, false},
        {"palette, a clear corner", SDL_PIXELFORMAT_INDEX8, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenTarget target(64, 64, engine::Size(64, 64));
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 0, c.format);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        SDL_Rect corner{0, 0, 1, 1};
        // On a palette surface the fill value is an index, not a colour. Transparency therefore
        // belongs to entry 1, which is used for the corner alone.
        if (s->format->palette) {
            const SDL_Color colours[2] = {{250, 10, 10, 255}, {0, 0, 0, static_cast<Uint8>(c.cornerAlpha)}};
            SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
            SDL_FillRect(s, nullptr, 0);
            SDL_FillRect(s, &corner, 1);
        } else {
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 10, 10, 255));
            SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 250, 10, 10, static_cast<Uint8>(c.cornerAlpha)));
        }
        std::string file = dir_.file(std::string(c.name) + ".png");
        ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        engine::Texture* texture = engine::TextureCache::instance().addImage(file);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->isOpaque(), c.opaque);

        // Drawn over blue at the bottom left: image pixel (x, y) lands on output (x, 60 + y).
        engine::Renderer& r = target.renderer();
        // The second pass matters most for the opaque images: at alpha 128 they must blend as
        // well, so being opaque is no reason to skip blending.
        for (int alpha : {255, 128}) {
            SCOPED_TRACE(testing::Message() << "drawn at alpha " << alpha);
            r.beginFrame();
            r.drawRect(engine::Size(64, 64), engine::AffineTransform::identity(),
                       engine::Color4B(0, 0, 200, 255));
            r.drawTexture(texture, engine::Rect(), texture->size(), engine::AffineTransform::identity(),
                          engine::Color4B(255, 255, 255, static_cast<std::uint8_t>(alpha)));
            r.flush();
            // The image's (250, 10, 10) over (0, 0, 200) at a coverage out of 255.
            auto expectOver = [](SDL_Color got, int coverage) {
                // At coverage 128 red is 250 * 128 / 255 = 125 and blue is (1280 + 200 * 127) /
                // 255 = 104. The tolerance of 3 allows for rounding in the blend.
                EXPECT_NEAR(got.r, 250 * coverage / 255, 3);
                EXPECT_NEAR(got.b, (10 * coverage + 200 * (255 - coverage)) / 255, 3);
                EXPECT_GE(got.a, 250);  // the frame stays opaque (blending rounds a little)
            };
            expectOver(target.pixel(2, 62), alpha);
            // The two alphas multiply: a half corner drawn at 128 covers 128 * 128 / 255 = 64. A
            // clear corner covers 0 and must show the plain blue.
            expectOver(target.pixel(0, 60), c.cornerAlpha * alpha / 255);
        }
    }
}

TEST_F(TextureCacheTest, APreloadedImageIsTheImageALoadWouldGive) {
    OffscreenTarget target(16, 16, engine::Size(16, 16));
    engine::TextureCache& cache = engine::TextureCache::instance();
    engine::ImagePreloads& preloads = engine::ImagePreloads::instance();
    struct Case {
        const char* name;
        Uint32 format;
    };
    const Case cases[] = {{"rgb", SDL_PIXELFORMAT_RGB24}, {"rgba", SDL_PIXELFORMAT_ARGB8888},
                          {"palette", SDL_PIXELFORMAT_INDEX8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 0, c.format);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        if (s->format->palette) {
            const SDL_Color colours[2] = {{250, 10, 10, 255}, {0, 90, 0, 0}};
            SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
        }
        // Every column differs, so swapped or shifted pixels would show. With alpha the columns
        // run from 0 to 240 in steps of 60; the palette image alternates between its opaque and
        // its clear entry.
        for (int x = 0; x < 5; ++x) {
            SDL_Rect column{x, 0, 1, 3};
            SDL_FillRect(s, &column, s->format->palette ? static_cast<Uint32>(x % 2)
                                                         : SDL_MapRGBA(s->format, 50 * x, 7, 200, 60 * x));
        }
        // The same pixels go under two names. Under one name the second addImage would return the
        // cached texture, and the comparison would prove nothing.
        const std::string direct = dir_.file(std::string(c.name) + "-direct.png");
        const std::string ahead = dir_.file(std::string(c.name) + "-ahead.png");
        ASSERT_EQ(IMG_SavePNG(s, direct.c_str()), 0) << IMG_GetError();
        ASSERT_EQ(IMG_SavePNG(s, ahead.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);

        cache.preload(ahead);
        // This must hold however fast the worker is: a preload stays pending until addImage takes
        // it, not just until it is decoded.
        EXPECT_TRUE(preloads.isPending(ahead));
        engine::Texture* loaded = cache.addImage(direct);
        engine::Texture* preloaded = cache.addImage(ahead);
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(preloaded, nullptr);
        EXPECT_FALSE(preloads.isPending(ahead));
        EXPECT_EQ(preloaded->width(), loaded->width());
        EXPECT_EQ(preloaded->height(), loaded->height());
        EXPECT_EQ(preloaded->isOpaque(), loaded->isOpaque());
        EXPECT_EQ(preloaded->pixels(), loaded->pixels());
        EXPECT_EQ(cache.addImage(ahead), preloaded);
        cache.preload(ahead);  // cached already: nothing to decode
        EXPECT_FALSE(preloads.isPending(ahead));
    }
}

TEST_F(TextureCacheTest, PreloadsOfBadFilesFailAtTheLoadAndDroppedOnesLeaveNothing) {
    OffscreenTarget target(16, 16, engine::Size(16, 16));
    engine::TextureCache& cache = engine::TextureCache::instance();
    std::ofstream(dir_.file("broken.png")) << "not a png at all";
    for (const char* path : {"missing.png", "broken.png"}) {
        SCOPED_TRACE(path);
        cache.preload(path);
        // Opened after the preload call, so the one message counted must have been logged by the
        // time addImage returns.
        engine::LogCapture capture;
        EXPECT_EQ(cache.addImage(path), nullptr);
        EXPECT_EQ(capture.count(std::string("Texture load failed: ") + path + " ("), 1);
        EXPECT_FALSE(engine::ImagePreloads::instance().isPending(dir_.file(path)));
    }

    // Preloads that nobody took are waited for and freed; the file still loads.
    writePng(dir_.file("later.png"), 3, 3, 0xFF00FF00u);
    cache.preload("later.png");
    // Asking twice for one path must not queue a second decode.
    cache.preload("later.png");
    EXPECT_EQ(engine::ImagePreloads::instance().pendingCount(), 1u);
    cache.removeAll();
    EXPECT_EQ(engine::ImagePreloads::instance().pendingCount(), 0u);
    EXPECT_NE(cache.addImage("later.png"), nullptr);
}

// What an idle frame does: make the texture of a finished decode, never
// waiting. The screen then takes that very texture; one nobody took goes with
// the preloads.
TEST_F(TextureCacheTest, PreloadsMadeAheadAreTakenOrDropped) {
    OffscreenTarget target(16, 16, engine::Size(16, 16));
    engine::TextureCache& cache = engine::TextureCache::instance();
    writePng(dir_.file("taken.png"), 4, 2, 0x80FF2000u);
    // Same content as taken.png but never preloaded, so it serves as the reference for the pixels.
    writePng(dir_.file("copy.png"), 4, 2, 0x80FF2000u);
    writePng(dir_.file("left.png"), 3, 3, 0xFF0000FFu);
    std::ofstream(dir_.file("broken.png")) << "not a png at all";
    const std::size_t before = cache.count();
    EXPECT_FALSE(cache.makePreloaded("taken.png"));  // not asked for
    for (const char* path : {"broken.png", "taken.png", "left.png"}) cache.preload(path);

    // The workers finish when they do; until then nothing is made.
    for (const char* path : {"taken.png", "left.png"}) {
        // A false result here means the decode is still running, so the path must still report as
        // preloading. The short delay leaves the workers time to run.
        while (!cache.makePreloaded(path)) {
            EXPECT_TRUE(cache.isPreloading(path));
            SDL_Delay(1);
        }
        EXPECT_FALSE(cache.isPreloading(path));
        EXPECT_TRUE(cache.isCached(path));
    }
    EXPECT_EQ(cache.count(), before + 2);
    EXPECT_FALSE(cache.makePreloaded("taken.png"));  // made already
    EXPECT_FALSE(cache.makePreloaded("broken.png"));
    {
        engine::LogCapture capture;
        EXPECT_EQ(cache.addImage("broken.png"), nullptr);  // reported once, by the load
        EXPECT_EQ(capture.count("Texture load failed: broken.png ("), 1);
    }

    engine::Texture* taken = cache.addImage("taken.png");
    ASSERT_NE(taken, nullptr);
    // The load takes over the texture made ahead, so the count does not grow.
    EXPECT_EQ(cache.count(), before + 2);
    engine::Texture* direct = cache.addImage("copy.png");
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(taken->pixels(), direct->pixels());
    EXPECT_EQ(taken->isOpaque(), direct->isOpaque());

    // Drops left.png, which was made but never asked for through addImage. taken.png was, so it
    // now belongs to the cache and stays.
    cache.dropPreloads();
    EXPECT_FALSE(cache.isCached("left.png"));
    EXPECT_EQ(cache.addImage("taken.png"), taken);
    engine::Texture* left = cache.addImage("left.png");  // loads again from disk
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->width(), 3);
    // Adds up to taken, copy and left: two made ahead, copy.png as the third, left.png dropped and
    // then loaded again.
    EXPECT_EQ(cache.count(), before + 3);
}
