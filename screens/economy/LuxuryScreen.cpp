/*
 * Gives the luxury buying and selling screens their common frame and rebuilds what is inside it.
 * setUp makes the two menu buttons and a content node; Refresh then empties that node and has the
 * derived class's BuildSections fill it through the Add helpers. Everything a section adds hangs
 * under the content node, so one clear removes the old pictures, texts and buttons together.
 */
#include "screens/economy/LuxuryScreen.h"

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"
#include "ui/NodeHelpers.h"
#include "ui/Refusal.h"
#include "ui/SceneManager.h"

// Only the pointers are kept, so both strings must outlive the screen; the literals that the
// derived classes pass do.
LuxuryScreen::LuxuryScreen(const char* switchCaption, const char* switchName, int switchScene)
    : switchCaption_(switchCaption), switchName_(switchName), switchScene_(switchScene) {}

bool LuxuryScreen::setUp() {
    if (!GameState::getGame() || !Base::init(true)) return false;
    GameState* state = GameState::getInstance();
    SetMenuButton(0, state->GetSystemString("BACK"), "Back");
    SetMenuButton(4, state->GetSystemString(switchCaption_), switchName_);
    content_ = engine::Node::create();
    if (!content_) return false;
    content_->setPosition(0, 0);
    addChild(content_);
    // This reaches the virtual BuildSections, so setUp has to run after construction: called from
    // this class's constructor, the derived override would not be in place yet.
    Refresh();
    return true;
}

void LuxuryScreen::doNotification(const std::string& object) {
    SceneManager* router = SceneManager::getInstance();
    if (object == "Back") {
        router->NextScene(SceneManager::SCENE_MAIN_MENU, 0, SceneManager::REPLACE_FADE, 0.5f);
    } else if (object == switchName_) {
        router->NextScene(switchScene_, 0, SceneManager::REPLACE_NONE, 0);
    }
}

void LuxuryScreen::Refresh() {
    content_->removeAllChildren(true);
    // The menu is a child of the content node, so the clear above took the last one with it. If a
    // new one cannot be made, the content stays empty.
    engine::Menu* menu = engine::Menu::create();
    if (!menu) return;
    menu->setPosition(0, 0);
    content_->addChild(menu);
    BuildSections(menu);
}

void LuxuryScreen::AddPicture(const std::string& image, int y) {
    CreateSprite(content_, SpriteDef(image.c_str()).At(kPictureX, y));
}

void LuxuryScreen::AddLines(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        // Long names (English and Japanese above all) would run past the screen edge.
        if (engine::Label* label = CreateLabel(content_, LabelDef(line.text.c_str()).At(kTextX, line.y)))
            FitLabel(label, kTextWidth);
    }
}

void LuxuryScreen::AddButton(engine::Menu* menu, const char* captionId, int y, engine::MenuCallback trade) {
    GameState* state = GameState::getInstance();
    const char* image = state->GetResource("MENU_BUTTON");
    CreateTextMenuItem(menu, MenuItemDef(image)
                                 .Caption(state->GetSystemString(captionId))
                                 .At(kTextX, y)
                                 .Color(engine::Color3B(0, 0, 0))
                                 .OnTap(std::move(trade)));
}

void LuxuryScreen::AddShortfall(int cost, int y) {
    // An empty reason adds no label and leaves the button's place blank.
    const std::string reason = refusal::GoldMissing(cost);
    if (reason.empty()) return;
    // Wrapped rather than shrunk, should a long amount need two lines.
    CreateLabel(content_, LabelDef(reason.c_str())
                              .At(kTextX, y)
                              .FontSize(22)
                              .Color(engine::Color3B(255, 214, 150))
                              .Box(kShortfallWidth, 0, engine::TextAlign::Center));
}
