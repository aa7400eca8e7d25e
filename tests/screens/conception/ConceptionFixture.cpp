/*
 * Sets up a seeded game with one wife, opens the round through the router and plays it with taps
 * and frame steps. startWithWife comes first, because play and the other helpers need the running
 * game it makes.
 */
#include "tests/screens/conception/ConceptionFixture.h"

#include <cstdlib>

#include "model/GameData.h"
#include "screens/conception/Fertilization.h"
#include "screens/conception/Ovum.h"
#include "screens/conception/Sperm.h"
#include "ui/SceneManager.h"

Human* ConceptionFixture::startWithWife(int health, const WifeTraits& traits,
                                        GameSetting::Language language) {
    // Seeded before the game is built, so draws made during setup repeat too.
    srand48(11);
    startGame(0, language);
    game()->SetPlayerHealth(health);
    Human* wife = addMember(Human::TYPE_WIFE, 24);
    wife->SetFirstName("Ann");
    wife->SetDifficult(traits.difficulty);
    wife->SetTwinLevel(traits.twinLevel);
    wife->SetAdvantage(traits.advantage);
    wife->SetHabit(traits.habit);
    return wife;
}

Fertilization* ConceptionFixture::play(Human* partner) {
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_FERTILIZATION, partner,
                                           SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    return round();
}

void ConceptionFixture::shootAt(float x, int count, float gap) {
    for (int i = 0; i < count; ++i) {
        tap(x, 60);
        stepSeconds(gap);
    }
}

void ConceptionFixture::playOut(float seconds) {
    // Counted at 60 frames a second: 5 seconds is at most 300 steps. The round is looked up again
    // each frame because it may have left the screen.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        Fertilization* game = round();
        if (!game || game->GetState() == Fertilization::STATE_LOST ||
            game->GetState() == Fertilization::STATE_WON)
            return;
        stepFrames(1);
    }
}
