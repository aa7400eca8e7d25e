// The name-entry widget and the renaming screen.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TextField.h"
#include "model/Human.h"
#include "screens/front/NameChange.h"
#include "screens/front/NameChangeLayer.h"
#include "tests/screens/FrontFixture.h"
#include "ui/SceneManager.h"

namespace {

// The widget tests put a bare NameChangeLayer in a scene of its own and call Edit and EditOK
// directly; the renaming test goes through SceneManager and taps the real buttons.
class NameEntryTest : public FrontFixture {
protected:
    // Starts a new game and runs a new scene, so a test may call it again for a fresh widget, as
    // the paste cases do. The name is set before the scene runs and counts as the old name, not as
    // typed text.
    NameChangeLayer* showWidget(const char* name) {
        startGame();
        NameChangeLayer* widget = NameChangeLayer::create();
        widget->setString(name);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(widget);
        runScene(scene);
        return widget;
    }
    // The content size is the text's width before scaling, so the scale has to be multiplied in:
    // 480 wide at scale 0.5 is shown 240 wide.
    static float shownWidth(engine::TextField* field) {
        return field->getContentSize().width * field->getScaleX();
    }
    // The flying chunks of typed or deleted text (children of the widget other than the cursor).
    static int flyingLabels(NameChangeLayer* widget) {
        int n = 0;
        for (engine::Node* child : widget->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            // The cursor is told apart by identity and the text field by type; each label that is
            // left adds 1.
            n += label && label != widget->GetCursor() && !dynamic_cast<engine::TextField*>(child);
        }
        return n;
    }
};

TEST_F(NameEntryTest, ALongNameIsShownSqueezedAndKeptWhole) {
    NameChangeLayer* widget = showWidget("Al");
    engine::TextField* field = widget->GetTextField();
    EXPECT_FLOAT_EQ(field->getScaleX(), 1.0f);
    widget->Edit(nullptr);
    typeText("exander Maximilian Bartholomew");
    stepFrames(1);
    EXPECT_EQ(widget->getString(), "Alexander Maximilian Bartholomew");
    // The unscaled width must pass 240, or the squeeze checked next would prove nothing.
    ASSERT_GT(field->getContentSize().width, 240.0f);
    EXPECT_NEAR(shownWidth(field), 240.0f, 0.01f);
    // The cursor stands just after the text.
    EXPECT_NEAR(widget->GetCursor()->getPositionX(), field->getPositionX() + 120.0f, 0.01f);

    // The full name has 32 letters and spaces, so 26 deletions leave the six of "Alexan", short
    // enough to go back to full scale.
    for (int i = 0; i < 26; ++i) backspace();
    stepFrames(1);
    EXPECT_EQ(widget->getString(), "Alexan");
    EXPECT_FLOAT_EQ(field->getScaleX(), 1.0f);
}

TEST_F(NameEntryTest, EditAndOkSwitchOnceAndTheChunksFlyAway) {
    NameChangeLayer* widget = showWidget("Tom");
    engine::TextField* field = widget->GetTextField();
    widget->EditOK(nullptr);  // not editing: nothing happens
    EXPECT_FALSE(widget->IsEditing());
    EXPECT_FALSE(widget->GetCursor()->isVisible());

    widget->Edit(nullptr);
    stepFrames(10);
    widget->Edit(nullptr);  // a second EDIT does not restart the blink
    EXPECT_TRUE(widget->IsEditing());
    EXPECT_TRUE(widget->GetCursor()->isVisible());
    EXPECT_EQ(field->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(log.contains("runAction: the action is already running; run a clone() instead"));

    typeText("my");
    backspace();
    // One chunk for "my", typed in one go, and one for the deleted "y".
    EXPECT_EQ(flyingLabels(widget), 2);
    stepSeconds(1.1f);
    EXPECT_EQ(flyingLabels(widget), 0) << "every chunk removes itself";

    widget->EditOK(nullptr);
    EXPECT_FALSE(widget->IsEditing());
    EXPECT_EQ(field->getNumberOfRunningActions(), 0u);
    // The blink changes the field's opacity, so stopping it midway has to bring back full opacity,
    // or the name would stay dim.
    EXPECT_EQ(field->getOpacity(), 255);
    EXPECT_FALSE(widget->GetCursor()->isVisible());
    EXPECT_EQ(widget->getString(), "Tomm");

    widget->Edit(nullptr);  // editing again blinks again
    stepSeconds(0.12f);
    EXPECT_EQ(field->getNumberOfRunningActions(), 1u);
    EXPECT_LT(field->getOpacity(), 200);
}

// A paste takes what a save keeps of a name, cut at a character, and only
// that flies in: 2 MB once stalled the game for minutes and ate gigabytes.
TEST_F(NameEntryTest, ALongPasteIsCutToWhatANameKeeps) {
    // Each syllable takes three bytes in UTF-8, so the loop stops at 2097153 bytes, the first
    // multiple of three at or past 2 MB.
    std::string hangul;
    while (hangul.size() < (2u << 20)) hangul += "\xEA\xB9\x80";
    struct Case {
        const char* what;
        std::string paste;
        std::string kept;  // after "Al"
    };
    // A name keeps 64 bytes and "Al" uses two, leaving 62. That holds 62 letters but just 20 whole
    // Hangul syllables, 60 bytes, because a 21st would end at byte 65.
    const Case cases[] = {
        {"2 MB of letters", std::string(2u << 20, 'a'), std::string(62, 'a')},
        {"2 MB of Hangul, cut between characters", hangul, hangul.substr(0, 60)},
        {"a paste that just fits", std::string(62, 'b'), std::string(62, 'b')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NameChangeLayer* widget = showWidget("Al");
        widget->Edit(nullptr);
        const auto start = std::chrono::steady_clock::now();
        typeText(c.paste);
        stepFrames(2);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        EXPECT_EQ(widget->getString(), "Al" + c.kept);
        ASSERT_EQ(flyingLabels(widget), 1);
        for (engine::Node* child : widget->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label != widget->GetCursor() && !dynamic_cast<engine::TextField*>(child)) {
                EXPECT_EQ(label->getString(), c.kept);
            }
        }
        // No bytes are left after the letters and two after the Hangul, too few for a syllable of
        // three.
        typeText("\xEA\xB9\x80");  // a field without room for it takes nothing, and nothing flies
        EXPECT_EQ(widget->getString(), "Al" + c.kept);
        EXPECT_EQ(flyingLabels(widget), 1);
        widget->EditOK(nullptr);
        EXPECT_EQ(widget->getString(), "Al" + c.kept);
    }
}

TEST_F(NameEntryTest, ABlankNameIsRefusedWithAMessageAndTheOldNameKept) {
    NameChangeLayer* widget = showWidget("Tom");
    widget->Edit(nullptr);
    for (int i = 0; i < 3; ++i) backspace();
    typeText("   ");
    widget->EditOK(nullptr);
    EXPECT_EQ(widget->getString(), "Tom");
    EXPECT_NE(findLabelWithText(text("NAME_EMPTY")), nullptr) << "the player is told why";

    widget->Edit(nullptr);
    typeText("  ");
    widget->EditOK(nullptr);
    EXPECT_EQ(widget->getString(), "Tom") << "spaces around a name are dropped";
}

TEST_F(NameEntryTest, RenamingEditsTheFirstNameOnlyAndStoresItOnBack) {
    // Back leads to this scene; the stub stands in for it and records the data it is opened with,
    // which the last lines compare with the son.
    stubScene(SceneManager::SCENE_FAMILY_DETAIL);
    startGame();
    Human* son = addMember(Human::TYPE_SON, 12);
    son->SetFirstName("Jun");
    son->SetLastName("Kim");
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_NAME_CHANGE, son, SceneManager::REPLACE_NONE,
                                           0);
    stepFrames(1);
    ASSERT_NE(shown<NameChange>(), nullptr);

    tap(510, 760);  // the last name's EDIT: greyed out
    EXPECT_EQ(engine::TextField::attached(), nullptr);
    tap(510, 710);  // the first name's EDIT
    ASSERT_NE(engine::TextField::attached(), nullptr);
    // Two more deletions than "Jun" has letters, so deleting in an empty field is covered too.
    for (int i = 0; i < 5; ++i) backspace();
    // No OK is tapped first: Back itself has to end the edit and apply the rule for blank names.
    tap(66, 50);  // Back
    stepFrames(1);
    EXPECT_EQ(son->GetFirstName(), "Jun") << "an emptied name keeps the old one";
    EXPECT_EQ(son->GetLastName(), "Kim");
    ASSERT_EQ(stubbed().size(), 1u);
    EXPECT_EQ(stubbed()[0].first, son);
}

}  // namespace
