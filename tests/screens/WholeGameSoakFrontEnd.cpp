// The soak's player at the title: a look around the front end between games
// and a new game started the way a player starts one.
#include <typeinfo>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include <cstdlib>
#include "jni/DesktopHost.h"
#include "engine/scene/Scene.h"
#include "model/GameData.h"
#include "screens/front/NewGame.h"
#include "screens/front/Title.h"
#include "tests/screens/WholeGameSoak.h"
#include "ui/SceneManager.h"

// The class of the screen on show, for a failure's message.
std::string WholeGameSoakTest::shownScreenName() const {
    engine::Scene* scene = shownScene();
    if (!scene || scene->getChildren().empty()) return "nothing";
    const engine::Node& layer = *scene->getChildren()[0];
    return typeid(layer).name();
}

// Between games the player looks around the title: the hall of past
// families, the credits, the news, the settings, and moves the last game out
// and into another slot.
void WholeGameSoakTest::tourTheTitle() {
    tap(320, 400);  // the hall of past families
    settle();
    tap(66, 50);  // Back
    settle();
    tap(480, 200);  // STAFF
    settle();
    tap(66, 50);  // Back
    settle();
    tap(320, 100);  // LINK
    settle();
    tap(66, 50);
    settle();
    tap(160, 200);  // SYSTEM
    settle();
    tap(160, 200);  // Export Save
    stepFrames(1);
    tap(320, 700);  // the first slot, when it holds a game
    stepFrames(2);
    if (!boxMessage().empty()) tap(320, 420);  // "Exported: ..."
    tap(320, 100);  // the slot screen's Back: the settings again
    settle();
    tap(480, 200);  // Import Save: the desktop host lists the exports
    stepSeconds(0.3f);
    tap(320, 925);  // the newest export
    stepFrames(1);
    tap(320, 460);  // into the third slot
    stepFrames(1);
    if (!boxMessage().empty()) answerBox(true);
    stepSeconds(0.3f);
    if (!shown<Title>()) goTo(SceneManager::SCENE_TITLE);
    settle();
}

void WholeGameSoakTest::beginSeed(long seed) {
    seed_ = seed;
    srand48(seed);
    thumb_.seed(static_cast<unsigned>(seed));
    visits_.assign(SoakActivityCount(), 0);
    generations_ = handovers_ = games_ = 0;
    taps_ = 0;
}

// A new game the way a player starts one: the title's New Game, the first
// slot (yes, over the old game), a job of his choosing, START, the intro.
void WholeGameSoakTest::newGame() {
    // The front end draws its frames: its menus take taps only once their
    // texts are rendered. The year's screens then run headless.
    setHeadless(false);
    farmhands_.clear();  // they were the old game's
    patronGold_ = 0;
    GameState::getInstance()->DeleteGame();
    if (!launched_) {
        launched_ = true;
        hostbridge::desktop::Install();
        launchGame();
    } else {
        goTo(SceneManager::SCENE_TITLE);
    }
    settle();
    tourTheTitle();
    tap(480, 300);  // New Game
    settle();
    tap(320, 700);  // the first slot
    settle();
    if (!shown<NewGame>()) {
        ADD_FAILURE() << "the slot screen did not open the new-game screen but " << shownScreenName();
        return;
    }
    for (int i = below(12); i > 0; --i) tap(500, 610);  // the next job
    tap(574, 50);  // START
    stepFrames(1);
    if (!boxMessage().empty()) answerBox(true);  // over the game the slot held
    settle();
    tap(574, 50);  // the intro's OK
    settle();
    if (!atMain() || !game()) {
        ADD_FAILURE() << "the new game did not reach the main screen but " << shownScreenName()
                      << "; box: " << boxMessage();
        return;
    }
    setHeadless(true);
    // The conception round shoots from a held finger.
    GameSetting::getInstance()->SetAutoShot(true);
    // Some seeds start rich, so the dearer screens (luxuries, staff,
    // projects) get played past their price checks too.
    if (richSeed()) game()->AddPlayerGold(500000);
    votePending_ = false;
    ++games_;
}
