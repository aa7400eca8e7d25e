/*
 * Shows a modal question, switches the running scene off while it waits, and turns a button or the
 * back key into one answer string. Each button and the back key end in Answer, which posts the
 * string, restores the switches, runs the handler and removes the box, in that order. A box that
 * leaves its scene unanswered restores the switches in onExit instead. answered_ ties these paths
 * together: it lets only the first answer count and prevents a second restore.
 */
#include "ui/CustomMessageBox.h"
#include "ui/CreateScreen.h"

#include "app/GameState.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "ui/NodeHelpers.h"

namespace {

constexpr int kMessageWidth = 520;  // inside the frame of the box picture

engine::Size WindowSize() {
    return engine::Director::instance().winSize();
}

}  // namespace

CustomMessageBox::CustomMessageBox() : engine::LayerColor(engine::Color4B(0, 0, 0, 0), WindowSize()) {}

CustomMessageBox* CustomMessageBox::create(BoxType type, const char* message, const char* name) {
    return CreateScreen(new CustomMessageBox(), &CustomMessageBox::init, type, message, name);
}

CustomMessageBox* CustomMessageBox::OpenOn(engine::Node* screen) {
    if (!screen) return nullptr;
    // Looks at direct children only. An answered box no longer counts, so an answer handler can
    // ask the next question although the old box is removed only after it returns.
    for (engine::Node* child : screen->getChildren())
        if (auto* box = dynamic_cast<CustomMessageBox*>(child); box && !box->IsAnswered()) return box;
    return nullptr;
}

CustomMessageBox* CustomMessageBox::Ask(engine::Node* screen, const std::string& message, const char* name,
                                        std::function<void()> onYes) {
    // When the question is refused here, onYes is dropped without being run.
    if (!screen || OpenOn(screen)) return nullptr;
    CustomMessageBox* box = create(BOX_YES_NO, message.c_str(), name);
    if (!box) return nullptr;
    // YES arrives as "OK"; "CANCEL" falls through and leaves onYes uncalled.
    box->SetAnswerHandler([onYes = std::move(onYes)](const std::string& answer) {
        if (answer == "OK" && onYes) onYes();
    });
    box->setPosition(0, 0);
    // create has already switched the running scene off. The box joins the screen only now, so its
    // own buttons were not in the tree that was disabled.
    screen->addChild(box, 1000);
    return box;
}

bool CustomMessageBox::init(BoxType type, const char* message, const char* name) {
    // A null name is replaced, so the notification centre is not handed a null pointer, here or in
    // Answer.
    name_ = name ? name : "";
    type_ = type;
    setKeypadEnabled(true);
    // Observers of "POPUP" run while the scene's switches are still on; the next call turns them
    // off.
    engine::NotificationCenter::instance().postNotification(name_, "POPUP");
    setDisableWithRunningScene();

    GameState* state = GameState::getInstance();
    const int w = static_cast<int>(WindowSize().width);
    const int h = static_cast<int>(WindowSize().height);
    // Alpha 128 of 255 darkens the screen by about half. Without this layer the box still opens,
    // just undimmed.
    if (engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128))) {
        dim->setAnchorPoint(engine::Vec2(0, 0));
        dim->setPosition(0, 0);
        addChild(dim);
    }
    CreateSprite(this, SpriteDef(state->GetResource("MESSAGE_BOX")).At(w / 2, h / 2));

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    const engine::Color3B white(255, 255, 255);
    const char* ok = state->GetResource("OK_BUTTON");
    if (type == BOX_OK) {
        CreateTextMenuItem(menu, MenuItemDef(ok)
                                     .Caption(state->GetSystemString("OK"))
                                     .At(w / 2, h / 2 - 60)
                                     .FontSize(28)
                                     .Color(white)
                                     .OnTap(this, &CustomMessageBox::Close));
    } else if (type == BOX_YES_NO) {
        const char* cancel = state->GetResource("CANCEL_BUTTON");
        CreateTextMenuItem(menu, MenuItemDef(ok)
                                     .Caption(state->GetSystemString("YES"))
                                     .At(w / 2 - 100, h / 2 - 60)
                                     .FontSize(28)
                                     .Color(white)
                                     .OnTap(this, &CustomMessageBox::OK));
        CreateTextMenuItem(menu, MenuItemDef(cancel)
                                     .Caption(state->GetSystemString("NO"))
                                     .At(w / 2 + 100, h / 2 - 60)
                                     .FontSize(28)
                                     .Color(white)
                                     .OnTap(this, &CustomMessageBox::Cancel));
    }
    // Lines are centred and the message never leaves the box's frame.
    if (engine::Label* label =
            CreateLabel(this, LabelDef(message).At(w / 2, h / 2 + 60).Color(engine::Color3B(0, 0, 0)))) {
        label->setHorizontalAlignment(engine::TextAlign::Center);
        // A line too long for the box wraps at its width rather than
        // shrinking past reading.
        if (label->getContentSize().width > kMessageWidth)
            label->setDimensions(engine::Size(static_cast<float>(kMessageWidth), 0));
        FitLabel(label, kMessageWidth);
    }
    return true;
}

void CustomMessageBox::setDisableWithRunningScene() {
    _setDisableWithRunningScene(engine::Director::instance().runningScene());
}

void CustomMessageBox::_setDisableWithRunningScene(engine::Node* node) {
    saved_.DisableTree(node);
}

void CustomMessageBox::restoreDisable() {
    saved_.Restore();
}

void CustomMessageBox::onExit() {
    // Leaving with its screen (a scene change while the box is open): the
    // saved states hold the screen, which holds the box; let both go.
    if (!answered_) saved_.Restore();
    engine::LayerColor::onExit();
}

// The flag is set before anything else runs, so an observer or handler that triggers another
// answer gets no further than the first line. Observers are told while the scene is still switched
// off; the handler runs once it is back on.
void CustomMessageBox::Answer(const char* answer) {
    if (answered_) return;
    answered_ = true;
    engine::RefPtr<engine::Node> keep(this);  // observers may drop the screen under the box
    engine::NotificationCenter::instance().postNotification(name_, answer);
    restoreDisable();
    // Taken first: the handler may free the screen's state the lambda holds on to.
    std::function<void(const std::string&)> handler;
    handler.swap(handler_);
    if (handler) handler(answer);
    // Comes last, and by now answered_ is set, so the onExit this may trigger does not restore the
    // switches again.
    removeFromParent(true);
}

// Once answered, the key is left unconsumed for others. Until then it gives "CANCEL" for a YES/NO
// box and "CLOSE" for an OK box; the null sender is fine because the three tap handlers ignore it.
void CustomMessageBox::keyBackClicked() {
    if (answered_) return;
    // The screens below must not also take this press as their own back.
    engine::Director::instance().consumeBackKey();
    if (type_ == BOX_YES_NO)
        Cancel(nullptr);
    else
        Close(nullptr);
}

// Tied to the YES button. The single button of a BOX_OK box goes to Close, so observers of such a
// box must wait for "CLOSE", not "OK".
void CustomMessageBox::OK(engine::Ref*) {
    Answer("OK");
}

void CustomMessageBox::Close(engine::Ref*) {
    Answer("CLOSE");
}

void CustomMessageBox::Cancel(engine::Ref*) {
    Answer("CANCEL");
}
