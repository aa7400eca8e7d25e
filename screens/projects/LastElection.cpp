/*
 * Counts the votes once while the screen is built, shows the tally and acts on the result when
 * NEXT is pressed. The number drawn and won_ come from the same reading, so what the player sees
 * and where NEXT leads agree. A win closes the story in the game data before the ending opens; a
 * loss only changes the scene.
 */
#include "screens/projects/LastElection.h"

#include <climits>
#include <cstdio>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

namespace {

const char* Text(const char* id) {
    return GameState::getInstance()->GetSystemString(id);
}

}  // namespace

engine::Scene* LastElection::scene() {
    return WrapInScene(create());
}

LastElection* LastElection::create() {
    return CreateScreen(new LastElection(), &LastElection::setUp);
}

bool LastElection::setUp() {
    GameData* game = GameState::getGame();
    // No game, no screen: the counts below and EndStory after a win use it without another test.
    if (!game || !Base::init(true)) return false;
    SetMenuButton(kNextSlot, Text("NEXT"), "NEXT");

    // The same supporters as in the yearly elections.
    const int wives = game->GetWifeNumber(true);
    const int adults = game->GetChildAdultNumber();
    const int married = game->GetChildInLawNumber();
    const int fans = game->GetFan();
    // This number alone decides the vote; the four counts above it are only shown.
    const int votes = game->GetSupporterCount();
    // A tie loses: against 150, 150 votes leave won_ false and 151 set it.
    won_ = votes > kOpposition;

    const engine::Size win = engine::Director::instance().winSize();
    const int x = static_cast<int>(win.width) / 2;
    CreateSprite(this, SpriteDef(GameState::getInstance()->GetResource("ELECTION_EVENT"))
                           .At(x, static_cast<int>(win.height) / 2 + 100));
    // The arguments go straight to snprintf, so they must match the format: a std::string needs
    // c_str(), a count must be an int. Text beyond 511 bytes is cut.
    auto line = [&](const char* format, int y, engine::Color3B color, auto... args) {
        char text[512];
        std::snprintf(text, sizeof text, format, args...);
        FitLabel(CreateLabel(this, LabelDef(text).At(x, y).Color(color)), 620);
    };
    const engine::Color3B white = engine::Color3B::white();
    line("%s", 380, white, Text("FINAL_ELECTION"));
    // The vote unit carries its own spacing ("150 votes", "150표"), as on the yearly tally.
    line("%s %s", 340, white, Text("OPPOSITE"), GameState::CountWithUnit(kOpposition, "TICKET").c_str());
    line("%s %s", 260, engine::Color3B(255, 255, 0), Text("AGREE"),
         GameState::CountWithUnit(votes, "TICKET").c_str());
    line("%s: 1 / %s: %d", 200, white, Text("ME"), Text("WIFE"), wives);
    line("%s: %d / %s: %d", 160, white, Text("CHILD"), adults, Text("CHILD_IN_LAW"), married);
    // The lowest line, so leaving it out at zero makes no gap.
    if (fans > 0) line("%s: %d", 120, white, Text("FANATIC"), fans);
    return true;
}

void LastElection::doNotification(const std::string& object) {
    // A second NEXT during the fade would otherwise run EndStory again and ask for another scene.
    if (object != "NEXT" || left_) return;
    left_ = true;
    SceneManager* router = SceneManager::getInstance();
    if (!won_) {
        router->NextScene(SceneManager::SCENE_MAIN_MENU, nullptr, SceneManager::REPLACE_FADE, 0.5f);
        return;
    }
    GameState::getGame()->EndStory(Chronicle::END_ELECTION);
    std::string text = Text("ELECTION_ENDING");
    Human* head = GameState::getGame()->GetMe();
    // Without a head the placeholder is replaced by nothing, so "%1" itself is not shown.
    ReplaceString(text, "%1", head ? head->GetName() : std::string());
    scenes::ToEnding(GameState::getInstance()->GetResource("ELECTION_ENDING"), text,
                     SceneManager::REPLACE_FADE, 0.5f);
}
