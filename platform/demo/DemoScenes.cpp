/*
 * Builds the two demo scenes and links them in a loop: each one's button, and the second one's
 * back key, creates the other scene and fades to it. The callbacks carry the art folder along, so
 * no state is shared between the scenes. Depths put the background at -1, the tile at 5, the menu
 * at 10 and the text at 20.
 */
#include "platform/demo/DemoScenes.h"

#include <SDL.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"

namespace platform::demo {
namespace {

using engine::Color3B;
using engine::Color4B;

constexpr float kFade = 0.5f;

// The back key leaves the second scene, and quits from the first like a phone's home screen.
class BackKeyLayer : public engine::Layer {
public:
    // The layer is autoreleased, so it has to be added to a parent soon, as both scenes do, or it
    // is freed.
    static BackKeyLayer* create(std::function<void()> onBack) {
        auto* layer = new BackKeyLayer(std::move(onBack));
        layer->autorelease();
        return layer;
    }
    void keyBackClicked() override { onBack_(); }

private:
    explicit BackKeyLayer(std::function<void()> onBack) : onBack_(std::move(onBack)) {
        setKeypadEnabled(true);
    }
    std::function<void()> onBack_;
};

// Posts the same event SDL sends when the last window closes, so quitting goes through the event
// loop instead of ending the process here.
void requestQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

engine::Label* makeLabel(const std::string& text, float size, float x, float y,
                         Color3B color = Color3B::white()) {
    engine::Label* label = engine::Label::create(text, "", size);
    label->setPosition(x, y);
    label->setColor(color);
    return label;
}

// A button made of the generated face, darker while pressed, with a caption.
engine::MenuItem* makeButton(const std::string& artFolder, const std::string& caption,
                             std::function<void()> onTap) {
    engine::Sprite* normal = engine::Sprite::create(artFolder + "demo_button.png");
    // A second sprite from the same file, because the tint below must not darken the normal face.
    engine::Sprite* pressed = engine::Sprite::create(artFolder + "demo_button.png");
    engine::MenuItem* item = nullptr;
    if (normal && pressed) {
        pressed->setColor(Color3B(150, 150, 150));
        // onTap is copied into the callback, which outlives this call.
        item = engine::MenuItemSprite::create(normal, pressed, [onTap](engine::Ref*) { onTap(); });
        engine::Size size = item->getContentSize();
        // A child's position is relative to the item, so half its size centres the caption: 140,
        // 44 on the 280 x 88 face.
        item->addChild(makeLabel(caption, 32, size.width / 2, size.height / 2), 1);
    } else {
        // Without the art (unwritable folder) the demo still works with a text button.
        item = engine::MenuItemFont::create(
            caption, [onTap](engine::Ref*) { onTap(); }, 40);
    }
    item->setPosition(kButtonX, kButtonY);
    return item;
}

// Both directions go through here, so they share one fade length.
void fadeTo(engine::Scene* next) {
    engine::Director::instance().replaceScene(engine::TransitionFade::create(kFade, next));
}

}  // namespace

engine::Scene* createHomeScene(const std::string& artFolder) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(Color4B(24, 32, 64, 255)), -1);

    scene->addChild(makeLabel("Brenvale engine demo", 44, 320, 880), 20, kTagTitle);
    scene->addChild(makeLabel("\xEA\xB0\x80\xEC\xA1\xB1 \xC2\xB7 \xE5\xAE\xB6\xE6\x97\x8F \xC2\xB7 family",
                              36, 320, 810, Color3B(255, 220, 120)),
                    20);

    // If the image cannot be loaded the scene simply has no tile, and no node tagged kTagTile.
    if (engine::Sprite* tile = engine::Sprite::create(artFolder + "demo_tile.png")) {
        tile->setPosition(320, 520);
        tile->setScale(2);
        // One full turn every 4 seconds, without end.
        tile->runAction(engine::RepeatForever::create(engine::RotateBy::create(4, 360)));
        scene->addChild(tile, 5, kTagTile);
    }
    engine::Label* pulse = makeLabel("tap the button", 28, 320, 330, Color3B(180, 200, 255));
    // Fades down to opacity 90 and back to 255, 0.8 s each way; ending where it began keeps the
    // loop free of jumps.
    pulse->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.8f, 90), engine::FadeTo::create(0.8f, 255))));
    scene->addChild(pulse, 20);

    engine::Menu* menu = engine::Menu::create();
    // Captures artFolder by value, since the reference may be gone by the time of the tap. The
    // second scene is built inside the callback, not now; building it up front would make the two
    // create functions call each other endlessly.
    menu->addChild(makeButton(artFolder, "Next scene", [artFolder] { fadeTo(createSecondScene(artFolder)); }),
                   0, kTagNextButton);
    scene->addChild(menu, 10, kTagMenu);
    scene->addChild(BackKeyLayer::create(requestQuit));
    return scene;
}

engine::Scene* createSecondScene(const std::string& artFolder) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(Color4B(20, 70, 40, 255)), -1);
    scene->addChild(makeLabel("Second scene", 48, 320, 600), 20, kTagSecondTitle);
    // One callback for both the button and the back key, so they behave alike. It builds a new
    // home scene rather than returning to the old one.
    auto back = [artFolder] { fadeTo(createHomeScene(artFolder)); };
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(makeButton(artFolder, "Back", back), 0, kTagBackButton);
    scene->addChild(menu, 10, kTagMenu);
    scene->addChild(BackKeyLayer::create(back));
    return scene;
}

}  // namespace platform::demo
