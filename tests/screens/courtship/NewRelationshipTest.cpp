// The announcement of a person: the pop-up over a screen and the full screen
// (scene 7) that the wedding, the hiring and the projects end with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "model/GameData.h"
#include "screens/courtship/NewRelationship.h"
#include "screens/courtship/NewRelationshipLayer.h"
#include "tests/screens/courtship/CourtshipFixture.h"
#include "ui/HumanPanel.h"
#include "ui/SceneManager.h"

namespace {

// Listens for the pop-up's notification as a screen would, and gathers what it is sent in heard.
class NewRelationshipTest : public CourtshipFixture {
protected:
    void SetUp() override {
        CourtshipFixture::SetUp();
        startGame();
        // The callback holds this, so the observer must be removed before the test object goes
        // away.
        engine::NotificationCenter::instance().addObserver(
            this, NewRelationshipLayer::kNotification,
            [this](const std::string& object) { heard.push_back(object); });
    }
    void TearDown() override {
        // Removed before the base class tears down, so nothing sent while the screens are taken
        // apart reaches this test.
        engine::NotificationCenter::instance().removeObserver(this, NewRelationshipLayer::kNotification);
        CourtshipFixture::TearDown();
    }
    std::vector<std::string> heard;
};

TEST_F(NewRelationshipTest, ThePopUpShowsTheCardAndLineAndReportsATouchThatEndsOnIt) {
    Human* woman = addGirlfriend(22, "Mina");
    engine::Scene* scene = engine::Scene::create();
    // The third argument asks for the backdrop that is looked up below. The pop-up stands in a
    // bare scene, so no screen reacts to its notification.
    NewRelationshipLayer* popUp = NewRelationshipLayer::create(woman, " is your new girlfriend!", true);
    ASSERT_NE(popUp, nullptr);
    scene->addChild(popUp);
    runScene(scene);

    auto* panel = dynamic_cast<HumanPanel*>(popUp->getChildByTag(NewRelationshipLayer::TAG_PANEL));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetHuman(), woman);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(320, 580));
    engine::Node* line = popUp->getChildByTag(NewRelationshipLayer::TAG_TEXT);
    EXPECT_EQ(labelText(line), woman->GetName() + " is your new girlfriend!");
    EXPECT_EQ(line->getPosition(), engine::Vec2(320, 200));
    ASSERT_NE(popUp->getChildByTag(NewRelationshipLayer::TAG_BACKDROP), nullptr);
    // The backdrop darkens the empty corner by half.
    const engine::Color4B corner = pixelAt(5, 955);
    EXPECT_LT(corner.r, 140);

    // The touch is far from the card at (320, 580), so the pop-up takes touches beyond its card.
    // Pressing sends nothing; lifting sends "Touch" once.
    touchDown(0, 30, 30);
    EXPECT_TRUE(heard.empty()) << "only a touch that ends counts";
    touchUp(0, 30, 30);
    EXPECT_EQ(heard, std::vector<std::string>{"Touch"});
}

TEST_F(NewRelationshipTest, WithoutAPersonThereIsNoPopUpAndNoScreen) {
    EXPECT_EQ(NewRelationshipLayer::create(nullptr, "x", true), nullptr);
    EXPECT_EQ(
        SceneManager::getInstance()->GetNextScene(SceneManager::SCENE_NEW_RELATIONSHIP, nullptr,
                                                  const_cast<char*>("x"), SceneManager::REPLACE_NONE, 0),
        nullptr);
    // The missing person also shows up in the log, where a failed scene is reported.
    EXPECT_GT(log.count("Scene create Failed!"), 0);
}

TEST_F(NewRelationshipTest, TheScreenTakesTheTextAsTheSecondPointerAndOnlyOkLeaves) {
    Human* woman = addGirlfriend(24, "Yuna");
    stubScene(SceneManager::SCENE_MAIN_MENU);
    // A std::string gives the writable buffer that the untyped pointer parameter needs.
    std::string message = " married you!";
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_NEW_RELATIONSHIP, woman,
                                           static_cast<void*>(&message[0]), SceneManager::REPLACE_NONE, 0);
    // Overwritten before a frame has run, so a screen that had kept only the pointer could not
    // show the expected line below.
    message = "changed afterwards";  // the screen keeps its own copy of the line
    stepFrames(1);
    ASSERT_NE(shown<NewRelationship>(), nullptr);
    EXPECT_TRUE(hasLabel(woman->GetName() + " married you!"));
    EXPECT_NE(shown<NewRelationshipLayer>(), nullptr);
    // The full screen uses the same layer as the pop-up, but without the backdrop.
    EXPECT_EQ(shown<NewRelationshipLayer>()->getChildByTag(NewRelationshipLayer::TAG_BACKDROP), nullptr);

    tap(320, 580);  // on the card: heard by nobody here
    // Two frames give a wrongly requested change time to appear before the count of 0 is checked.
    stepFrames(2);
    EXPECT_EQ(requests(SceneManager::SCENE_MAIN_MENU), 0);
    ASSERT_NE(shown<NewRelationship>(), nullptr);

    EXPECT_TRUE(menuButtonShown(4));
    // Slot 4 holds OK, the button that leads on to the main menu.
    tapMenu(4);
    settle();
    EXPECT_EQ(requests(SceneManager::SCENE_MAIN_MENU), 1);
}

}  // namespace
