/*
 * Edits a line of text in whichever field is attached, showing the placeholder when the text is
 * empty. g_attached is shared by all fields, so attaching one detaches the former. The text, the
 * placeholder and their two colours are the source; refresh() derives what the Label shows from
 * them and must follow a change to any. Typed input is offered to the delegate first, whereas
 * setString does not ask it.
 */
#include "engine/widgets/TextField.h"

#include <SDL.h>

namespace engine {
namespace {
TextField* g_attached = nullptr;

void setKeyboard(bool on) {
    // Without video (headless tests) there is no keyboard to open.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Byte length of the last whole UTF-8 character (continuation bytes are 10xxxxxx).
std::size_t lastCharLength(const std::string& s) {
    // Steps back over continuation bytes to the lead byte. For "aé" (61 C3 A9) it passes A9, stops
    // at C3 with i = 1 and returns 3 - 1 = 2; an empty string gives 0.
    std::size_t i = s.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
    }
    return s.size() - i;
}
}  // namespace

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    TextStyle style;
    style.font = fontName;
    style.size = fontSize;
    auto* field = new TextField(placeholder, style);
    field->autorelease();
    return field;
}

TextField::TextField(const std::string& placeholder, const TextStyle& style)
    : Label(std::string(), style), placeholder_(placeholder), textColor_(getColor()) {
    refresh();
}

TextField::~TextField() {
    if (g_attached == this) {
        g_attached = nullptr;
        setKeyboard(false);
    }
}

TextField* TextField::attached() {
    return g_attached;
}

void TextField::refresh() {
    bool empty = text_.empty();
    setShownText(empty ? placeholder_ : text_);
    // The base version is named because this class's own setColor calls refresh() and would
    // recurse without end.
    Label::setColor(empty ? placeholderColor_ : textColor_);
}

void TextField::setString(const std::string& text) {
    text_ = text;
    refresh();
}

void TextField::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void TextField::setColor(Color3B color) {
    textColor_ = color;
    refresh();
}

void TextField::setPlaceholderColor(Color3B color) {
    placeholderColor_ = color;
    refresh();
}

bool TextField::attachWithIME() {
    if (g_attached == this) return true;
    if (g_attached) g_attached->detachWithIME();
    g_attached = this;
    setKeyboard(true);
    if (delegate_) delegate_->onAttach(this);
    return true;
}

void TextField::detachWithIME() {
    if (g_attached != this) return;
    // Cleared before the delegate is told, so isAttached() is already false in onDetach and a
    // nested detach returns at once.
    g_attached = nullptr;
    setKeyboard(false);
    if (delegate_) delegate_->onDetach(this);
}

void TextField::insertText(const std::string& utf8) {
    retain();  // the delegate may remove the field
    std::size_t newline = utf8.find('\n');
    // "ab\ncd" inserts "ab", then offers the newline separately, and "cd" is dropped. With no
    // newline, npos makes substr take the whole string.
    std::string before = utf8.substr(0, newline);
    if (!before.empty() && !(delegate_ && delegate_->onInsertText(this, before))) {
        text_ += before;
        refresh();
    }
    if (newline != std::string::npos && !(delegate_ && delegate_->onInsertText(this, "\n"))) detachWithIME();
    release();
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    retain();
    std::size_t length = lastCharLength(text_);
    std::string deleted = text_.substr(text_.size() - length);
    if (!(delegate_ && delegate_->onDeleteBackward(this, deleted))) {
        text_.erase(text_.size() - length);
        refresh();
    }
    release();
}

void TextField::onExit() {
    detachWithIME();
    Label::onExit();
}

}  // namespace engine
