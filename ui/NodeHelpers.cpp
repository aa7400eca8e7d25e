/*
 * Turns the defs of NodeDefs.h into sprites, labels and buttons, placing each under its parent,
 * and offers helpers to change or find nodes later. The longer parameter lists only fill in a def
 * and forward it, so the real work sits in the versions that take a def. Failure to make a node is
 * logged and returned as null, and the helpers that take an existing node do nothing when it is
 * null. FitLabel keeps texts, button captions among them, within a given width.
 */
#include "ui/NodeHelpers.h"

#include <algorithm>
#include <string>

#include "app/JsonUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

// Formatting a null pointer with %s or making a string from it is undefined, so null texts become
// empty ones.
const char* OrEmpty(const char* text) {
    return text ? text : "";
}

// Without a parent the node is only positioned; z-order and tag are then not applied, and the
// caller must add the node itself.
void Place(engine::Node* parent, engine::Node* node, int x, int y, int zOrder, int tag) {
    node->setPosition(static_cast<float>(x), static_cast<float>(y));
    if (parent) parent->addChild(node, zOrder, tag);
}

bool HasOpacityOfItsOwn(engine::Node* node) {
    return dynamic_cast<engine::Sprite*>(node) || dynamic_cast<engine::Label*>(node) ||
           dynamic_cast<engine::MenuItem*>(node);
}

}  // namespace

engine::Sprite* CreateSprite(const char* fileName) {
    engine::Sprite* sprite = nullptr;
    // A null or empty name never reaches the loader, but is logged like a file that was not found.
    if (fileName && *fileName) sprite = engine::Sprite::create(GetFullPath(fileName));
    if (!sprite) engine::log("%s is not found!", OrEmpty(fileName));
    return sprite;
}

engine::Sprite* CreateSprite(engine::Node* parent, const SpriteDef& def) {
    engine::Sprite* sprite = CreateSprite(def.file);
    if (sprite) Place(parent, sprite, def.x, def.y, def.zOrder, def.tag);
    return sprite;
}

engine::Sprite* CreateSprite(engine::Node* parent, const char* fileName, int x, int y, int zOrder, int tag) {
    return CreateSprite(parent, SpriteDef(fileName).At(x, y).ZOrder(zOrder).Tag(tag));
}

engine::Sprite* CreateSprite(engine::Node* parent, engine::SpriteFrame* frame, int x, int y, int zOrder,
                             int tag) {
    // A null frame ends in the same logged failure as a sprite that cannot be made.
    engine::Sprite* sprite = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
    if (!sprite) {
        engine::log("Sprite create failed!");
        return nullptr;
    }
    Place(parent, sprite, x, y, zOrder, tag);
    return sprite;
}

const char* GetFontPath() {
    return "";
}

engine::Label* CreateLabel(engine::Node* parent, const LabelDef& def) {
    // The default box of 0 x 0 leaves the label's size to its text, which FitLabel needs in order
    // to measure it.
    engine::Size box(static_cast<float>(def.boxWidth), static_cast<float>(def.boxHeight));
    engine::Label* label = engine::Label::create(OrEmpty(def.text), GetFontPath(),
                                                 static_cast<float>(def.fontSize), box, def.align);
    if (!label) {
        engine::log("Label '%s' create failed!", OrEmpty(def.text));
        return nullptr;
    }
    label->setColor(def.color);
    Place(parent, label, def.x, def.y, def.zOrder, def.tag);
    return label;
}

engine::Label* CreateLabel(engine::Node* parent, const char* text, int x, int y, int fontSize,
                           engine::Color3B color, int zOrder, int tag) {
    return CreateLabel(parent,
                       LabelDef(text).At(x, y).FontSize(fontSize).Color(color).ZOrder(zOrder).Tag(tag));
}

engine::Label* CreateLabel(engine::Node* parent, const char* text, int x, int y, int fontSize, int zOrder,
                           int tag) {
    return CreateLabel(parent, LabelDef(text).At(x, y).FontSize(fontSize).ZOrder(zOrder).Tag(tag));
}

engine::Label* CreateLabel(engine::Node* parent, const char* text, int x, int y, int fontSize, int boxWidth,
                           int boxHeight, engine::TextAlign align, engine::Color3B color, int zOrder,
                           int tag) {
    return CreateLabel(parent, LabelDef(text)
                                   .At(x, y)
                                   .FontSize(fontSize)
                                   .Box(boxWidth, boxHeight, align)
                                   .Color(color)
                                   .ZOrder(zOrder)
                                   .Tag(tag));
}

namespace {
// Below this size a text cannot be read on a phone (and a 10,000-letter name
// would shrink to nothing at all): a text that would have to shrink further is
// cut, with an ellipsis, to what fits at it.
constexpr float kReadableSize = 18;
}  // namespace

void FitLabel(engine::Label* label, int maxWidth) {
    // A null label is accepted, so callers can pass on the result of CreateLabel unchecked. A
    // width below 1 leaves the text as it is.
    if (!label || maxWidth < 1) return;
    float width = label->getContentSize().width;
    // The smallest scale that still shows the text at 18 points: 0.5 for a 36-point label. A label
    // of 18 points or less gets 1, so it is cut but never shrunk. The inner max keeps a font size
    // of zero from dividing by zero.
    const float minScale = std::min(1.0f, kReadableSize / std::max(1.0f, label->getFontSize()));
    // The widest unscaled text that can still be shrunk to fit: 190 at a scale of 0.5 gives 380.
    const float room = static_cast<float>(maxWidth) / minScale;
    if (width > room) {
        // Cutting happens between decoded characters, so a UTF-8 sequence is never split.
        const std::u32string chars = engine::utf8::decode(label->getString());
        const std::string ellipsis = "\xe2\x80\xa6";
        std::size_t fits = 0, tooMany = chars.size();
        // A binary search for the longest beginning that fits with its ellipsis. The first fits
        // characters are known to fit, or are none at all, and tooMany is known to be too long.
        // With 10 characters of which 6 fit, it tries 5, 7 and 6, then stops because 6 + 1 is 7.
        while (fits + 1 < tooMany) {
            const std::size_t mid = (fits + tooMany) / 2;
            label->setString(engine::utf8::encode(chars, 0, mid) + ellipsis);
            if (label->getContentSize().width <= room)
                fits = mid;
            else
                tooMany = mid;
        }
        // The last text tried may have been one that was too long, so the best one is set again.
        // If not even one character fits, only the ellipsis remains.
        label->setString(engine::utf8::encode(chars, 0, fits) + ellipsis);
        width = label->getContentSize().width;
    }
    // Only ever shrinks: a width of 400 in a space of 300 gives a scale of 0.75. After a cut the
    // width is within room, so the scale does not fall below minScale unless the ellipsis alone is
    // too wide.
    if (width > static_cast<float>(maxWidth)) label->setScale(static_cast<float>(maxWidth) / width);
}

namespace {

// The common part of both button makers: image, place and callback, without a caption.
engine::MenuItemImage* MakeMenuItem(engine::Node* parent, const MenuItemDef& def) {
    engine::MenuItemImage* item = nullptr;
    const char* selectedImage = def.SelectedImage();
    if (def.image && *def.image) {
        // An empty string stands for no pressed image, whether the def holds null or an empty
        // name.
        std::string selected = selectedImage && *selectedImage ? GetFullPath(selectedImage) : std::string();
        item = engine::MenuItemImage::create(GetFullPath(def.image), selected);
    }
    if (!item) {
        engine::log("MenuItem '%s' create failed!", OrEmpty(def.image));
        return nullptr;
    }
    Place(parent, item, def.x, def.y, def.zOrder, def.tag);
    if (def.callback) item->setCallback(def.callback);
    return item;
}

void AddCaption(engine::MenuItemImage* item, const MenuItemDef& def) {
    // Leaves 10 of the button's width free, so a button 120 wide takes a caption of up to 110.
    int maxWidth = static_cast<int>(item->getContentSize().width - 10);
    engine::Rect box = item->boundingBox();
    int cx = static_cast<int>(box.size.width / 2);
    int cy = static_cast<int>(box.size.height / 2);
    // The caption is a child of the button and is placed in the button's own coordinates, so half
    // its size is the middle: x = 60 on a button 120 wide. It also moves and hides with the
    // button.
    engine::Label* label = CreateLabel(
        item, LabelDef(def.caption).At(cx, cy).FontSize(def.fontSize).Color(def.color).ZOrder(10));
    FitLabel(label, maxWidth);
}

}  // namespace

engine::MenuItemImage* CreateMenuItem(engine::Node* parent, const MenuItemDef& def) {
    engine::MenuItemImage* item = MakeMenuItem(parent, def);
    // Here a def without a caption gives a plain image button. CreateTextMenuItem adds a label in
    // any case, with empty text when the caption is null.
    if (item && def.caption) AddCaption(item, def);
    return item;
}

engine::MenuItemImage* CreateTextMenuItem(engine::Node* parent, const MenuItemDef& def) {
    engine::MenuItemImage* item = MakeMenuItem(parent, def);
    if (item) AddCaption(item, def);
    return item;
}

engine::MenuItemImage* CreateMenuItem(engine::Node* parent, const char* normalImage,
                                      const char* selectedImage, int x, int y, int zOrder, int tag) {
    // Selected() is called even with null, so a null selectedImage means no pressed image here,
    // whereas a def that never calls it reuses the normal one.
    return CreateMenuItem(parent,
                          MenuItemDef(normalImage).Selected(selectedImage).At(x, y).ZOrder(zOrder).Tag(tag));
}

engine::MenuItemImage* CreateMenuItem(engine::Node* parent, const char* image, int x, int y, int zOrder,
                                      int tag) {
    // The same image serves for both states.
    return CreateMenuItem(parent, image, image, x, y, zOrder, tag);
}

engine::MenuItemImage* CreateTextMenuItem(engine::Node* parent, const char* normalImage,
                                          const char* selectedImage, const char* caption, int x, int y,
                                          int fontSize, engine::MenuCallback callback, engine::Color3B color,
                                          int zOrder, int tag) {
    return CreateTextMenuItem(parent, MenuItemDef(normalImage)
                                          .Selected(selectedImage)
                                          .Caption(caption)
                                          .At(x, y)
                                          .FontSize(fontSize)
                                          .OnTap(std::move(callback))
                                          .Color(color)
                                          .ZOrder(zOrder)
                                          .Tag(tag));
}

engine::MenuItemImage* CreateTextMenuItem(engine::Node* parent, const char* normalImage,
                                          const char* selectedImage, const char* caption, int x, int y,
                                          int fontSize, engine::Color3B color, int zOrder, int tag) {
    // The empty callback is never installed; the caller can set one on the returned item.
    return CreateTextMenuItem(parent, normalImage, selectedImage, caption, x, y, fontSize,
                              engine::MenuCallback(), color, zOrder, tag);
}

engine::MenuItemImage* CreateTextMenuItem(engine::Node* parent, const char* image, const char* caption, int x,
                                          int y, int fontSize, engine::Color3B color, int zOrder, int tag) {
    return CreateTextMenuItem(parent, image, image, caption, x, y, fontSize, color, zOrder, tag);
}

void Blink(engine::Sprite* sprite, float seconds) {
    if (!sprite) return;
    // The fade in is followed by its reverse, a fade out of the same length, so with 0.5 seconds
    // one full blink takes 1 second. It goes on until the action is stopped or the sprite goes
    // away.
    engine::FadeIn* in = engine::FadeIn::create(seconds);
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(in, in->reverse())));
}

void SetNodeVisibleByTag(engine::Node* parent, int tag, bool visible) {
    if (!parent) return;
    // Looks at direct children only; SearchChildByTag goes deeper.
    if (engine::Node* child = parent->getChildByTag(tag)) child->setVisible(visible);
}

void SetSpriteOpacityByTag(engine::Node* parent, int tag, std::uint8_t opacity) {
    if (!parent) return;
    if (engine::Node* child = parent->getChildByTag(tag)) child->setOpacity(opacity);
}

void TextChange(engine::Node* parent, int tag, const char* text) {
    if (!parent) return;
    // The cast gives null both for a missing child and for one that is not a label; either way
    // nothing changes.
    if (auto* label = dynamic_cast<engine::Label*>(parent->getChildByTag(tag)))
        label->setString(OrEmpty(text));
}

void TextChange(engine::Node* parent, int tag, int number) {
    // The temporary string lives until the call has returned, so its pointer is valid throughout.
    TextChange(parent, tag, std::to_string(number).c_str());
}

// The node's own opacity is left alone; only what lies below it changes. Children receive the
// given value itself, not a share of their present one.
void SetOpacityChildren(engine::Node* node, std::uint8_t opacity) {
    if (!node) return;
    for (engine::Node* child : node->getChildren()) {
        bool own = HasOpacityOfItsOwn(child);
        if (own) child->setOpacity(opacity);
        // A node that passes its opacity down already dims what is below it;
        // setting the descendants too would dim them twice.
        if (own && child->isCascadeOpacityEnabled()) continue;
        // Reached for plain containers, which are passed through unchanged, and for nodes that
        // were set but do not pass their opacity down.
        SetOpacityChildren(child, opacity);
    }
}

// Searches depth first and does not test the starting node. A match deep below the first child is
// therefore found before the second child itself, so a tag should be unique in the subtree. Nodes
// made without a tag carry -1, and a search for -1 returns the first of them.
engine::Node* SearchChildByTag(engine::Node* node, int tag) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() == tag) return child;
        if (engine::Node* found = SearchChildByTag(child, tag)) return found;
    }
    return nullptr;
}
