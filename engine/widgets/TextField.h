#pragma once
// A one-line text input. While attached it receives the platform's text
// input, delete and enter keys; the placeholder shows, greyed, while the text
// is empty. Only one field is attached at a time.
#include <string>

#include "engine/scene/Label.h"

namespace engine {

class TextField;

// Every call-back that returns bool may veto: return true to REFUSE the
// insertion or deletion, false to let it happen.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual void onAttach(TextField*) {}
    virtual void onDetach(TextField*) {}
    // `text` may be "\n" (the enter key): allowed, it ends editing.
    virtual bool onInsertText(TextField*, const std::string& text) {
        (void)text;
        return false;
    }
    // `deletedUtf8Char` is the whole last character.
    virtual bool onDeleteBackward(TextField*, const std::string& deletedUtf8Char) {
        (void)deletedUtf8Char;
        return false;
    }
};

class TextField : public Label {
public:
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    ~TextField() override;

    // The delegate is not owned; clear it before it dies if it may outlive the field.
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setPlaceholder(const std::string& text);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setColor(Color3B color) override;
    void setPlaceholderColor(Color3B color);

    // Opens the keyboard (SDL text input) and makes this field the receiver.
    // Attaching an attached field does nothing.
    bool attachWithIME();
    void detachWithIME();
    bool isAttached() const { return attached() == this; }
    static TextField* attached();

    // What the platform feeds in (through engine::input).
    void insertText(const std::string& utf8);
    void deleteBackward();

    void onExit() override;

protected:
    TextField(const std::string& placeholder, const TextStyle& style);

private:
    void refresh();
    std::string text_;
    std::string placeholder_;
    Color3B textColor_;
    Color3B placeholderColor_{127, 127, 127};
    TextFieldDelegate* delegate_ = nullptr;
};

}  // namespace engine
