// The shop screens in the three languages: every name, price and line stays
// on screen and clear of its neighbours. Screenshots go to shots/economy/ for
// a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Fonts.h"
#include "model/GameData.h"
#include "screens/economy/Hire.h"
#include "tests/screens/LookCheck.h"
#include "tests/screens/LookLanguages.h"
#include "tests/screens/economy/EconomyFixture.h"
#include "ui/SceneManager.h"

namespace {

using looktest::kLanguages;
using looktest::Language;
using looktest::LanguageName;

class EconomyLookTest : public EconomyFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        engine::Fonts::instance().setLanguage(GetParam().code);
    }
    void TearDown() override {
        engine::Fonts::instance().setLanguage("en");
        EconomyFixture::TearDown();
    }
    void look(int scene, const std::string& name) {
        SCOPED_TRACE(name);
        goTo(scene);
        stepFrames(1);
        looktest::ExpectTextsClear(shownScene());
        screenshot("shots/economy/" + std::string(GetParam().code) + "-" + name + ".png");
    }
};

TEST_P(EconomyLookTest, MerchantAndLuxuries) {
    Human* head = startWithGold(30000, GetParam().id);
    head->SetAge(47);  // the dearest ginseng a head usually meets
    look(SceneManager::SCENE_MERCHANT, "merchant");

    // The longest names stand at levels 6 and 7; the next levels are shown.
    for (int i = 0; i < 5; ++i) game()->IncreaseHomeLevel();
    for (int i = 0; i < 6; ++i) game()->IncreaseCarLevel();
    game()->SetArtCount(12);
    setGold(1999999999);
    look(SceneManager::SCENE_WASTE, "waste");
    look(SceneManager::SCENE_WASTE_SELL, "waste-sell");
    game()->IncreaseHomeLevel();
    look(SceneManager::SCENE_WASTE_SELL, "waste-sell-top");
}

TEST_P(EconomyLookTest, HiringAndItsPopUp) {
    startWithGold(50000, GetParam().id);
    look(SceneManager::SCENE_HIRE, "hire");
    tapRow(0);  // the maid
    SCOPED_TRACE("hire-popup");
    Hire* screen = shown<Hire>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->GetPopup(), nullptr);
    // The pop-up covers the list: only its own texts are looked at.
    looktest::ExpectTextsClear(screen->GetPopup());
    screenshot("shots/economy/" + std::string(GetParam().code) + "-hire-popup.png");
}

INSTANTIATE_TEST_SUITE_P(Languages, EconomyLookTest, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
