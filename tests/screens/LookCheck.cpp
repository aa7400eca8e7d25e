#include "tests/screens/LookCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "ui/ClippingLayer.h"

namespace looktest {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kScreenWidth = 640, kScreenHeight = 960;
// Less than this much is not a fault anyone can see.
constexpr float kSlack = 1;
// A panel's frame: a text written over it is not inside the panel.
constexpr float kFrame = 4;

Rect WorldRect(const engine::Node* node, const Rect& local) {
    const Vec2 corners[] = {{local.minX(), local.minY()},
                            {local.maxX(), local.minY()},
                            {local.minX(), local.maxY()},
                            {local.maxX(), local.maxY()}};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec2& c : corners) {
        const Vec2 w = node->convertToWorldSpace(c);
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect WorldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return WorldRect(node, Rect(0, 0, size.width, size.height));
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

Rect Inset(const Rect& r, float by) {
    return Rect(r.minX() + by, r.minY() + by, std::max(0.0f, r.size.width - 2 * by),
                std::max(0.0f, r.size.height - 2 * by));
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

// How far `inner` reaches out of `outer`, at its worst side.
float Overhang(const Rect& outer, const Rect& inner) {
    return std::max({outer.minX() - inner.minX(), inner.maxX() - outer.maxX(), outer.minY() - inner.minY(),
                     inner.maxY() - outer.maxY(), 0.0f});
}

// The smaller side of the part two boxes share: how deep they run into each other.
float Depth(const Rect& a, const Rect& b) {
    if (!a.intersects(b)) return 0;
    const Rect both = Intersection(a, b);
    return std::min(both.size.width, both.size.height);
}

// A length in whole pixels, rounded up: 0.3 px too far is still too far.
std::string Px(float px) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f px", std::ceil(px));
    return text;
}

std::string FontPx(float px) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f px", px);
    return text;
}

struct Text {
    engine::Label* label;
    int order;
    Rect lines;  // where all its lines lie (below the box when they do not fit)
    Rect drawn;  // the part drawn, glyphs from the top of the tallest letters to the descenders
    Rect inner;  // the glyphs' core, without the line spacing above and below: what may not touch
    engine::MenuItem* item;
};

struct Image {
    engine::Node* node;
    int order;
    Rect box;    // where it is drawn, inside its list's window
    Rect whole;  // all of it, also where the window cuts it off
    engine::MenuItem* item;
};

struct Scan {
    std::vector<Text> texts;
    std::vector<Image> images;
    int order = 0;
};

engine::MenuItem* OwningItem(engine::Node* node) {
    for (engine::Node* n = node; n; n = n->getParent())
        if (auto* item = dynamic_cast<engine::MenuItem*>(n)) return item;
    return nullptr;
}

Text Measure(engine::Label* label, int order) {
    Text t{label, order, WorldRect(label, label->getTextRect()), {}, {}, OwningItem(label)};
    t.drawn = Intersection(t.lines, WorldBox(label));
    // A font's ascent leaves room above the capitals; its descent is kept whole.
    const float h = t.drawn.size.height;
    t.drawn.size.height -= h * 0.12f;
    t.inner = Rect(t.drawn.minX() + 1, t.drawn.minY() + h * 0.12f, std::max(0.0f, t.drawn.size.width - 2),
                   std::max(0.0f, t.drawn.size.height - h * 0.12f));
    return t;
}

// The part of a sprite that shows, in node space: its image's pixels of at
// least half opacity (a panel's soft shadow is not its edge). Without the
// pixels (a hardware renderer) it is the whole content box.
Rect ShownPart(const engine::Sprite* sprite) {
    const engine::Size size = sprite->getContentSize();
    const Rect whole(0, 0, size.width, size.height);
    const engine::Texture* texture = sprite->getTexture();
    const Rect& r = sprite->getTextureRect();
    if (!texture || texture->pixels().empty() || r.size.width < 1 || r.size.height < 1) return whole;
    const std::vector<std::uint32_t>& pixels = texture->pixels();
    const int x0 = static_cast<int>(r.minX()), y0 = static_cast<int>(r.minY());
    const int w = static_cast<int>(r.size.width), h = static_cast<int>(r.size.height);
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h && y0 + y < texture->height(); ++y) {
        const std::uint32_t* row = &pixels[static_cast<std::size_t>(y0 + y) * texture->width()];
        for (int x = 0; x < w && x0 + x < texture->width(); ++x)
            if ((row[x0 + x] >> 24) >= 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return Rect();
    const float sx = size.width / r.size.width, sy = size.height / r.size.height;
    float minX = left * sx, maxX = (right + 1) * sx;
    float minY = size.height - (bottom + 1) * sy, maxY = size.height - top * sy;
    if (sprite->isFlipX()) std::swap(minX, maxX), minX = size.width - minX, maxX = size.width - maxX;
    if (sprite->isFlipY()) std::swap(minY, maxY), minY = size.height - minY, maxY = size.height - maxY;
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The window a clipping list shows, in the design space.
Rect ClipWindow(ClippingLayer* clip) {
    return WorldRect(clip, clip->GetClippingRect());
}

// Walks the tree in drawing order (children below zero, the node, the rest).
// A scrolling list shows only the rows inside its window; those scrolled out,
// wholly or in part, are cut off on purpose and are not looked at.
void Walk(engine::Node* node, const Rect& window, Scan& scan) {
    if (!node || !node->isVisible()) return;
    Rect inside = window;
    if (auto* clip = dynamic_cast<ClippingLayer*>(node); clip && clip->IsClipping())
        inside = Intersection(window, ClipWindow(clip));
    else if (auto* cut = dynamic_cast<engine::ClipNode*>(node); cut && cut->isClippingEnabled())
        inside = Intersection(window, cut->worldClipRect());
    const std::vector<engine::Node*> children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) Walk(children[i], inside, scan);

    const int order = scan.order++;
    if (node->getDisplayedOpacity() > 0) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            const std::string& s = label->getString();
            if (!s.empty() && s.find_first_not_of(" \n") != std::string::npos) {
                Text t = Measure(label, order);
                if (Contains(inside, t.inner)) scan.texts.push_back(t);
            }
        } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            const Rect box = WorldRect(node, ShownPart(sprite));
            if (box.size.width > 0 && box.size.height > 0 && inside.intersects(box))
                scan.images.push_back({node, order, Intersection(box, inside), box, OwningItem(node)});
        }
    }
    for (; i < children.size(); ++i) Walk(children[i], inside, scan);
}

std::string Quote(const Text& t) {
    std::string s = t.label->getString();
    std::replace(s.begin(), s.end(), '\n', ' ');
    return "'" + s + "'";
}

float Area(const Rect& r) {
    return r.size.width * r.size.height;
}

// The smallest image drawn under the text that holds the most part of it:
// the panel, button or box it is written on (the screen's background at
// worst).
const Image* Panel(const Text& t, const Scan& scan) {
    const Image* best = nullptr;
    for (const Image& image : scan.images) {
        if (image.order > t.order || Area(Intersection(image.box, t.drawn)) < 0.5f * Area(t.drawn)) continue;
        if (!best || Area(image.box) < Area(best->box)) best = &image;
    }
    return best;
}

// An image drawn over a text hides it unless it is a layer over the whole
// screen or a panel (a message box, a dimmer), or the text's own button. A
// text drawn over an image runs into it unless it lies wholly on it (its
// panel, a court row's card) or the image is its button's own face.
bool Covers(const Image& image, const Text& t) {
    if (Depth(image.box, t.inner) <= kSlack) return false;
    if (image.order > t.order) {
        if (t.item && image.item == t.item) return false;
        return !(Contains(image.box, t.drawn) && Area(image.box) >= 4 * Area(t.drawn));
    }
    if (Contains(image.whole, t.drawn)) return false;
    auto* sprite = dynamic_cast<engine::MenuItemSprite*>(t.item);
    return !(sprite && image.node == sprite->getNormalImage());
}

float ShownSize(engine::Label* label) {
    const Vec2 o = label->convertToWorldSpace(Vec2(0, 0));
    const Vec2 x = label->convertToWorldSpace(Vec2(1, 0));
    const Vec2 y = label->convertToWorldSpace(Vec2(0, 1));
    const float scale = std::min(std::hypot(x.x - o.x, x.y - o.y), std::hypot(y.x - o.x, y.y - o.y));
    return label->getFontSize() * scale;
}

}  // namespace

std::vector<std::string> LayoutFaults(engine::Node* root) {
    Scan scan;
    // Texts outside every list window are checked against the screen itself.
    Walk(root, Rect(-1e6f, -1e6f, 2e6f, 2e6f), scan);
    const Rect screen(0, 0, kScreenWidth, kScreenHeight);

    std::vector<std::string> faults;
    for (std::size_t i = 0; i < scan.texts.size(); ++i) {
        const Text& t = scan.texts[i];
        const float cut = t.drawn.minY() - t.lines.minY();
        if (cut > kSlack) faults.push_back(Quote(t) + " is cut at the bottom of its box by " + Px(cut));
        if (Overhang(screen, t.drawn) > kSlack)
            faults.push_back(Quote(t) + " leaves the screen by " + Px(Overhang(screen, t.drawn)));
        if (const Image* panel = Panel(t, scan)) {
            const Rect room = Inset(panel->whole, kFrame);
            if (Overhang(room, t.drawn) > kSlack)
                faults.push_back(Quote(t) + " crosses the edge of the panel it is on by " + Px(Overhang(room, t.drawn)));
        }
        if (ShownSize(t.label) < kReadableTextSize - 0.5f)
            faults.push_back(Quote(t) + " is shown at " + FontPx(ShownSize(t.label)) + ", below " +
                             Px(kReadableTextSize));
        for (std::size_t j = i + 1; j < scan.texts.size(); ++j) {
            const float depth = Depth(t.inner, scan.texts[j].inner);
            if (depth > kSlack) faults.push_back(Quote(t) + " overlaps " + Quote(scan.texts[j]) + " by " + Px(depth));
        }
        for (const Image& image : scan.images)
            if (Covers(image, t))
                faults.push_back(Quote(t) + " runs into an image by " + Px(Depth(image.box, t.inner)));
    }
    return faults;
}

void ExpectTextsClear(engine::Node* root) {
    for (const std::string& fault : LayoutFaults(root)) ADD_FAILURE() << fault;
}

}  // namespace looktest
