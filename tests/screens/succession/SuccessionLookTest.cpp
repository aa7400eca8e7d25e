// The succession screens and the family tree in the three languages: every
// text stays on screen and clear of the others. Screenshots go to
// shots/succession/<lang>-<screen>.png for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/render/Fonts.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "screens/succession/Succeed.h"
#include "tests/screens/LookCheck.h"
#include "tests/screens/LookLanguages.h"
#include "tests/screens/succession/SuccessionFixture.h"
#include "ui/SceneManager.h"

namespace {

using looktest::kLanguages;
using looktest::Language;
using looktest::LanguageName;

class SuccessionLookTest : public SuccessionFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        SuccessionFixture::SetUp();
        engine::Fonts::instance().setLanguage(GetParam().code);
        stubScene(SceneManager::SCENE_TRIAL);
    }
    void TearDown() override {
        engine::Fonts::instance().setLanguage("en");
        SuccessionFixture::TearDown();
    }
    // A head and a family named in the language under test.
    void start() {
        srand48(7);  // the same names on every run
        Human* head = startGame(0, GetParam().id);
        head->SetLastName(game()->RandomLastName());
        head->SetFirstName(game()->RandomMaleName());
        head->SetAge(58);
    }
    // A grown son named apart from the head and his brothers.
    Human* grownSon(int age) {
        std::string name = game()->RandomMaleName();
        for (int tries = 0; tries < 20 && taken(name); ++tries) name = game()->RandomMaleName();
        Human* member = son(age, name.c_str());
        member->SetLastName(game()->GetMe()->GetLastName());
        member->SetJob("JOB_NONE");
        return member;
    }
    bool taken(const std::string& firstName) const {
        for (Human* member : game()->GetFamily())
            if (member->GetFirstName() == firstName) return true;
        return false;
    }
    // The text a lost succession trial hands to its result screen.
    std::string lostTrialText(Human* brother, int stake) {
        std::string lost = text("LOSE_MONEY");
        ReplaceString(lost, "%1", GameState::MoneyUnit(stake, GameState::MONEY_MINUS_ONLY));
        return brother->GetNameIs() + " " + text("OUT_HOME") + "\n" + lost;
    }

    void check(const std::string& name) {
        SCOPED_TRACE(name);
        looktest::ExpectTextsClear(shownScene());
        screenshot("shots/succession/" + std::string(GetParam().code) + "-" + name + ".png");
    }
};

TEST_P(SuccessionLookTest, HandoverAndTrials) {
    start();
    Human* heir = grownSon(32);
    heir->SetFirstName("Maximilian");  // a long name in every language
    Human* first = grownSon(30);
    Human* second = grownSon(27);
    addMember(Human::TYPE_DAUGHTER, 24);
    openSucceed();
    check("candidates");
    shown<Succeed>()->SelectItem(heir);
    stepFrames(1);
    check("check");
    tapNext();
    check("end");
    tapNext();
    check("charge");
    tapNext();
    endTrial(first, lostTrialText(first, 45000));
    check("result-lost");
    tapNext();
    tapNext();
    endTrial(second, second->GetNameIs() + " " + text("OUT_HOME"));
    check("result-won");
}

TEST_P(SuccessionLookTest, EmptyLists) {
    start();
    openSucceed();
    check("no-son");
    goTo(SceneManager::SCENE_ANCESTOR_LIST);
    check("no-ancestor");
}

TEST_P(SuccessionLookTest, SeveralGenerations) {
    start();
    const int clears[] = {0, 5, 2, 1, 3, 0, 4, 1, 0, 2};
    for (int g = 0; g < 10; ++g) {
        auto* ancestor = new Ancestor(g, g % 3 == 1 ? -2500 : 1000 * g * g * 37, clears[g], g % 4, g % 5, 2);
        ancestor->Copy(game()->GetMe());
        ancestor->SetFirstName(game()->RandomMaleName());
        ancestor->SetAge(48 + g);
        game()->AddAncestor(ancestor);
    }
    goTo(SceneManager::SCENE_ANCESTOR_LIST);
    check("ancestors");
}

INSTANTIATE_TEST_SUITE_P(Languages, SuccessionLookTest, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
