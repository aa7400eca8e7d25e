// The questions and notices that guard and explain the player's taps, in the
// three languages: their texts stay inside their box or strip and clear of
// each other. Screenshots go to shots/notices/<lang>-<name>.png for a look
// by eye.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Fonts.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "screens/SceneRoutes.h"
#include "screens/family/FamilyList.h"
#include "screens/home/MainHelp.h"
#include "tests/screens/Contrast.h"
#include "tests/screens/LookCheck.h"
#include "tests/screens/LookLanguages.h"
#include "tests/screens/courtship/CourtshipFixture.h"
#include "ui/BaseListPanel.h"
#include "ui/CustomMessageBox.h"
#include "ui/Notice.h"
#include "ui/SceneManager.h"

namespace {

using looktest::kLanguages;
using looktest::Language;
using looktest::LanguageName;

class NoticeLookTest : public CourtshipFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        CourtshipFixture::SetUp();
        engine::Fonts::instance().setLanguage(GetParam().code);
        Human* head = startGame(0, GetParam().id);
        head->SetLastName(game()->RandomLastName());
        head->SetFirstName(game()->RandomMaleName());
    }
    void TearDown() override {
        engine::Fonts::instance().setLanguage("en");
        CourtshipFixture::TearDown();
    }
    // Checks the question box or notice on top (it covers the screen's own
    // texts, which their screens' look tests check) and keeps a picture.
    void check(const std::string& name, engine::Node* top) {
        SCOPED_TRACE(name);
        ASSERT_NE(top, nullptr);
        for (const std::string& fault : looktest::LayoutFaults(top)) ADD_FAILURE() << fault;
        screenshot("shots/notices/" + std::string(GetParam().code) + "-" + name + ".png");
    }
    // A notice is looked at once it has faded in.
    void checkNotice(const std::string& name) {
        stepSeconds(0.3f);
        check(name, shown<Notice>());
    }
};

TEST_P(NoticeLookTest, TheQuestions) {
    Human* her = addGirlfriend(24, game()->RandomFemaleName());
    her->SetLastName(game()->RandomLastName());
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_PROPOSE, her, SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    tapMenu(2);
    stepFrames(1);
    check("ask-break-up", shown<CustomMessageBox>());

    // The longest home and car names stand at the top levels.
    for (int i = 0; i < 7; ++i) {
        game()->IncreaseHomeLevel();
        game()->IncreaseCarLevel();
    }
    game()->SetArtCount(3);
    struct Sale {
        const char* name;
        int buttonY;
    } const sales[] = {{"ask-sell-home", 660}, {"ask-sell-car", 420}, {"ask-sell-art", 160}};
    for (const Sale& sale : sales) {
        goTo(SceneManager::SCENE_WASTE_SELL);
        tap(450, static_cast<float>(sale.buttonY));
        stepFrames(1);
        check(sale.name, shown<CustomMessageBox>());
    }
}

TEST_P(NoticeLookTest, WhatATapDidAndWhyItDidNothing) {
    auto gold = [this](int amount) { game()->AddPlayerGold(amount - game()->GetPlayerGold()); };
    struct Shot {
        const char* name;
        std::function<void()> play;
    };
    const Shot shots[] = {
        {"bought-item",
         [&] {
             gold(1000000);
             goTo(SceneManager::SCENE_MERCHANT);
             tap(320, 825);
         }},
        {"hired",
         [&] {
             gold(1000000);
             goTo(SceneManager::SCENE_HIRE);
             tap(320, 825);
         }},
        {"gold-short",
         [&] {
             gold(10);
             goTo(SceneManager::SCENE_MERCHANT);
             tap(320, 825);
         }},
        {"bought-home",
         [&] {
             gold(100000000);
             goTo(SceneManager::SCENE_WASTE);
             tap(450, 660);
         }},
        {"no-health",
         [&] {
             game()->SetPlayerHealth(0);
             goTo(SceneManager::SCENE_MAIN_MENU);
             tap(530, 350);
         }},
        {"project-done",
         [&] {
             game()->SetProjectDone(true);
             goTo(SceneManager::SCENE_MAIN_MENU);
             tap(530, 150);
         }},
    };
    for (const Shot& shot : shots) {
        shot.play();
        checkNotice(shot.name);
        stepSeconds(Notice::kSeconds);
    }
    // A tick past a full team.
    for (int i = 0; i < 3; ++i) addMember(Human::TYPE_SON, 20 + i)->SetJob("JOB_ENTERTAINER");
    scenes::ToProjectMemberList(ProjectKinds::PT_IDOL, SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    for (int row = 0; row < 3; ++row) tap(320, 825 - 70 * row);
    checkNotice("team-full");
    stepSeconds(Notice::kSeconds);

    // Places out of reach stay readable: their dark texts keep 4.5:1 on their cards.
    gold(0);
    goTo(SceneManager::SCENE_HUNTING);
    stepFrames(1);
    int checked = 0;
    for (BaseListPanel* place : allShown<BaseListPanel>()) {
        if (place->IsEnabled()) continue;
        for (engine::Label* label : allBelow<engine::Label>(place)) {
            if (label->getColor() != engine::Color3B(0, 0, 0)) continue;  // the light price tags on dark
            const engine::Rect box = worldBox(label);
            if (box.minY() < 100 || box.maxY() > 860) continue;  // scrolled out of the list's window
            SCOPED_TRACE(label->getString());
            const auto pixel = [this](float x, float y) { return pixelAt(x, y); };
            EXPECT_GE(looktest::InkContrast(pixel, box), looktest::kReadableContrast);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    tap(160, 735);
    checkNotice("place-out-of-reach");
    stepSeconds(Notice::kSeconds);

    // No BUY button the gold does not reach: the missing amount stands in its place.
    gold(10);
    goTo(SceneManager::SCENE_WASTE);
    stepFrames(1);
    for (const std::string& fault : looktest::LayoutFaults(shownScene())) ADD_FAILURE() << fault;
    screenshot("shots/notices/" + std::string(GetParam().code) + "-luxury-short.png");
}

TEST_P(NoticeLookTest, WordsBesideTheIconsAndTheSettings) {
    // The longest home and car names (Korean and Japanese at these levels).
    for (int i = 0; i < 5; ++i) game()->IncreaseHomeLevel();
    for (int i = 0; i < 7; ++i) game()->IncreaseCarLevel();
    addMember(Human::TYPE_MAID, 30);
    goTo(SceneManager::SCENE_MAIN_MENU);
    tap(320, 650);  // the status help
    stepFrames(1);
    check("help-legend", shown<MainHelp>());

    addMember(Human::TYPE_WIFE, 30);
    FamilyList::SetView(FamilyList::FILTER_WIFE, 1);
    goTo(SceneManager::SCENE_FAMILY_LIST);
    check("family-filter", shownScene());

    Human* wife = addMember(Human::TYPE_WIFE, 24);
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_TUTORIAL, wife, SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    check("tutorial-auto-shot", shownScene());
}

TEST_P(NoticeLookTest, TheBackKeyOnTheMainScreen) {
    goTo(SceneManager::SCENE_MAIN_MENU);
    backKey();
    checkNotice("back-again");
}

INSTANTIATE_TEST_SUITE_P(Languages, NoticeLookTest, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
