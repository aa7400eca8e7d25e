/*
 * Wraps the engine's text field in a small editor whose state follows the keyboard. EDIT and OK
 * merely open and close the keyboard; the attach and detach call-backs switch the buttons, the
 * blinking and the cursor, and keep or restore the old name. Inserted and deleted text passes
 * through call-backs that start the animations and hold the name to its byte limit. An update on
 * each frame fits the text to the width limit and moves the cursor to its end.
 */
#include "screens/front/NameChangeLayer.h"

#include <algorithm>
#include <cstdlib>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "model/Human.h"
#include "ui/CreateScreen.h"
#include "ui/CustomMessageBox.h"
#include "ui/NodeHelpers.h"

namespace {

constexpr int kFontSize = 32;
const char* const kBlankNameBox = "NAME_EMPTY";
const engine::Color3B kTypedColor(226, 121, 7);

engine::Size WindowSize() {
    return engine::Director::instance().winSize();
}

}  // namespace

NameChangeLayer* NameChangeLayer::create() {
    return CreateScreen(new NameChangeLayer(), &NameChangeLayer::setUp);
}

NameChangeLayer::~NameChangeLayer() {
    // The field is a counted child and is still there while this runs. Clearing the delegate keeps
    // it from calling into a layer that is being destroyed. It is null if setUp never got as far
    // as making it.
    if (field_) field_->setDelegate(nullptr);
}

bool NameChangeLayer::setUp() {
    GameState* state = GameState::getInstance();
    const int w = static_cast<int>(WindowSize().width);
    const int h = static_cast<int>(WindowSize().height);
    // Wide enough for a long name at a readable size.
    const int fieldX = w / 2 - 30;
    const int fieldY = h - 200;

    engine::FadeOut* out = engine::FadeOut::create(0.25f);
    engine::FadeIn* in = engine::FadeIn::create(0.25f);
    // One blink takes half a second. The layer holds its own reference, so the same action can be
    // started at each edit and stopped by its pointer after it.
    blink_.reset(engine::RepeatForever::create(engine::Sequence::create(out, in)));

    CreateSprite(this, SpriteDef(state->GetResource("TEXT_FIELD")).At(fieldX, fieldY));

    field_ = engine::TextField::create(" ", GetFontPath(), kFontSize);
    field_->setPosition(static_cast<float>(fieldX), static_cast<float>(fieldY));
    field_->setDelegate(this);
    addChild(field_, 1);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    const engine::Color3B black(0, 0, 0);
    const char* green = state->GetResource("GREEN_BUTTON");
    editButton_ = CreateTextMenuItem(menu, MenuItemDef(green)
                                               .Caption(state->GetSystemString("EDIT"))
                                               .At(w / 2 + 190, fieldY)
                                               .FontSize(26)
                                               .Color(black)
                                               .OnTap(this, &NameChangeLayer::Edit));
    if (editButton_) editButton_->setDisabledImage(CreateSprite(state->GetResource("GRAY_BUTTON")));
    const char* blue = state->GetResource("BLUE_BUTTON");
    // Sits exactly where EDIT does; at most one of the two is visible at a time.
    okButton_ = CreateTextMenuItem(menu, MenuItemDef(blue)
                                             .Caption(state->GetSystemString("OK"))
                                             .At(w / 2 + 190, fieldY)
                                             .FontSize(26)
                                             .Color(black)
                                             .OnTap(this, &NameChangeLayer::EditOK));
    if (okButton_) okButton_->setVisible(false);

    cursor_ = CreateLabel(this, LabelDef("|").At(fieldX, fieldY + 5).FontSize(kFontSize));
    if (cursor_) cursor_->setVisible(false);

    // Without this, update would not run, and neither the squeeze after typing nor the cursor
    // would keep up with the text.
    scheduleUpdate();
    return true;
}

void NameChangeLayer::setString(const char* text) {
    // A null text empties the field. The byte limit is not applied here, only to text that is
    // typed or pasted.
    field_->setString(text ? text : "");
    Squeeze();
}

std::string NameChangeLayer::getString() const {
    // Read in the middle of an edit, a blank field still gives the old name.
    const std::string name = Trim(field_->getString());
    // Outside an edit a blank field gives an empty string, since kept_ then belongs to an earlier
    // edit or to none.
    return name.empty() && editing_ ? kept_ : name;
}

void NameChangeLayer::ShowBlankNameMessage() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    const char* text = GameState::getInstance()->GetSystemString("NAME_EMPTY");
    if (CustomMessageBox* box = CustomMessageBox::create(CustomMessageBox::BOX_OK, text, kBlankNameBox)) {
        // In the running scene the box is not shifted by this layer's own position, such as the
        // -50 that NameChange gives it. The layer itself is the fallback when no scene is running.
        if (scene)
            scene->addChild(box, 100);
        else
            addChild(box, 100);
    }
}

void NameChangeLayer::setEnable(bool enabled) {
    if (editButton_) editButton_->setEnabled(enabled);
}

void NameChangeLayer::Edit(engine::Ref*) {
    // Changes no state here: editing_ is set in the attach call-back.
    field_->attachWithIME();
}

void NameChangeLayer::EditOK(engine::Ref*) {
    field_->detachWithIME();
}

bool NameChangeLayer::onTextFieldAttachWithIME(engine::TextField* field) {
    // A second attach during an edit must not replace kept_ with half-typed text or start the
    // blink again.
    if (!editing_) {
        kept_ = field->getString();
        field->runAction(blink_.get());
        if (cursor_) cursor_->setVisible(true);
        editing_ = true;
        if (editButton_) editButton_->setVisible(false);
        if (okButton_) okButton_->setVisible(true);
    }
    return true;
}

bool NameChangeLayer::onTextFieldDetachWithIME(engine::TextField* field) {
    if (editing_) {
        // A name is never blank: spaces around it go, and an empty one is
        // refused with a word to the player and the old name kept.
        const std::string name = Trim(field->getString());
        // "  Ann " becomes "Ann", while three spaces trim to nothing and bring kept_ back. The
        // message test below uses the trimmed copy, because by then the field holds the old name
        // again.
        field->setString(name.empty() ? kept_ : name);
        Squeeze();
        if (name.empty()) ShowBlankNameMessage();
        field->stopAction(blink_.get());
        // Stopping the blink leaves the field as faded as it was at that moment, so full opacity
        // is put back by hand.
        field->setOpacity(255);
        if (cursor_) cursor_->setVisible(false);
        editing_ = false;
        if (editButton_) editButton_->setVisible(true);
        if (okButton_) okButton_->setVisible(false);
    }
    return true;
}

// True lets the field insert the text itself, false stops it; the private onInsertText hook hands
// the engine the opposite value.
bool NameChangeLayer::onTextFieldInsertText(engine::TextField* field, const std::string& text) {
    Squeeze();
    // The enter key only ends editing; there is nothing to fly in.
    if (text == "\n") return true;
    // The field takes what a save keeps of a name and no more: a long paste
    // is cut here, at a character, before anything of it is drawn.
    const std::string& before = field->getString();
    // The min keeps the unsigned subtraction from wrapping when the field already holds more than
    // the limit; the room is then 0.
    const std::size_t room = Human::kNameMaxBytes - std::min(before.size(), Human::kNameMaxBytes);
    // Cut at a whole character: with 2 bytes of room, a 3-byte Korean syllable is dropped entirely
    // and kept is empty.
    const std::string kept = CutUtf8(text, room);
    if (kept.size() == text.size()) {
        FlyIn(field, text);
        return true;
    }
    // With room for 5 bytes, a paste of "abcdefg" leaves "abcde". It is stored here because
    // letting the field insert would add all seven. FlyIn goes first, as in the case above, so its
    // target is the end of the text before the insertion.
    if (!kept.empty()) {
        FlyIn(field, kept);
        field->setString(before + kept);
        Squeeze();
    }
    return false;  // the field already holds what it keeps
}

void NameChangeLayer::FlyIn(engine::TextField* field, const std::string& text) {
    const int h = static_cast<int>(WindowSize().height);
    engine::Label* label =
        CreateLabel(this, LabelDef(text.c_str()).At(0, 0).FontSize(kFontSize).Color(kTypedColor));
    if (!label) return;
    // The field is centred on its position, so half its width further right is the end of the
    // text. In an empty field the chunk lands in the centre.
    float x = field->getPositionX();
    if (!field->getString().empty()) x += field->getContentSize().width / 2;
    label->setPosition(x, static_cast<float>(h) - 2 * label->getContentSize().height);
    label->setScale(8);
    // Falling, shrinking and fading run together for half a second, then the label removes itself
    // so that typed chunks do not pile up as children.
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.5f, engine::Vec2(x, field->getPositionY())),
                              engine::ScaleTo::create(0.5f, 1.0f), engine::FadeOut::create(0.5f)),
        engine::RemoveSelf::create()));
}

bool NameChangeLayer::onTextFieldDeleteBackward(engine::TextField* field, const std::string& text) {
    Squeeze();
    const engine::Size win = WindowSize();
    engine::Label* label = CreateLabel(this, LabelDef(text.c_str()).At(0, 0).FontSize(kFontSize));
    // The animation is optional: true is returned either way, so the field still deletes the
    // character.
    if (!label) return true;
    // Lines up the right edges of label and field. With a field 200 wide and a label 20 wide, the
    // label's centre is 90 right of the field's, covering 80 to 100, where the deleted text stood.
    label->setPosition(
        field->getPositionX() + (field->getContentSize().width - label->getContentSize().width) / 2,
        field->getPositionY());
    // lrand48 stays below 2^31, so the quotient runs from 0 to about 0.5 and f from 0.5 to about
    // 1: the chunk flies to a random height in the upper half, past the left edge.
    const float f = 0.5f + static_cast<float>(static_cast<double>(lrand48()) / 4294967296.0);
    const float turn = (lrand48() % 2 == 1) ? 360.0f : -360.0f;
    // Five turns of 0.2 seconds last as long as the one-second move and fade.
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(1.0f, engine::Vec2(-win.width / 4, win.height * f)),
                              engine::Repeat::create(engine::RotateBy::create(0.2f, turn), 5),
                              engine::FadeOut::create(1.0f)),
        engine::RemoveSelf::create()));
    return true;
}

void NameChangeLayer::Squeeze() {
    const float width = field_->getContentSize().width;
    const float limit = static_cast<float>(widthMax_);
    // The content size does not change with the scale, so repeated calls give the same result.
    // With the limit at 240, a text 300 wide is scaled to 0.8 and one 200 wide goes back to 1. The
    // test for width > 0 avoids dividing by zero when the limit is 0.
    field_->setScaleX(width >= limit && width > 0 ? limit / width : 1.0f);
}

void NameChangeLayer::update(float dt) {
    engine::Layer::update(dt);
    // The field changes after its call-backs have run: squeeze what is shown now.
    Squeeze();
    // Uses the squeezed width: 300 at scale 0.8 puts the cursor 120 right of the field's centre.
    if (editing_ && cursor_)
        cursor_->setPositionX(field_->getPositionX() +
                              field_->getContentSize().width * field_->getScaleX() / 2);
}
