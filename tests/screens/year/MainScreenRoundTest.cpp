// The year-end between the game's real screens: the main screen's end-of-year
// button leads to it, and it leads back to the main screen (which saves) or,
// after the head's death, to the title screen without saving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/scene/Scene.h"
#include "model/GameData.h"
#include "screens/SceneTable.h"
#include "screens/front/Title.h"
#include "screens/home/MainMenu.h"
#include "tests/screens/year/YearFixture.h"
#include "ui/SceneManager.h"

class YearMainScreenTest : public YearFixture {
protected:
    void SetUp() override {
        YearFixture::SetUp();
        InstallSceneTable();  // the real main and title screens
    }

    template <class T>
    T* shownLayer() const {
        engine::Scene* scene = shownScene();
        for (engine::Node* child : scene ? scene->getChildren() : std::vector<engine::Node*>())
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        return nullptr;
    }

    std::string slotSummary() const {
        std::string text;
        GameData::LoadInfo(text);
        return text;
    }

    void endYearFromTheMainScreen() {
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_MAIN_MENU, nullptr,
                                               SceneManager::REPLACE_NONE, 0);
        stepFrames(2);
        ASSERT_NE(shownLayer<MainMenu>(), nullptr);
        tap(320, 50);  // the end-of-year button
        stepSeconds(0.8f);
        ASSERT_NE(year(), nullptr);
    }
};

TEST_F(YearMainScreenTest, TwoYearsRoundTheMainScreenAreSaved) {
    Human* head = startGame(31);
    head->SetLastName("Marlow");
    for (int expected : {32, 33}) {
        endYearFromTheMainScreen();
        finishYear();
        ASSERT_NE(shownLayer<MainMenu>(), nullptr);
        EXPECT_EQ(head->GetAge(), expected);
        EXPECT_EQ(slotSummary(), "Tom Marlow(" + std::to_string(expected) + ")");
    }
}

TEST_F(YearMainScreenTest, TheHeadsDeathLeavesTheSlotAsItWas) {
    Human* head = startGame(31);
    head->SetLastName("Marlow");
    head->SetLife(2);
    endYearFromTheMainScreen();
    const std::string before = slotSummary();
    EXPECT_EQ(before, "Tom Marlow(31)");
    finishYear();
    EXPECT_NE(shownLayer<Title>(), nullptr);
    EXPECT_EQ(slotSummary(), before);
}
