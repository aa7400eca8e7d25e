// The court screens in the three languages, with a household named in the
// language: the layout check of every look test, and screenshots in
// shots/family/<lang>-<screen>.png for a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "app/GameState.h"
#include "engine/render/Fonts.h"
#include "model/GameData.h"
#include "model/TrialRules.h"
#include "screens/family/FamilyList.h"
#include "tests/screens/LookCheck.h"
#include "tests/screens/LookLanguages.h"
#include "tests/screens/family/CourtFixture.h"
#include "ui/SceneManager.h"

namespace {

using looktest::kLanguages;
using looktest::Language;
using looktest::LanguageName;

// Each test runs once per language. The parameter's id sets the game's language, while its code
// sets the fonts and starts the screenshot's name.
class CourtLookTest : public CourtFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        engine::Fonts::instance().setLanguage(GetParam().code);
    }
    void TearDown() override {
        // The fonts object is shared by the whole run, so the next test must find English again.
        engine::Fonts::instance().setLanguage("en");
        CourtFixture::TearDown();
    }
    // A head with a long name and a household of every kind, named in the
    // game's language.
    Human* household() {
        // The order of joining matters, since the tests pick members by index: the head is 0, the
        // wives 1 to 3, the children 4 to 7, then the maid, the absent lawyer at 9 and the slave.
        Human* head = startGame(0, GetParam().id);
        head->SetLastName(game()->RandomLastName());
        head->SetFirstName(game()->RandomMaleName() + game()->RandomMaleName());
        head->SetJob("JOB_POLITICIAN");
        head->SetAdvantage(Human::ADVANTAGE_POSITIVE);
        head->SetHabit(Human::HABIT_NEGATIVE);
        for (int i = 0; i < 3; ++i) person(Human::TYPE_WIFE, 24 + 3 * i, i);
        // Odd turns give sons, so the daughters are 4 and 14 and the sons 9 and 19.
        for (int i = 0; i < 4; ++i) person(i % 2 ? Human::TYPE_SON : Human::TYPE_DAUGHTER, 4 + 5 * i, i);
        person(Human::TYPE_MAID, 30, 1);
        person(Human::TYPE_LAWYER, 45, 2)->Leave();
        person(Human::TYPE_SLAVE, 19, 3);
        game()->Clear();
        return head;
    }
    // The trait number spreads the values so that the cards differ: 2 gives advantage 4, habit 7
    // and attributes of 20, 37, 54 and so on.
    Human* person(Human::TYPE type, int age, int trait) {
        Human* p = addMember(type, age);
        const bool male = type == Human::TYPE_SON || type == Human::TYPE_LAWYER;
        p->SetFirstName(male ? game()->RandomMaleName() : game()->RandomFemaleName());
        p->SetLastName(type == Human::TYPE_SON || type == Human::TYPE_DAUGHTER
                           ? game()->GetMe()->GetLastName()
                           : game()->RandomLastName());
        p->SetAdvantage(trait * 2);
        p->SetHabit(trait * 3 + 1);
        for (int a = 0; a < Human::ATTR_COUNT; ++a) p->SetAttr(a, 10 + 17 * a + 5 * trait);
        return p;
    }
    // Works on the scene already shown, so the caller must have brought it up first.
    void check(const std::string& name) {
        SCOPED_TRACE(name);
        looktest::ExpectTextsClear(shownScene());
        screenshot("shots/family/" + std::string(GetParam().code) + "-" + name + ".png");
    }
    // Goes straight to the animation with a given rate and a fixed stake, without the trial
    // screen. The first picture falls just after the verdict is drawn at two seconds, the second
    // once the result has followed.
    void verdict(Human* defendant, int rate, const std::string& name) {
        SceneManager::getInstance()->NextScenePIII(SceneManager::SCENE_TRIAL_ANIMATION, defendant,
                                                   TrialRules::TRIAL_TYPE_DIVORCE, rate, 123400,
                                                   SceneManager::REPLACE_NONE, 0);
        stepFrames(1);
        stepSeconds(2.1f);
        check(name);
        stepSeconds(2.6f);
        check(name + "-result");
    }
};

TEST_P(CourtLookTest, CourtListsTrialAndVerdicts) {
    household();
    game()->AddPlayerGold(250000);
    goTo(SceneManager::SCENE_JUDGE);
    check("court");
    goTo(SceneManager::SCENE_DIVORCE);
    check("divorce");
    goTo(SceneManager::SCENE_DISOWN);
    check("disown");
    goTo(SceneManager::SCENE_FIRE);
    check("fire");

    Human* wife = game()->GetFamily()[2];
    SceneManager::getInstance()->NextScenePI(SceneManager::SCENE_TRIAL, wife, TrialRules::TRIAL_TYPE_DIVORCE,
                                             SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    check("trial");
    Human* son = game()->GetFamily()[7];
    SceneManager::getInstance()->NextScenePI(SceneManager::SCENE_TRIAL, son, TrialRules::TRIAL_TYPE_DISOWN,
                                             SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    check("trial-disown");

    // The draw runs from 0 to 100, so a rate of 101 wins and -1 loses whatever comes up.
    verdict(wife, 101, "won");
    // The wife just divorced has left the family, so index 2 now holds the one who was at 3.
    verdict(game()->GetFamily()[2], -1, "lost");
}

TEST_P(CourtLookTest, FamilyListAndCards) {
    household();
    for (int i = 0; i < 3; ++i) person(Human::TYPE_TUTOR, 33 + i, i);
    // The view is static and outlives the screen, so it is set before the list opens and put back
    // at the end, or a later test could start on this filter and page.
    FamilyList::SetView(0, 0);
    goTo(SceneManager::SCENE_FAMILY_LIST);
    check("family-last-page");
    FamilyList::SetView(0, 1);
    goTo(SceneManager::SCENE_FAMILY_LIST);
    check("family");
    FamilyList::SetView(FamilyList::FILTER_CHILD, 1);
    goTo(SceneManager::SCENE_FAMILY_LIST);
    check("family-children");
    // The head, a wife, a son and the lawyer who has left.
    for (int i : {0, 1, 5, 9}) {
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_FAMILY_DETAIL, game()->GetFamily()[i],
                                               SceneManager::REPLACE_NONE, 0);
        stepFrames(1);
        check("detail-" + std::to_string(i));
    }
    FamilyList::SetView(0, 0);
}

TEST_P(CourtLookTest, EmptyLists) {
    // With the head alone, none of the three lists has anyone to offer.
    startGame(0, GetParam().id);
    for (int scene : {SceneManager::SCENE_DIVORCE, SceneManager::SCENE_DISOWN, SceneManager::SCENE_FIRE}) {
        goTo(scene);
        check("empty-" + std::to_string(scene));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CourtLookTest, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
