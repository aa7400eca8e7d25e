/*
 * Shows a project's reward as a person card or a picture above a line of text. Both create
 * versions build the screen and call the matching setUp, which uses InitFrame for the button and
 * text before adding its own content. A person is required, while a picture that cannot be loaded
 * leaves a screen with the text alone.
 */
#include "screens/projects/ProjectResult.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "ui/CreateScreen.h"
#include "ui/HumanPanel.h"
#include "ui/NodeHelpers.h"

namespace {

// The place is 100 above the middle of the screen, away from the text at the bottom; cards and
// pictures share it.
engine::Vec2 PicturePlace() {
    const engine::Size win = engine::Director::instance().winSize();
    return engine::Vec2(win.width / 2, win.height / 2 + 100);
}

}  // namespace

engine::Scene* ProjectResult::scene(Human* human, std::string text) {
    return WrapInScene(create(human, std::move(text)));
}

ProjectResult* ProjectResult::create(Human* human, std::string text) {
    auto* screen = new ProjectResult();
    // setUp is overloaded, so the type of the first argument picks the version.
    return KeepIfSetUp(screen, screen->setUp(human, std::move(text)));
}

engine::Scene* ProjectResult::scene(char const* image, std::string text) {
    return WrapInScene(create(image, std::move(text)));
}

ProjectResult* ProjectResult::create(char const* image, std::string text) {
    auto* screen = new ProjectResult();
    return KeepIfSetUp(screen, screen->setUp(image, std::move(text)));
}

bool ProjectResult::InitFrame(const std::string& text) {
    if (!Base::init(true)) return false;
    SetMenuButton(COMMON_OK);
    const int x = static_cast<int>(engine::Director::instance().winSize().width) / 2;
    // Wrapped and centred: the ginseng line runs over two lines.
    return CreateLabel(this,
                       LabelDef(text.c_str()).At(x, kTextY).Box(kTextWidth, 0, engine::TextAlign::Center)) !=
           nullptr;
}

bool ProjectResult::setUp(Human* human, std::string text) {
    // The null check comes first, so no frame is built for a missing person.
    if (!human || !InitFrame(text)) return false;
    HumanPanel* panel = HumanPanel::create(human);
    if (!panel) return false;
    panel->setPosition(PicturePlace());
    addChild(panel, 10);
    return true;
}

bool ProjectResult::setUp(char const* image, std::string text) {
    if (!InitFrame(text)) return false;
    const engine::Vec2 at = PicturePlace();
    engine::Sprite* picture =
        CreateSprite(this, SpriteDef(image).At(static_cast<int>(at.x), static_cast<int>(at.y)));
    if (picture) {
        // An icon-sized picture (the ginseng) is drawn up to the size of a person card.
        const engine::Size size = picture->getContentSize();
        // An empty size would make the divisions below divide by zero.
        if (size.width > 0 && size.height > 0) {
            // The tighter of the two sides decides, capped at 3. A 200 by 200 picture gives 300 /
            // 200 = 1.5 and 420 / 200 = 2.1, so it is drawn at 1.5; a 50 by 50 one would need 6
            // and stops at 3.
            const float fit =
                std::min(kPictureMaxScale, std::min(kCardWidth / size.width, kCardHeight / size.height));
            // Pictures are only ever enlarged; one bigger than the card keeps its own size.
            if (fit > 1) picture->setScale(fit);
        }
    }
    return true;
}
