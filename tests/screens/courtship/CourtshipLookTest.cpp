// The courtship screens in the three languages: every text stays on screen
// and clear of the others. Screenshots go to shots/courtship/<lang>-<name>.png
// for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/GameState.h"
#include "engine/render/Fonts.h"
#include "model/GameData.h"
#include "screens/courtship/Hunting.h"
#include "screens/courtship/NewRelationshipLayer.h"
#include "screens/courtship/ProposeAnimation.h"
#include "tests/screens/LookCheck.h"
#include "tests/screens/LookLanguages.h"
#include "tests/screens/courtship/CourtshipFixture.h"
#include "ui/SceneManager.h"

namespace {

using looktest::kLanguages;
using looktest::Language;
using looktest::LanguageName;

// Each test runs once per language, and the code in the screenshot name keeps the runs from
// overwriting each other. Mostly the texts are judged by ExpectTextsClear; the values set in the
// tests only serve to fill the screens.
class CourtshipLookTest : public CourtshipFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        CourtshipFixture::SetUp();
        engine::Fonts::instance().setLanguage(GetParam().code);
        startGame(0, GetParam().id);
        Human* head = game()->GetMe();
        head->SetLastName(game()->RandomLastName());
        head->SetFirstName(game()->RandomMaleName());
    }
    void TearDown() override {
        // Fonts is a singleton that outlives the test, so the language has to be put back or later
        // tests would measure their texts with the wrong one.
        engine::Fonts::instance().setLanguage("en");
        CourtshipFixture::TearDown();
    }
    // A girlfriend named in the game's language.
    Human* woman(int age) {
        Human* w = addGirlfriend(age, game()->RandomFemaleName());
        w->SetLastName(game()->RandomLastName());
        w->SetMarryCondition(12000);
        return w;
    }
    // Without `top` the whole shown scene is checked. Passing a node limits the check to the texts
    // below it, which the visit test needs for a pop-up that lies over the list.
    void check(const std::string& name, engine::Node* top = nullptr) {
        SCOPED_TRACE(name);
        looktest::ExpectTextsClear(top ? top : shownScene());
        screenshot("shots/courtship/" + std::string(GetParam().code) + "-" + name + ".png");
    }
};

TEST_P(CourtshipLookTest, TheWeddingAnnouncement) {
    Human* bride = woman(23);
    // A long double name stretches the announcement, the case most likely to run off the screen.
    bride->SetFirstName("Alexandrina Josephine");
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_NEW_RELATIONSHIP, bride,
                                           const_cast<char*>(text("WEDDING_WITH").c_str()),
                                           SceneManager::REPLACE_NONE, 0);
    stepFrames(2);
    check("wedding");
}

TEST_P(CourtshipLookTest, ThePlacesAndThePopUpOfAVisit) {
    game()->GetMe()->SetAge(30);
    // AddPlayerGold takes a difference, so adding 400 minus the present purse leaves exactly 400.
    game()->AddPlayerGold(400 - game()->GetPlayerGold());  // some places out of reach
    goTo(SceneManager::SCENE_HUNTING);
    check("places");
    // The centre of the first grid cell; the visit it pays for opens the pop-up checked below.
    tap(160, 735);
    Hunting* screen = shown<Hunting>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->GetPopUp(), nullptr);
    check("visit", screen->GetPopUp());
}

TEST_P(CourtshipLookTest, TheGirlfriendsAndAProposalWithItsNineLines) {
    Human* head = game()->GetMe();
    // The values make the lines differ in sign: by the rates in ProposeTest a positive head gives
    // +30, violence -20 and the shared hobby +20, while one earlier refusal adds 10.
    head->SetAdvantage(Human::ADVANTAGE_POSITIVE);
    head->SetHabit(Human::HABIT_VIOLENCE);
    head->SetHobby(1);
    for (int i = 0; i < 3; ++i) game()->IncreaseCarLevel();
    for (int i = 0; i < 4; ++i) game()->IncreaseHomeLevel();
    addMember(Human::TYPE_WIFE, 27)->SetFace(1);
    addMember(Human::TYPE_SON, 2);
    Human* her = woman(21);
    her->SetHobby(1);
    her->SetMarryCondition(1234567);
    her->IncreaseProposeCount();
    woman(33);
    addMember(Human::TYPE_MAID, 24);
    goTo(SceneManager::SCENE_FRIEND_LIST);
    check("girlfriends");
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_PROPOSE, her, SceneManager::REPLACE_NONE, 0);
    stepFrames(2);
    check("propose");
}

TEST_P(CourtshipLookTest, TheThreeStagingsOfAProposal) {
    struct Staging {
        const char* name;
        long seed;
        float seconds;
    };
    // Seeds whose draws at 50% give a yes, a plain no and a faked yes.
    auto seed = [](bool yes, bool fake) {
        // The search has no upper bound. It ends because each outcome asked for below does occur
        // at 50%; asking for one that cannot occur would hang the test.
        for (long s = 1;; ++s) {
            srand48(s);
            bool f = false;
            if (ProposeAnimation::DrawOutcome(50, &f) == yes && f == fake) return s;
        }
    };
    // At 1.1 s her answer is on screen but the result sign is not; at 2.1 s the sign is up. The
    // two fake entries therefore share one seed and show two moments of the same staging.
    const Staging stagings[] = {
        {"accepted", seed(true, false), 2.1f},
        {"refused", seed(false, false), 2.1f},
        {"fake-answer", seed(false, true), 1.1f},
        {"fake-refused", seed(false, true), 2.1f},
    };
    for (const Staging& staging : stagings) {
        Human* her = woman(24);
        // Seeded after woman() has picked her names and right before the scene is requested, so
        // that the outcome found by the search is the one played.
        srand48(staging.seed);
        SceneManager::getInstance()->NextScenePI(SceneManager::SCENE_PROPOSE_ANIMATION, her, 50,
                                                 SceneManager::REPLACE_NONE, 0);
        stepSeconds(staging.seconds);
        check(std::string("staging-") + staging.name);
    }
}

TEST_P(CourtshipLookTest, TheWifeListWithItsMarks) {
    Human* head = game()->GetMe();
    head->SetHabit(Human::HABIT_BETRAY);
    Human* first = addMember(Human::TYPE_WIFE, 28);
    first->SetFirstName(game()->RandomFemaleName());
    first->SetAdvantage(Human::ADVANTAGE_SEX);
    first->SetHabit(Human::HABIT_SEX);
    first->SetDifficult(3);
    Human* second = addMember(Human::TYPE_SLAVE, 22);
    second->SetHabit(Human::HABIT_SEX);
    addMember(Human::TYPE_MAID, 31)->SetAdvantage(Human::ADVANTAGE_SEX);
    woman(23);
    goTo(SceneManager::SCENE_WIFE_LIST);
    check("wives");
    head->SetHabit(Human::HABIT_SLOTH);
    // The pointers taken above belong to the old game and must not be used after this. The new
    // game starts with the head alone, which brings up the list without wives.
    GameState::getInstance()->DeleteGame();
    startGame(0, GetParam().id);
    goTo(SceneManager::SCENE_WIFE_LIST);
    check("no-wife");
}

// TEST_P bodies run only through this instantiation, once for each entry of kLanguages, with
// LanguageName supplying the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Languages, CourtshipLookTest, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
