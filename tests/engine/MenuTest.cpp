/*
 * Touches are fed in through input::touch and judged by three signs: the callback's tap count, the
 * item's selected flag and which state image is visible. The fixture builds one scene with one
 * menu and one three-image item, and the tests vary the conditions around it: where the finger
 * goes, what is enabled or visible, what lies on top, or what is removed in the middle of a touch.
 * A finger's Began has to come before its Moved, Ended or Cancelled, and the id ties them
 * together.
 */
#include <string>

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;
using input::TouchPhase;

namespace enginetest {
namespace {

// A bare node with a size is enough as a state image, since the tests read visibility and opacity,
// not pixels.
Node* image(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

// The node pointers are plain observers that hold no reference, so a test must not use one after
// its node has been let go.
class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = Scene::create();
        director().runWithScene(scene_);
        menu_ = Menu::create();
        scene_->addChild(menu_, 10);
        normal_ = image(100, 40);
        pressed_ = image(100, 40);
        disabled_ = image(100, 40);
        item_ = MenuItemSprite::create(normal_, pressed_, disabled_, [this](Ref* sender) {
            ++taps_;
            sender_ = sender;
        });
        item_->setPosition(200, 300);  // covers 150..250 x 280..320
        menu_->addChild(item_);
    }
    static void touch(TouchPhase phase, Vec2 at, int id = 0) { input::touch(id, phase, at); }

    Scene* scene_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItemSprite* item_ = nullptr;
    Node *normal_ = nullptr, *pressed_ = nullptr, *disabled_ = nullptr;
    int taps_ = 0;
    Ref* sender_ = nullptr;
};

TEST_F(MenuTest, ATapThatBeginsAndEndsOnTheItemActivatesIt) {
    EXPECT_EQ(item_->getContentSize(), Size(100, 40));
    // This point and the one lifted from lie near opposite corners of the item, so the finger may
    // travel 80 x 20 units and still tap.
    touch(TouchPhase::Began, Vec2(160, 290));
    EXPECT_TRUE(item_->isSelected());
    EXPECT_TRUE(pressed_->isVisible());
    EXPECT_FALSE(normal_->isVisible());
    EXPECT_EQ(taps_, 0);
    touch(TouchPhase::Ended, Vec2(240, 310));
    EXPECT_EQ(taps_, 1);
    EXPECT_EQ(sender_, item_);
    EXPECT_TRUE(normal_->isVisible());
    EXPECT_FALSE(item_->isSelected());
}

TEST_F(MenuTest, DraggingOffUnselectsAndLiftingOffDoesNothing) {
    touch(TouchPhase::Began, Vec2(200, 300));
    touch(TouchPhase::Moved, Vec2(400, 300));
    EXPECT_FALSE(item_->isSelected());
    EXPECT_TRUE(normal_->isVisible());
    touch(TouchPhase::Moved, Vec2(210, 300));  // back on: selected again
    EXPECT_TRUE(item_->isSelected());
    touch(TouchPhase::Moved, Vec2(400, 300));
    touch(TouchPhase::Ended, Vec2(400, 300));
    EXPECT_EQ(taps_, 0);

    // The cancel arrives at a point inside the item, so only the phase, not the position, can hold
    // the tap back.
    touch(TouchPhase::Began, Vec2(200, 300));
    touch(TouchPhase::Cancelled, Vec2(200, 300));
    EXPECT_EQ(taps_, 0);
    EXPECT_FALSE(item_->isSelected());
}

TEST_F(MenuTest, DisabledItemsAndMenusIgnoreTouches) {
    item_->setEnabled(false);
    EXPECT_TRUE(disabled_->isVisible());
    EXPECT_FALSE(normal_->isVisible());
    touch(TouchPhase::Began, Vec2(200, 300));
    touch(TouchPhase::Ended, Vec2(200, 300));
    EXPECT_EQ(taps_, 0);

    // The item is enabled again first, so that the menu's own switch is the only thing left to
    // block the touch.
    item_->setEnabled(true);
    menu_->setEnabled(false);
    touch(TouchPhase::Began, Vec2(200, 300));
    touch(TouchPhase::Ended, Vec2(200, 300));
    EXPECT_EQ(taps_, 0);

    // Without a disabled image the normal one stands in.
    menu_->setEnabled(true);
    MenuItemSprite* plain = MenuItemSprite::create(image(10, 10), nullptr);
    plain->setEnabled(false);
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
}

TEST_F(MenuTest, AnItemDisabledWhilePressedDoesNotFire) {
    touch(TouchPhase::Began, Vec2(200, 300));
    // The press was accepted while the item was enabled, so no tap results only if the enabled
    // state counts again at release.
    item_->setEnabled(false);
    touch(TouchPhase::Ended, Vec2(200, 300));
    EXPECT_EQ(taps_, 0);
}

TEST_F(MenuTest, MenusWinOverLayersButLetMissesThrough) {
    struct Catcher : Layer {
        int began = 0;
        // Returning true claims the touch; began counts how many touches got past the menu.
        bool onTouchBegan(Touch*) override { return ++began, true; }
    };
    auto* layer = new Catcher();
    layer->autorelease();
    layer->setTouchEnabled(true);
    scene_->addChild(layer, 100);  // drawn above the menu, but at priority 0
    touch(TouchPhase::Began, Vec2(200, 300));
    touch(TouchPhase::Ended, Vec2(200, 300));
    EXPECT_EQ(taps_, 1);
    EXPECT_EQ(layer->began, 0);
    touch(TouchPhase::Began, Vec2(10, 10));  // no item there
    touch(TouchPhase::Ended, Vec2(10, 10));
    EXPECT_EQ(layer->began, 1);
}

TEST_F(MenuTest, HiddenItemsAndHiddenMenusAreNotHit) {
    item_->setVisible(false);
    touch(TouchPhase::Began, Vec2(200, 300));
    touch(TouchPhase::Ended, Vec2(200, 300));
    // Shown again so that the second tap meets a hidden menu alone; the one count at the end
    // covers both taps.
    item_->setVisible(true);
    menu_->setVisible(false);
    touch(TouchPhase::Began, Vec2(200, 300));
    touch(TouchPhase::Ended, Vec2(200, 300));
    EXPECT_EQ(taps_, 0);
}

TEST_F(MenuTest, OneFingerAtATime) {
    touch(TouchPhase::Began, Vec2(200, 300), 1);
    // Finger 2 begins and ends on the item while finger 1 still holds it, and only the release of
    // finger 1 may count.
    touch(TouchPhase::Began, Vec2(200, 300), 2);
    touch(TouchPhase::Ended, Vec2(200, 300), 2);
    EXPECT_EQ(taps_, 0);
    touch(TouchPhase::Ended, Vec2(200, 300), 1);
    EXPECT_EQ(taps_, 1);
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenuAndChangeTheScene) {
    item_->setCallback([this](Ref*) {
        // This can drop the menu's last reference while the item's callback is still running. The
        // item and this closure have to live until the callback returns, because the statements
        // below still read the captured this.
        menu_->removeFromParent();
        director().replaceScene(Scene::create());
        ++taps_;
    });
    frames(1);  // only the scene keeps the menu alive now
    touch(TouchPhase::Began, Vec2(200, 300));
    touch(TouchPhase::Ended, Vec2(200, 300));
    EXPECT_EQ(taps_, 1);
    // Checked before the next frame runs the scene change, while the old scene can still be read.
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    frames(1);
    EXPECT_NE(director().runningScene(), nullptr);
}

TEST_F(MenuTest, AnItemRemovedWhilePressedIsForgotten) {
    touch(TouchPhase::Began, Vec2(200, 300));
    // The menu has to forget the pressed item here, or the Ended below would be sent to an item
    // that may be gone.
    menu_->removeChild(item_);
    EXPECT_EQ(menu_->selectedItem(), nullptr);
    touch(TouchPhase::Ended, Vec2(200, 300));
    EXPECT_EQ(taps_, 0);
}

TEST_F(MenuTest, TheTopMostOverlappingItemIsHit) {
    int top = 0;
    MenuItem* over = MenuItem::create([&](Ref*) { ++top; });
    // No image gives this item a size, so it is set by hand. It covers 190..210 x 290..310, wholly
    // inside item_, and z order 1 puts it on top.
    over->setContentSize(Size(20, 20));
    over->setPosition(200, 300);
    menu_->addChild(over, 1);
    touch(TouchPhase::Began, Vec2(200, 300));
    touch(TouchPhase::Ended, Vec2(200, 300));
    EXPECT_EQ(top, 1);
    EXPECT_EQ(taps_, 0);
}

TEST_F(MenuTest, ItemsDimAsOne) {
    item_->setOpacity(64);
    EXPECT_EQ(normal_->getDisplayedOpacity(), 64);
    // Opacities multiply down the tree: 64 * 128 / 255 is about 32.1, read back as 32.
    menu_->setOpacity(128);
    EXPECT_EQ(normal_->getDisplayedOpacity(), 32);
}

}  // namespace
}  // namespace enginetest
