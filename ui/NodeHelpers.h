#pragma once
// The small set of helpers every screen is built from: make a sprite, a
// label or a button from a file name, place it at design coordinates and add
// it to a parent under a z-order and a tag (-1 for nodes never looked up).
// Each returns the new node, or null after logging why. Calls name their
// arguments (ui/NodeDefs.h); the positional forms are the same helpers.
#include <cstdint>

#include "engine/base/Types.h"
#include "engine/render/Fonts.h"
#include "engine/widgets/MenuItem.h"
#include "ui/NodeDefs.h"

namespace engine {
class Label;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

// Sprites; the file name goes through GetFullPath. A missing image logs
// "<name> is not found!".
engine::Sprite* CreateSprite(const char* fileName);
engine::Sprite* CreateSprite(engine::Node* parent, const SpriteDef& def);
engine::Sprite* CreateSprite(engine::Node* parent, const char* fileName, int x, int y, int zOrder, int tag);
engine::Sprite* CreateSprite(engine::Node* parent, engine::SpriteFrame* frame, int x, int y, int zOrder,
                             int tag);

// The font of every label: empty, the engine's default font for the language.
const char* GetFontPath();

// Labels. A failure logs "Label '<text>' create failed!".
engine::Label* CreateLabel(engine::Node* parent, const LabelDef& def);
// One-line labels; the short form is white.
engine::Label* CreateLabel(engine::Node* parent, const char* text, int x, int y, int fontSize,
                           engine::Color3B color, int zOrder, int tag);
engine::Label* CreateLabel(engine::Node* parent, const char* text, int x, int y, int fontSize, int zOrder,
                           int tag);
// A label laid out in a box (multi-line texts).
engine::Label* CreateLabel(engine::Node* parent, const char* text, int x, int y, int fontSize, int boxWidth,
                           int boxHeight, engine::TextAlign align, engine::Color3B color, int zOrder,
                           int tag);

// Scales a label down to the width when it is wider; never enlarges it. A
// text that would have to shrink below 18 px is cut with an ellipsis first, so
// a label never shrinks past reading.
void FitLabel(engine::Label* label, int maxWidth);

// Image buttons, with the def's callback and caption when it has them. A
// failure logs "MenuItem '<normal>' create failed!".
engine::MenuItemImage* CreateMenuItem(engine::Node* parent, const MenuItemDef& def);
// Image buttons without a callback.
engine::MenuItemImage* CreateMenuItem(engine::Node* parent, const char* normalImage,
                                      const char* selectedImage, int x, int y, int zOrder, int tag);
engine::MenuItemImage* CreateMenuItem(engine::Node* parent, const char* image, int x, int y, int zOrder,
                                      int tag);

// Image buttons with a caption centred on them, shrunk to the image width - 10.
engine::MenuItemImage* CreateTextMenuItem(engine::Node* parent, const MenuItemDef& def);
engine::MenuItemImage* CreateTextMenuItem(engine::Node* parent, const char* normalImage,
                                          const char* selectedImage, const char* caption, int x, int y,
                                          int fontSize, engine::Color3B color, int zOrder, int tag);
engine::MenuItemImage* CreateTextMenuItem(engine::Node* parent, const char* image, const char* caption, int x,
                                          int y, int fontSize, engine::Color3B color, int zOrder, int tag);
engine::MenuItemImage* CreateTextMenuItem(engine::Node* parent, const char* normalImage,
                                          const char* selectedImage, const char* caption, int x, int y,
                                          int fontSize, engine::MenuCallback callback, engine::Color3B color,
                                          int zOrder, int tag);
// The same with a member function of `target` as the callback.
template <class T>
engine::MenuItemImage* CreateTextMenuItem(engine::Node* parent, const char* normalImage,
                                          const char* selectedImage, const char* caption, int x, int y,
                                          int fontSize, T* target, void (T::*method)(engine::Ref*),
                                          engine::Color3B color, int zOrder, int tag) {
    engine::MenuCallback callback;
    if (target && method) callback = [target, method](engine::Ref* sender) { (target->*method)(sender); };
    return CreateTextMenuItem(parent, normalImage, selectedImage, caption, x, y, fontSize,
                              std::move(callback), color, zOrder, tag);
}

// Fades the sprite in and out for ever, `seconds` each way.
void Blink(engine::Sprite* sprite, float seconds);

// Direct children by tag; nothing when the parent or the child is missing.
void SetNodeVisibleByTag(engine::Node* parent, int tag, bool visible);
void SetSpriteOpacityByTag(engine::Node* parent, int tag, std::uint8_t opacity);
void TextChange(engine::Node* parent, int tag, const char* text);
void TextChange(engine::Node* parent, int tag, int number);

// Sets the opacity of every sprite, label and menu item below the node (not
// the node itself), so the whole subtree is drawn at that opacity.
void SetOpacityChildren(engine::Node* node, std::uint8_t opacity);

// The first descendant with the tag, depth first in child order.
engine::Node* SearchChildByTag(engine::Node* node, int tag);
