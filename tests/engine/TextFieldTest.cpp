/*
 * Text, delete and enter events go in through the input functions, and the tests compare the
 * field's string and the log of delegate calls with what those events should cause. Which field is
 * attached is shared state, read through TextField::attached(), and typing has an effect only
 * between an attach and the detach that ends it. The log keeps growing during a test, so a test
 * that cares only about later calls clears it first.
 */
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TextField.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace enginetest {
namespace {

// Logs each call as an entry with a trailing space, so one string comparison checks order,
// arguments and count together. Returning true refuses the change.
class Recorder : public TextFieldDelegate {
public:
    std::string calls;
    bool vetoInsert = false, vetoDelete = false;
    void onAttach(TextField*) override { calls += "attach "; }
    void onDetach(TextField*) override { calls += "detach "; }
    bool onInsertText(TextField*, const std::string& text) override {
        calls += "insert[" + (text == "\n" ? std::string("NL") : text) + "] ";
        return vetoInsert;
    }
    bool onDeleteBackward(TextField*, const std::string& deleted) override {
        calls += "delete[" + deleted + "] ";
        return vetoDelete;
    }
};

class TextFieldTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = Scene::create();
        director().runWithScene(scene_);
        field_ = TextField::create(" ", "", 32);
        field_->setDelegate(&delegate_);
        scene_->addChild(field_);
    }
    Scene* scene_ = nullptr;
    TextField* field_ = nullptr;
    // The field is given this object's address. TearDown resets the director before the fixture's
    // members are destroyed, so the recorder is still there while the scene is taken down.
    Recorder delegate_;
};

TEST_F(TextFieldTest, TypingGoesToTheAttachedFieldOnly) {
    // Typed before any attach, so the text is dropped rather than kept for later: neither the
    // string nor the log holds it.
    input::textInput("lost");
    EXPECT_EQ(field_->getString(), "");
    EXPECT_TRUE(field_->attachWithIME());
    EXPECT_TRUE(field_->attachWithIME());  // already attached: no second call-back
    input::textInput("Kim");
    input::textInput("한");
    EXPECT_EQ(field_->getString(), "Kim한");
    EXPECT_EQ(delegate_.calls, "attach insert[Kim] insert[한] ");
}

TEST_F(TextFieldTest, DeleteRemovesOneWholeCharacter) {
    field_->setString("a\xC3\xA9\xED\x95\x9C");  // a, é, 한
    field_->attachWithIME();
    delegate_.calls.clear();
    // The string shrinks from 6 bytes to 3, 1 and 0, as the characters take three, two and one;
    // the delegate is handed the whole character each time.
    input::deleteBackward();
    EXPECT_EQ(field_->getString(), "a\xC3\xA9");
    input::deleteBackward();
    input::deleteBackward();
    input::deleteBackward();  // empty: nothing to delete, nobody asked
    EXPECT_EQ(field_->getString(), "");
    EXPECT_EQ(delegate_.calls, "delete[\xED\x95\x9C] delete[\xC3\xA9] delete[a] ");
}

TEST_F(TextFieldTest, TheDelegateMayRefuseChanges) {
    field_->attachWithIME();
    delegate_.vetoInsert = true;
    input::textInput("no");
    EXPECT_EQ(field_->getString(), "");
    delegate_.vetoInsert = false;
    input::textInput("ok");
    delegate_.vetoDelete = true;
    // Refused, so the string stays "ok" instead of becoming "o".
    input::deleteBackward();
    EXPECT_EQ(field_->getString(), "ok");
}

TEST_F(TextFieldTest, EnterAndNewlinesEndEditing) {
    field_->attachWithIME();
    // Input is cut at the newline: "Lee" is inserted, the newline goes to the delegate as a call
    // of its own and then ends editing, and "rest" is discarded.
    input::textInput("Lee\nrest");
    EXPECT_EQ(field_->getString(), "Lee");
    EXPECT_FALSE(field_->isAttached());
    EXPECT_EQ(delegate_.calls, "attach insert[Lee] insert[NL] detach ");

    field_->attachWithIME();
    delegate_.calls.clear();
    input::enterKey();
    EXPECT_EQ(delegate_.calls, "insert[NL] detach ");
    EXPECT_EQ(TextField::attached(), nullptr);
}

TEST_F(TextFieldTest, OnlyOneFieldIsAttachedAndLeavingTheStageDetaches) {
    TextField* other = TextField::create("", "", 32);
    scene_->addChild(other);
    field_->attachWithIME();
    // The recorder listens to field_ alone, so its log shows the detach this forces and nothing of
    // the other field's attach.
    other->attachWithIME();
    EXPECT_EQ(TextField::attached(), other);
    EXPECT_EQ(delegate_.calls, "attach detach ");
    other->removeFromParent();
    EXPECT_EQ(TextField::attached(), nullptr);
    input::textInput("x");  // nobody to receive it
}

TEST_F(TextFieldTest, ThePlaceholderShowsGreyedWhileEmpty) {
    field_->setColor(Color3B(0, 0, 255));
    EXPECT_EQ(field_->getString(), "");
    // The colour just set is held back while the field is empty; getColor returns it once there is
    // text.
    EXPECT_NE(field_->getColor(), Color3B(0, 0, 255));
    field_->setString("Park");
    EXPECT_EQ(field_->getColor(), Color3B(0, 0, 255));
    EXPECT_GT(field_->getContentSize().width, 0);
}

}  // namespace
}  // namespace enginetest
