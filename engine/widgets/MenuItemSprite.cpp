/*
 * Swaps between up to three child images according to the item's enabled and pressed flags. The
 * setters go through replaceImage, which changes a slot and its child node together; the state
 * methods update the MenuItem flags first and then call showCurrentImage, which reads them. The
 * item's size comes from the normal image alone.
 */
#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"

namespace engine {
namespace {
// Tags of the state images among the item's children.
constexpr int kNormalTag = 0x6e6f726d;
constexpr int kSelectedTag = 0x73656c63;
constexpr int kDisabledTag = 0x64697361;
}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    if (!normal) return nullptr;
    auto* item = new MenuItemSprite(std::move(callback));
    item->autorelease();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    return item;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    // Setting the same image again must stop here, or the lines below would detach it from the
    // item first.
    if (image == slot) return;
    if (image && image->getParent()) image->removeFromParent(false);
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        addChild(image, 0, tag);
        // Anchor and position at zero line the image's corner up with the item's origin, whatever
        // anchor it came with.
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(0, 0);
    }
    showCurrentImage();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image, kNormalTag);
    // A null image empties the slot but leaves the item's previous size.
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image, kSelectedTag);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image, kDisabledTag);
}

// Disabled wins over pressed: a pressed item that is disabled shows the disabled image, or the
// normal one if that slot is empty.
void MenuItemSprite::showCurrentImage() {
    Node* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, MenuCallback callback) {
    Sprite* normalImage = Sprite::create(normal);
    if (!normalImage) return nullptr;
    Sprite* selectedImage = nullptr;
    Sprite* disabledImage = nullptr;
    // An empty name skips loading and leaves null, while a named image that fails to load gives up
    // before an item is made.
    if (!selected.empty() && !(selectedImage = Sprite::create(selected))) return nullptr;
    if (!disabled.empty() && !(disabledImage = Sprite::create(disabled))) return nullptr;
    auto* item = new MenuItemImage(std::move(callback));
    item->autorelease();
    item->setNormalImage(normalImage);
    item->setSelectedImage(selectedImage);
    item->setDisabledImage(disabledImage);
    return item;
}

}  // namespace engine
