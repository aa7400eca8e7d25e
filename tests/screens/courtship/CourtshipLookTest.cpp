// The courtship screens in the three languages: every text stays on screen
// and clear of the others. Screenshots go to shots/courtship/<lang>-<name>.png
// for a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "app/GameState.h"
#include "engine/render/Fonts.h"
#include "model/GameData.h"
#include "screens/courtship/Hunting.h"
#include "screens/courtship/NewRelationshipLayer.h"
#include "tests/screens/LookCheck.h"
#include "tests/screens/LookLanguages.h"
#include "tests/screens/courtship/CourtshipFixture.h"
#include "ui/SceneManager.h"

namespace {

using looktest::kLanguages;
using looktest::Language;
using looktest::LanguageName;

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
    void check(const std::string& name, engine::Node* top = nullptr) {
        SCOPED_TRACE(name);
        looktest::ExpectTextsClear(top ? top : shownScene());
        screenshot("shots/courtship/" + std::string(GetParam().code) + "-" + name + ".png");
    }
};

TEST_P(CourtshipLookTest, TheWeddingAnnouncement) {
    Human* bride = woman(23);
    bride->SetFirstName("Alexandrina Josephine");
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_NEW_RELATIONSHIP, bride,
                                           const_cast<char*>(text("MARRY_WITH").c_str()),
                                           SceneManager::REPLACE_NONE, 0);
    stepFrames(2);
    check("wedding");
}

TEST_P(CourtshipLookTest, ThePlacesAndThePopUpOfAVisit) {
    game()->GetMe()->SetAge(30);
    game()->AddPlayerGold(400 - game()->GetPlayerGold());  // some places out of reach
    goTo(SceneManager::SCENE_HUNTING);
    check("places");
    tap(160, 735);
    Hunting* screen = shown<Hunting>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->GetPopUp(), nullptr);
    check("visit", screen->GetPopUp());
}

INSTANTIATE_TEST_SUITE_P(Languages, CourtshipLookTest, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
