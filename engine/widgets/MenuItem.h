#pragma once
// Tappable items of a Menu. Each has one callback taking the item as sender.
// Items are centred on their position and cascade opacity and colour, so an
// item made of an image and a caption dims as one.
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Label;

using MenuCallback = std::function<void(Ref* sender)>;

// A plain item: an invisible tappable area of its content size.
class MenuItem : public Node {
public:
    static MenuItem* create(MenuCallback callback = nullptr);

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    // Calls the callback when the item is enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    // A disabled item ignores touches.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Where the item takes touches, in its parent's space.
    Rect rect() const { return boundingBox(); }

protected:
    explicit MenuItem(MenuCallback callback);

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Shows one of three nodes: normal, selected while pressed, disabled when
// disabled (the normal one when a state has no node of its own). The content
// size is the normal node's.
class MenuItemSprite : public MenuItem {
public:
    // Null when `normal` is null.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  MenuCallback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback) {
        return create(normal, selected, nullptr, std::move(callback));
    }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    explicit MenuItemSprite(MenuCallback callback) : MenuItem(std::move(callback)) {}
    void replaceImage(Node*& slot, Node* image, int tag);
    void showCurrentImage();

private:
    Node* normal_ = nullptr;  // children of the item
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

// MenuItemSprite from image names; empty names mean no such image. Null
// when an image cannot load (the texture cache has logged).
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, MenuCallback callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 MenuCallback callback = nullptr) {
        return create(normal, selected, std::string(), std::move(callback));
    }

protected:
    explicit MenuItemImage(MenuCallback callback) : MenuItemSprite(std::move(callback)) {}
};

// A label as the item: slightly enlarged while pressed, greyed when disabled.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Label* label, MenuCallback callback = nullptr);
    Label* getLabel() const { return label_; }
    void setString(const std::string& text);
    void setDisabledColor(Color3B color) { disabledColor_ = color; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel(Label* label, MenuCallback callback);

private:
    void fitToLabel();
    Label* label_;  // a child of the item
    Color3B enabledColor_;
    Color3B disabledColor_{126, 126, 126};
    float labelScale_ = 1;
};

// A text item in the default font (or `fontName`).
class MenuItemFont : public MenuItemLabel {
public:
    static MenuItemFont* create(const std::string& text, MenuCallback callback = nullptr, float fontSize = 32,
                                const std::string& fontName = std::string());

protected:
    using MenuItemLabel::MenuItemLabel;
};

}  // namespace engine
