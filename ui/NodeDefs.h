#pragma once
// What a node helper builds, set by name:
//   CreateLabel(this, LabelDef(name).At(350, h - 350).Color(white).Tag(TAG_JOB));
// Each field starts at the value most screens use (labels at z-order 20,
// buttons at 10, sprites at 0, tag -1, 32-point white text), so a call names
// only what differs and a z-order can no longer be passed where a tag belongs.
// A def points at its texts and file names without copying them: made inside
// the call, as above, it never outlives them.
#include <utility>

#include "engine/base/Types.h"
#include "engine/render/Fonts.h"
#include "engine/widgets/MenuItem.h"

// Where a node goes under its parent and how it is found again.
template <class Def>
struct NodePlace {
    int x = 0;
    int y = 0;
    int zOrder;
    int tag = -1;

    explicit NodePlace(int defaultZOrder) : zOrder(defaultZOrder) {}
    Def& At(int px, int py) {
        x = px;
        y = py;
        return self();
    }
    Def& ZOrder(int z) {
        zOrder = z;
        return self();
    }
    Def& Tag(int t) {
        tag = t;
        return self();
    }

private:
    Def& self() { return static_cast<Def&>(*this); }
};

struct SpriteDef : NodePlace<SpriteDef> {
    const char* file;  // through GetFullPath

    explicit SpriteDef(const char* fileName) : NodePlace(0), file(fileName) {}
};

struct LabelDef : NodePlace<LabelDef> {
    const char* text;
    int fontSize = 32;
    engine::Color3B color = engine::Color3B::white();
    // A box of 0 x 0 is one line as wide as its text.
    int boxWidth = 0;
    int boxHeight = 0;
    engine::TextAlign align = engine::TextAlign::Left;

    explicit LabelDef(const char* labelText) : NodePlace(20), text(labelText) {}
    LabelDef& FontSize(int size) {
        fontSize = size;
        return *this;
    }
    LabelDef& Color(engine::Color3B c) {
        color = c;
        return *this;
    }
    // Laid out in a box of that size (multi-line texts).
    LabelDef& Box(int width, int height, engine::TextAlign a) {
        boxWidth = width;
        boxHeight = height;
        align = a;
        return *this;
    }
};

// An image button, and with a caption a captioned one (CreateTextMenuItem).
struct MenuItemDef : NodePlace<MenuItemDef> {
    const char* image;
    const char* selected = nullptr;  // shown while pressed; none when null
    bool selectedIsImage = true;     // until Selected() names another
    const char* caption = nullptr;
    int fontSize = 32;
    engine::Color3B color = engine::Color3B::white();
    engine::MenuCallback callback;

    explicit MenuItemDef(const char* normalImage) : NodePlace(10), image(normalImage) {}
    MenuItemDef& Selected(const char* pressedImage) {
        selected = pressedImage;
        selectedIsImage = false;
        return *this;
    }
    MenuItemDef& Caption(const char* text) {
        caption = text;
        return *this;
    }
    MenuItemDef& FontSize(int size) {
        fontSize = size;
        return *this;
    }
    MenuItemDef& Color(engine::Color3B c) {
        color = c;
        return *this;
    }
    MenuItemDef& OnTap(engine::MenuCallback tap) {
        callback = std::move(tap);
        return *this;
    }
    // A member function of `target` as the callback.
    template <class T>
    MenuItemDef& OnTap(T* target, void (T::*method)(engine::Ref*)) {
        callback = nullptr;
        if (target && method) callback = [target, method](engine::Ref* sender) { (target->*method)(sender); };
        return *this;
    }
    const char* SelectedImage() const { return selectedIsImage ? image : selected; }
};
