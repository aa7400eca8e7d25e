// What the offscreen runner draws, checked pixel by pixel on the last frame.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color3B;
using engine::Color4B;

class OffscreenDrawingTest : public EngineFixture {
protected:
    // A black scene; what the test adds goes on top.
    engine::Scene* blackScene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(Color4B(0, 0, 0, 255)), -1);
        return scene;
    }
    static bool near(Color4B c, int r, int g, int b) {
        auto close = [](int x, int y) { return x - y <= 3 && y - x <= 3; };
        return close(c.r, r) && close(c.g, g) && close(c.b, b);
    }
    static std::string str(Color4B c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
               std::to_string(c.a);
    }
};

TEST_F(OffscreenDrawingTest, SpriteAtItsPlaceWithColourAndOpacity) {
    engine::Scene* scene = blackScene();
    engine::Sprite* sprite =
        engine::Sprite::create(makeImage("white.png", 40, 20, Color4B(255, 255, 255, 255)));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 200);  // centred there: covers x 80..120, y 190..210
    sprite->setColor(Color3B(255, 0, 0));
    sprite->setOpacity(128);
    scene->addChild(sprite);
    runScene(scene);

    struct Probe {
        float x, y;
        int r, g, b;
    };
    const Probe probes[] = {
        {100, 200, 128, 0, 0}, {81, 191, 128, 0, 0}, {119, 209, 128, 0, 0},  // inside, near each corner
        {78, 200, 0, 0, 0},    {122, 200, 0, 0, 0},  {100, 188, 0, 0, 0},
        {100, 212, 0, 0, 0},   {100, 760, 0, 0, 0},  // the mirror row: y must grow upwards
    };
    for (const Probe& p : probes) {
        Color4B c = pixelAt(p.x, p.y);
        EXPECT_TRUE(near(c, p.r, p.g, p.b)) << "at " << p.x << "," << p.y << ": " << str(c);
    }
}

TEST_F(OffscreenDrawingTest, ClippedSubtreeDrawsOnlyInsideItsRectangle) {
    engine::Scene* scene = blackScene();
    engine::ClipNode* clip = engine::ClipNode::create(engine::Size(100, 50));
    clip->setPosition(200, 300);  // clip covers x 200..300, y 300..350
    engine::Node* inner = engine::Node::create();
    inner->addChild(engine::LayerColor::create(Color4B(0, 255, 0, 255), 400, 400));
    inner->setPosition(-100, -100);
    clip->addChild(inner);
    scene->addChild(clip);
    runScene(scene);

    EXPECT_TRUE(near(pixelAt(250, 325), 0, 255, 0)) << str(pixelAt(250, 325));
    EXPECT_TRUE(near(pixelAt(201, 349), 0, 255, 0));
    for (auto [x, y] : {std::pair{198.f, 325.f}, {302.f, 325.f}, {250.f, 298.f}, {250.f, 352.f}})
        EXPECT_TRUE(near(pixelAt(x, y), 0, 0, 0)) << x << "," << y << ": " << str(pixelAt(x, y));
}

TEST_F(OffscreenDrawingTest, RotatedSpriteTurnsClockwise) {
    engine::Scene* scene = blackScene();
    // An 80 x 10 bar whose right half is blue: after 90 degrees clockwise it stands
    // upright with the blue half at the bottom.
    engine::Node* bar = engine::Node::create();
    engine::Sprite* left = engine::Sprite::create(makeImage("red.png", 40, 10, Color4B(255, 0, 0, 255)));
    engine::Sprite* right = engine::Sprite::create(makeImage("blue.png", 40, 10, Color4B(0, 0, 255, 255)));
    ASSERT_TRUE(left && right);
    left->setPosition(-20, 0);
    right->setPosition(20, 0);
    bar->addChild(left);
    bar->addChild(right);
    bar->setPosition(320, 480);
    bar->setRotation(90);
    scene->addChild(bar);
    runScene(scene);

    EXPECT_TRUE(near(pixelAt(320, 480 + 30), 255, 0, 0)) << str(pixelAt(320, 510));
    EXPECT_TRUE(near(pixelAt(320, 480 - 30), 0, 0, 255)) << str(pixelAt(320, 450));
    EXPECT_TRUE(near(pixelAt(320 + 30, 480), 0, 0, 0)) << str(pixelAt(350, 480));
    EXPECT_TRUE(near(pixelAt(320 - 30, 480), 0, 0, 0)) << str(pixelAt(290, 480));
}

TEST_F(OffscreenDrawingTest, KoreanLabelDrawsGlyphs) {
    engine::Scene* scene = blackScene();
    engine::Label* label = engine::Label::create("\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", "", 48);  // 한국어
    label->setPosition(320, 480);
    label->setColor(Color3B(255, 255, 0));
    scene->addChild(label);
    runScene(scene);

    engine::Size size = label->getContentSize();
    ASSERT_GT(size.width, 48 * 2);  // three wide glyphs, not three boxes of nothing
    int lit = 0, total = 0;
    for (float y = 480 - size.height / 2; y < 480 + size.height / 2; y += 1) {
        for (float x = 320 - size.width / 2; x < 320 + size.width / 2; x += 1) {
            Color4B c = pixelAt(x, y);
            ++total;
            if (c.r > 128 && c.g > 128 && c.b < 64) ++lit;
        }
    }
    // Strokes cover a real share of the box, but not all of it.
    EXPECT_GT(lit, total / 20);
    EXPECT_LT(lit, total * 3 / 4);
    EXPECT_TRUE(near(pixelAt(320, 480 + size.height), 0, 0, 0));
}

TEST_F(OffscreenDrawingTest, ScreenshotAndPixelsHoldWhatWasDrawnSoFar) {
    runScene(blackScene());
    // Drawing between frames, as a screen might from a callback: it sits in the
    // renderer until flushed, and a shot taken now must show it.
    engine::Renderer* renderer = runner().renderer();
    renderer->drawRect(engine::Size(100, 100), engine::AffineTransform::identity(), Color4B(0, 200, 0, 255));
    std::string path = writablePath() + "shots/now.png";
    ASSERT_TRUE(screenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    auto shotAt = [shot](int x, int y) {
        Uint32 value = static_cast<const Uint32*>(shot->pixels)[y * (shot->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(value, shot->format, &r, &g, &b, &a);
        return Color4B(r, g, b, a);
    };
    EXPECT_TRUE(near(shotAt(50, 910), 0, 200, 0)) << str(shotAt(50, 910));  // design (50, 50)
    EXPECT_TRUE(near(shotAt(150, 910), 0, 0, 0)) << str(shotAt(150, 910));
    SDL_FreeSurface(shot);
    EXPECT_TRUE(near(pixelAt(50, 50), 0, 200, 0)) << str(pixelAt(50, 50));
}

}  // namespace
