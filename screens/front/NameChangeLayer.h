#pragma once
// A one-line name entry: a text field with an EDIT button that opens the
// keyboard and an OK button that closes it, a blinking field and a cursor
// while editing, and a small animation for every chunk typed or deleted.
// Text wider than the width limit is squeezed to it (and stored in full); the
// field takes no more than the bytes a save keeps of a name.
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/TextField.h"

namespace engine {
class Action;
class Label;
class MenuItemSprite;
}  // namespace engine

class NameChangeLayer : public engine::Layer, public engine::TextFieldDelegate {
public:
    static constexpr int kDefaultWidthMax = 240;

    static NameChangeLayer* create();

    void setString(const char* text);
    std::string getString() const;
    // With false the EDIT button is greyed out and the field cannot be edited.
    void setEnable(bool enabled);
    void SetWidthMax(int width) { widthMax_ = width; }
    int GetWidthMax() const { return widthMax_; }

    void Edit(engine::Ref* sender);
    void EditOK(engine::Ref* sender);

    bool onTextFieldAttachWithIME(engine::TextField* field);
    bool onTextFieldDetachWithIME(engine::TextField* field);
    bool onTextFieldInsertText(engine::TextField* field, const std::string& text);
    bool onTextFieldDeleteBackward(engine::TextField* field, const std::string& text);

    void update(float dt) override;

    bool IsEditing() const { return editing_; }
    engine::TextField* GetTextField() const { return field_; }
    engine::Label* GetCursor() const { return cursor_; }

protected:
    NameChangeLayer() = default;
    ~NameChangeLayer() override;
    bool setUp();

private:
    // The engine's delegate hooks; each goes to the call-back above.
    void onAttach(engine::TextField* field) override { onTextFieldAttachWithIME(field); }
    void onDetach(engine::TextField* field) override { onTextFieldDetachWithIME(field); }
    bool onInsertText(engine::TextField* field, const std::string& text) override {
        return !onTextFieldInsertText(field, text);
    }
    bool onDeleteBackward(engine::TextField* field, const std::string& text) override {
        return !onTextFieldDeleteBackward(field, text);
    }

    void Squeeze();
    void ShowBlankNameMessage();
    // The typed chunk flies into the field from above, 8 times its size.
    void FlyIn(engine::TextField* field, const std::string& text);

    engine::RefPtr<engine::Action> blink_;
    engine::Label* cursor_ = nullptr;               // child
    engine::MenuItemSprite* editButton_ = nullptr;  // in the menu
    engine::MenuItemSprite* okButton_ = nullptr;    // in the menu
    engine::TextField* field_ = nullptr;            // child
    bool editing_ = false;
    std::string kept_;  // the name before this edit, put back when the edit leaves it blank
    int widthMax_ = kDefaultWidthMax;
};
