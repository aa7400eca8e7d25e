/*
 * Shows how the action points and the happiness come about, as a box over the running scene. setUp
 * first switches the scene off through switches_, then builds the box and has the legend placed
 * under it. From there the help ends in one of two ways, by a touch, which goes through Close, or
 * by leaving with the screen, which goes through onExit; closed_ sees to it that the scene's
 * switches are put back once.
 */
#include "screens/home/MainHelp.h"

#include <cstdio>
#include <cstdlib>

#include "app/GameState.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"

namespace {

engine::Size WindowSize() {
    return engine::Director::instance().winSize();
}

const engine::Color3B kInk(0, 0, 0);

}  // namespace

MainHelp::MainHelp() : engine::LayerColor(engine::Color4B(0, 0, 0, 0), WindowSize()) {}

MainHelp* MainHelp::create(const char* topic) {
    return CreateScreen(new MainHelp(), &MainHelp::setUp, topic);
}

bool MainHelp::setUp(const char* /*topic*/) {
    GameData* game = GameState::getGame();
    if (!game) return false;
    // Comes after the check for a game, so a failed setUp leaves the scene's switches alone. The
    // help itself is not in the scene yet, as the caller adds it after create, so it is not
    // switched off along with the rest.
    setDisableWithRunningScene();
    setTouchEnabled(true);

    if (engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128))) {
        dim->setAnchorPoint(engine::Vec2(0, 0));
        dim->setPosition(0, 0);
        addChild(dim);
    }
    const engine::Size win = WindowSize();
    engine::Sprite* box =
        CreateSprite(this, SpriteDef(GameState::getInstance()->GetResource("MESSAGE_BOX"))
                               .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2));
    if (box) {
        ShowAPInfo(box);
        ShowHappyInfo(box);
        // The legend's top lies 8 below the box's lower edge: a box 300 high centred at 480 gives
        // 480 - 150 - 8 = 322.
        ShowLegend(static_cast<int>(box->getPositionY() - box->getContentSize().height / 2) - 8);
    }
    return true;
}

// The format must take a string and then an int, in that order. A text longer than 255 bytes is
// cut.
void MainHelp::AddLine(engine::Node* box, const char* format, const std::string& what, int amount, int y) {
    char text[256];
    std::snprintf(text, sizeof text, format, what.c_str(), amount);
    if (engine::Label* line = CreateLabel(box, LabelDef(text).At(kLineX, y).FontSize(22).Color(kInk)))
        line->setAnchorPoint(engine::Vec2(0, 0.5f));
}

void MainHelp::AddTotal(engine::Node* box, int total, int y) {
    if (engine::Label* label =
            CreateLabel(box, LabelDef(std::to_string(total).c_str()).At(60, y).Color(kInk).ZOrder(10)))
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
}

// The total is added up here, part by part, while y moves down only for lines really shown, so a
// missing part leaves no gap. A faithful head with two naughty relatives and one slave gets 10 + 1
// - 2 + 1 = 10. A sum below zero is shown as 0.
void MainHelp::ShowAPInfo(engine::Sprite* box) {
    GameData* game = GameState::getGame();
    GameState* state = GameState::getInstance();
    Human* head = game->GetMe();
    CreateSprite(box, SpriteDef(state->GetResource("AP_MARK")).At(40, 220));

    // The same rule that sets the yearly action points, one line per part.
    int value = 10;
    int y = kApFirstLineY;
    if (head && head->GetAdvantage() == Human::ADVANTAGE_FAITHFUL) {
        AddLine(box, "%s + %d", state->GetSystemString("ADVANTAGE_FAITHFUL"), 1, y);
        value = 11;
        y = kApFirstLineY - kLineStep;
    }
    if (head && head->GetHabit() == Human::HABIT_SLOTH) {
        AddLine(box, "%s - %d", state->GetSystemString("HABIT_SLOTH"), 1, y);
        value -= 1;
        y -= kLineStep;
    }
    const int naughty = game->CountFamilyHabit(Human::HABIT_BABY);
    if (naughty > 0) {
        AddLine(box, "%s - %d", state->GetSystemString("NAUGHTY_FAMILY"), naughty, y);
        value -= naughty;
        y -= kLineStep;
    }
    const int slaves = game->FindJobCountInFamily("JOB_SLAVE");
    if (slaves > 0) {
        AddLine(box, "%s + %d", state->GetSystemString("JOB_SLAVE"), slaves, y);
        value += slaves;
    }
    AddTotal(box, value > 0 ? value : 0, 220);
}

// Unlike the action points, the total comes ready from GetHappy; the lines only explain it and do
// not add to it. The face changes with every ten points, so 73 asks for picture 7.
void MainHelp::ShowHappyInfo(engine::Sprite* box) {
    GameData* game = GameState::getGame();
    GameState* state = GameState::getInstance();
    const int happy = game->GetHappy();
    CreateSprite(box, SpriteDef(state->GetHappyFilename(happy / 10).c_str()).At(40, 115));
    AddTotal(box, happy, 115);

    int y = kHappyFirstLineY;
    const int maid = game->GetHappyFromMaid();
    if (maid >= 1) {
        AddLine(box, "%s + %d", state->GetSystemString("JOB_MAID"), maid, y);
        y = kHappyFirstLineY - kLineStep;
    }
    const int family = game->GetHappyFromFamily();
    if (family != 0) {
        AddLine(box, "%s - %d", state->GetSystemString("FAMILY_NUMBER"), std::abs(family), y);
        y -= kLineStep;
    }
    const int gold = game->GetPlayerGold();
    if (gold < 0) {
        // The format brings its own minus, so the amount is turned positive: a debt of 250 gives
        // 2, as the division drops the rest.
        AddLine(box, "%s - %d", state->GetSystemString("POOR_PENALTY"), -(gold / 100), y);
        y -= kLineStep;
    }
    const int home = game->GetHomeLevel();
    if (home >= 1) AddLine(box, "%s + %d", game->GetCurrentHomeName(), game->GetHomeHappy(home), y);
}

void MainHelp::setDisableWithRunningScene() {
    _setDisableWithRunningScene(engine::Director::instance().runningScene());
}

void MainHelp::_setDisableWithRunningScene(engine::Node* node) {
    switches_.DisableTree(node);
}

void MainHelp::restoreDisable() {
    switches_.Restore();
}

// Takes every touch it is given, wherever it lands; closing waits until the finger is lifted.
bool MainHelp::onTouchBegan(engine::Touch*) {
    return true;
}

void MainHelp::onTouchEnded(engine::Touch*) {
    Close();
}

void MainHelp::onExit() {
    // Leaving with the screen (the back key still works under the help): the
    // saved states hold the screen, which holds the help; let both go.
    if (!closed_) restoreDisable();
    engine::LayerColor::onExit();
}

void MainHelp::Close() {
    if (closed_) return;
    // Set before the removal, because removing the help can run onExit, which would otherwise
    // restore a second time.
    closed_ = true;
    // The parent may hold the last reference; this one keeps the help alive until the function
    // ends.
    engine::RefPtr<engine::Node> keep(this);
    restoreDisable();
    removeFromParent(true);
}
