// The shop screens in the three languages: every name, price and line stays
// on screen and clear of its neighbours. Screenshots go to shots/economy/ for
// a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Fonts.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "screens/economy/Hire.h"
#include "tests/screens/Contrast.h"
#include "tests/screens/LookCheck.h"
#include "tests/screens/LookLanguages.h"
#include "tests/screens/economy/EconomyFixture.h"
#include "ui/BaseListPanel.h"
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

// Rows the gold does not reach are faded, yet each of their texts keeps 4.5:1
// against the card it is printed on, as drawn: the lightest pixel of the
// text's box is the card, the darkest the ink.
TEST_P(EconomyLookTest, RowsTheGoldDoesNotReachStayReadable) {
    startWithGold(0, GetParam().id);
    for (int scene : {SceneManager::SCENE_MERCHANT, SceneManager::SCENE_HIRE}) {
        SCOPED_TRACE(scene);
        goTo(scene);
        stepFrames(1);
        int dimmed = 0;
        for (BaseListPanel* row : rows()) {
            if (row->IsEnabled()) continue;  // free items stay on offer
            ++dimmed;
            for (engine::Label* label : allBelow<engine::Label>(row)) {
                SCOPED_TRACE(label->getString());
                const auto pixel = [this](float x, float y) { return pixelAt(x, y); };
                EXPECT_GE(looktest::InkContrast(pixel, worldBox(label)), looktest::kReadableContrast);
            }
        }
        EXPECT_GT(dimmed, 0);
    }
    screenshot("shots/economy/" + std::string(GetParam().code) + "-merchant-nothing-affordable.png");
}

INSTANTIATE_TEST_SUITE_P(Languages, EconomyLookTest, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
