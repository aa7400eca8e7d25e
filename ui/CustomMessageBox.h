#pragma once
// The modal question box: a dimmed window with a one-line message and either
// an OK button or YES and NO. It reports under the caller's name: "POPUP" when
// it opens, then "CLOSE", "OK" or "CANCEL", and removes itself. While it is
// open everything tappable in the running scene is switched off; the answer
// puts every switch back exactly as it was.
#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "ui/SceneSwitchState.h"

class CustomMessageBox : public engine::LayerColor {
public:
    enum BoxType : int { BOX_OK = 0, BOX_YES_NO = 1 };

    // The name is kept as given (not copied): pass a string that outlives the box.
    static CustomMessageBox* create(BoxType type, const char* message, const char* name);
    // A YES/NO question over `screen` (z-order 1000): `onYes` runs after YES
    // once the screen's switches are back, so it may change the screen or
    // the scene; NO changes nothing. Null while `screen` already shows a box.
    static CustomMessageBox* Ask(engine::Node* screen, const std::string& message, const char* name,
                                 std::function<void()> onYes);
    // The box open over `screen`, if any.
    static CustomMessageBox* OpenOn(engine::Node* screen);

    // Runs with the answer after it is posted and the running scene is switched back on.
    void SetAnswerHandler(std::function<void(const std::string&)> handler) { handler_ = std::move(handler); }

    void OK(engine::Ref* sender);
    void Close(engine::Ref* sender);
    void Cancel(engine::Ref* sender);

    void setDisableWithRunningScene();
    void _setDisableWithRunningScene(engine::Node* node);
    void restoreDisable();

    const char* GetNotificationName() const { return name_; }
    bool IsAnswered() const { return answered_; }

    void onExit() override;
    // The back key answers like the box's own way out: NO, or OK.
    void keyBackClicked() override;

protected:
    CustomMessageBox();

private:
    bool init(BoxType type, const char* message, const char* name);
    void Answer(const char* answer);

    const char* name_ = "";
    BoxType type_ = BOX_OK;
    SceneSwitchState saved_;
    bool answered_ = false;
    std::function<void(const std::string&)> handler_;
};
