// The scene graph drawn through a software renderer: what lands where. The
// renderer's own pixel rules are tested with the renderer; these check what
// the nodes ask of it.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace enginetest {
namespace {

// 640 x 960 design space on a 64 x 96 surface: one pixel is 10 design units.
class SceneDrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 96, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr);
        renderer_ = std::make_unique<Renderer>(sdl_);
        renderer_->setView(View(Size(64, 96), Size(640, 960)));
        Renderer::setCurrent(renderer_.get());
        scene_ = Scene::create();
        director().runWithScene(scene_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Renderer::setCurrent(nullptr);
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    void drawFrame(float dt = 0) {
        renderer_->beginFrame();
        director().mainLoop(dt);
        renderer_->flush();
    }
    // Colour at a design point (origin bottom left).
    SDL_Color at(float x, float y) const {
        int px = static_cast<int>(x / 10), py = static_cast<int>((960 - y) / 10);
        Uint32 v = static_cast<const Uint32*>(surface_->pixels)[py * (surface_->pitch / 4) + px];
        SDL_Color c;
        SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    static bool is(SDL_Color c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }

    // A 2 x 1 image: red on the left, blue on the right.
    static Texture* twoColours() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        static_cast<Uint32*>(s->pixels)[0] = SDL_MapRGBA(s->format, 255, 0, 0, 255);
        static_cast<Uint32*>(s->pixels)[1] = SDL_MapRGBA(s->format, 0, 0, 255, 255);
        Texture* t = Texture::fromSurface(s, "two colours");
        SDL_FreeSurface(s);
        return t;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Scene* scene_ = nullptr;
};

TEST_F(SceneDrawingTest, ChildrenBelowZeroDrawUnderTheirParent) {
    LayerColor* parent = LayerColor::create(Color4B(255, 0, 0, 255), 200, 200);
    parent->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 100, 100), -1);
    parent->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 100, 100), 1);
    parent->getChildren()[1]->setPosition(100, 0);
    scene_->addChild(parent);
    drawFrame();
    EXPECT_TRUE(is(at(50, 50), 255, 0, 0));   // the parent hides the child at -1
    EXPECT_TRUE(is(at(150, 50), 0, 0, 255));  // the child at 1 is on top
}

TEST_F(SceneDrawingTest, SpritesFlipInPlaceAndTintByColourAndOpacity) {
    RefPtr<Texture> texture(twoColours());
    texture->release();  // keep just the RefPtr's reference
    Sprite* plain = Sprite::createWithTexture(texture.get());
    plain->setScale(100);  // 200 x 100, centred on its position
    plain->setPosition(320, 800);
    Sprite* flipped = Sprite::createWithTexture(texture.get());
    flipped->setScale(100);
    flipped->setPosition(320, 500);
    flipped->setFlipX(true);
    Sprite* tinted = Sprite::createWithTexture(texture.get());
    tinted->setScale(100);
    tinted->setPosition(320, 200);
    tinted->setColor(Color3B(0, 0, 0));
    scene_->addChild(plain);
    scene_->addChild(flipped);
    scene_->addChild(tinted);
    drawFrame();
    EXPECT_TRUE(is(at(270, 800), 255, 0, 0));
    EXPECT_TRUE(is(at(370, 800), 0, 0, 255));
    EXPECT_TRUE(is(at(270, 500), 0, 0, 255));
    EXPECT_TRUE(is(at(370, 500), 255, 0, 0));
    EXPECT_TRUE(is(at(270, 200), 0, 0, 0));
}

TEST_F(SceneDrawingTest, ClipNodesClipTheirSubtreeAndNestedClipsIntersect) {
    ClipNode* outer = ClipNode::create(Size(300, 300));
    outer->setPosition(100, 100);
    ClipNode* inner = ClipNode::create(Size(300, 300));
    inner->setPosition(200, 200);  // overlaps the outer clip on 300..400
    inner->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
    outer->addChild(inner);
    scene_->addChild(outer);
    drawFrame();
    EXPECT_TRUE(is(at(350, 350), 0, 255, 0));
    EXPECT_TRUE(is(at(450, 450), 0, 0, 0));  // inside inner, outside outer
    EXPECT_TRUE(is(at(150, 150), 0, 0, 0));  // inside outer, before inner starts
    EXPECT_EQ(renderer_->clipDepth(), 0);
    Rect world = inner->worldClipRect();
    EXPECT_EQ(world.origin, Vec2(300, 300));
}

TEST_F(SceneDrawingTest, DrawNodeLinesFollowTheNode) {
    DrawNode* lines = DrawNode::create();
    lines->drawLine(Vec2(0, 0), Vec2(640, 0), Color4B(75, 75, 209, 255), 10);
    lines->setPosition(0, 120);
    scene_->addChild(lines);
    drawFrame();
    SDL_Color c = at(320, 120);
    EXPECT_TRUE(is(c, 75, 75, 209)) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    EXPECT_TRUE(is(at(320, 300), 0, 0, 0));
}

TEST_F(SceneDrawingTest, ALabelRendersItsTextOnFirstDraw) {
    Label* label = Label::create("Brenvale", "", 48);
    label->setPosition(320, 480);
    scene_->addChild(label);
    Size size = label->getContentSize();
    EXPECT_GT(size.width, 100);
    EXPECT_GT(size.height, 20);
    drawFrame();
    int lit = 0;
    for (float x = 320 - size.width / 2; x < 320 + size.width / 2; x += 10) lit += at(x, 480).r > 0 ? 1 : 0;
    EXPECT_GT(lit, 0);
}

// Text is rendered only once it shows; a label that was clipped away or
// transparent must then look exactly like one shown from the start.
TEST_F(SceneDrawingTest, AHiddenLabelShowsTheSameTextOnceItComesIntoView) {
    auto pixels = [this] {
        const auto* p = static_cast<const Uint32*>(surface_->pixels);
        return std::vector<Uint32>(p, p + surface_->h * (surface_->pitch / 4));
    };
    Label* shown = Label::create("Brenvale", "", 48);
    shown->setPosition(320, 480);
    scene_->addChild(shown);
    drawFrame();
    const std::vector<Uint32> expected = pixels();
    shown->removeFromParent(true);

    // A list's row below its window, then scrolled in.
    ClipNode* window = ClipNode::create(Size(640, 600));
    window->setPosition(0, 200);
    Node* content = Node::create();
    window->addChild(content);
    Label* row = Label::create("Brenvale", "", 48);
    row->setPosition(320, -400);
    content->addChild(row);
    scene_->addChild(window);
    drawFrame();
    EXPECT_NE(pixels(), expected);
    content->setPosition(0, 680);
    drawFrame();
    EXPECT_EQ(pixels(), expected);
    window->removeFromParent(true);

    // Faded out, then back.
    Label* faded = Label::create("Brenvale", "", 48);
    faded->setPosition(320, 480);
    faded->setOpacity(0);
    scene_->addChild(faded);
    drawFrame();
    EXPECT_NE(pixels(), expected);
    faded->setOpacity(255);
    drawFrame();
    EXPECT_EQ(pixels(), expected);
}

// A box's room below its text is not in the texture; the text must still
// sit at the top of the box, where a box just tall enough puts it.
TEST_F(SceneDrawingTest, ATallBoxDrawsItsTextAtTheTopLikeABoxJustTallEnough) {
    auto pixels = [this] {
        const auto* p = static_cast<const Uint32*>(surface_->pixels);
        return std::vector<Uint32>(p, p + surface_->h * (surface_->pitch / 4));
    };
    const std::string text = "Brenvale keeps its families going for generations";
    Label* fitted = Label::create(text, "", 48, Size(400, 0));
    const float textHeight = fitted->getContentSize().height;
    ASSERT_LT(textHeight, 700);
    fitted->setAnchorPoint(Vec2(0, 0));
    fitted->setPosition(100, 900 - textHeight);
    scene_->addChild(fitted);
    drawFrame();
    const std::vector<Uint32> expected = pixels();
    fitted->removeFromParent(true);

    Label* tall = Label::create(text, "", 48, Size(400, 700));
    EXPECT_EQ(tall->getContentSize(), Size(400, 700));
    tall->setAnchorPoint(Vec2(0, 0));
    tall->setPosition(100, 200);
    scene_->addChild(tall);
    drawFrame();
    EXPECT_EQ(pixels(), expected);
}

TEST_F(SceneDrawingTest, AFadeGoesThroughBlack) {
    scene_->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    Scene* next = Scene::create();
    next->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    director().replaceScene(TransitionFade::create(1, next));
    drawFrame(0.01f);
    EXPECT_GT(at(320, 480).r, 200);  // the old scene, barely covered
    drawFrame(0.49f);
    EXPECT_LT(at(320, 480).r + at(320, 480).b, 20);  // black at half time
    drawFrame(0.5f);
    EXPECT_TRUE(is(at(320, 480), 0, 0, 255));
}

TEST_F(SceneDrawingTest, StatisticsAddOneReadOutWhenAsked) {
    drawFrame(kFrame);
    int plain = renderer_->drawCalls();
    director().setDisplayStats(true);
    drawFrame(kFrame);
    EXPECT_EQ(renderer_->drawCalls(), plain + 1);
}

}  // namespace
}  // namespace enginetest
