// The demo application through the fixture, as a player would use it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "platform/demo/DemoApp.h"
#include "platform/demo/DemoScenes.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace platform::demo;

// Starts the demo before each test. A failed launch is a fatal assertion in SetUp, so googletest
// skips the test body instead of running it without a scene.
class DemoAppTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(launch(std::make_unique<DemoApp>()));
    }
};

TEST_F(DemoAppTest, ButtonFadesToTheSecondSceneAndBackKeyReturns) {
    ASSERT_NE(findByTag(kTagTitle), nullptr);
    EXPECT_EQ(labelText(findByTag(kTagTitle)), "Brenvale engine demo");
    EXPECT_TRUE(std::filesystem::is_regular_file(writablePath() + "demo_tile.png"));

    tap(kButtonX, kButtonY);
    stepFrames(2);
    // During the change the running scene is the fade itself, which is why its type is tested. Two
    // frames after the tap it must still be there, and half a second later it must have given way
    // to the second scene.
    EXPECT_NE(dynamic_cast<engine::TransitionFade*>(engine::Director::instance().runningScene()), nullptr)
        << "the change fades";
    stepSeconds(0.5f);
    EXPECT_EQ(dynamic_cast<engine::TransitionFade*>(engine::Director::instance().runningScene()), nullptr);
    EXPECT_NE(findLabelWithText("Second scene"), nullptr);
    EXPECT_EQ(findByTag(kTagTitle), nullptr);

    backKey();
    stepSeconds(0.6f);
    EXPECT_NE(findByTag(kTagTitle), nullptr);
    // Back on the second scene returns to the first without asking to quit; the next press, made
    // on the first scene, does ask.
    EXPECT_FALSE(runner().quitRequested());

    backKey();  // on the first scene the back key quits, as on a phone
    stepFrames(1);
    EXPECT_TRUE(runner().quitRequested());
}

TEST_F(DemoAppTest, TagLookupsSearchTheWholeTree) {
    EXPECT_NE(findByTag(kTagNextButton), nullptr) << "the button sits inside the menu";
    EXPECT_EQ(findAllByTag(kTagNextButton).size(), 1u);
    EXPECT_GE(findAllByTag(-1).size(), 3u);
    EXPECT_EQ(labelText(findByTag(kTagMenu)), "");
    // A null node reads as empty text, so the result of a failed lookup can be passed straight in.
    EXPECT_EQ(labelText(nullptr), "");
    EXPECT_EQ(findLabelWithText("no such text"), nullptr);
}

}  // namespace
