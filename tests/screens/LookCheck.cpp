#include "tests/screens/LookCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/ui/MenuItem.h"
#include "ui/ClippingLayer.h"

namespace looktest {
namespace {

engine::MenuItem* OwningItem(engine::Node* node) {
    for (engine::Node* n = node; n; n = n->getParent())
        if (auto* item = dynamic_cast<engine::MenuItem*>(n)) return item;
    return nullptr;
}

engine::Rect WorldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// The box shrunk by a point on each side, and by the line spacing above and
// below the glyphs: touching edges are not an overlap.
engine::Rect Inner(engine::Rect r) {
    const float dy = 1 + r.size.height * 0.12f;
    return engine::Rect(r.minX() + 1, r.minY() + dy, r.size.width - 2, r.size.height - 2 * dy);
}

bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

// A scrolling list shows only the rows inside its window; those scrolled out
// (wholly or in part) are cut off on purpose and are not looked at.
void Collect(engine::Node* node, const engine::Rect& window, std::vector<engine::Label*>& labels,
             std::vector<engine::MenuItemImage*>& buttons) {
    if (!node) return;
    engine::Rect inside = window;
    if (auto* clip = dynamic_cast<ClippingLayer*>(node); clip && clip->IsClipping()) {
        const engine::Rect r = clip->GetClippingRect();
        const engine::Vec2 a = clip->convertToWorldSpace(engine::Vec2(r.minX(), r.minY()));
        const engine::Vec2 b = clip->convertToWorldSpace(engine::Vec2(r.maxX(), r.maxY()));
        inside = engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    }
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        if (label->isVisibleInTree() && !label->getString().empty() && label->getString() != " " &&
            Contains(inside, Inner(WorldBox(label))))
            labels.push_back(label);
    }
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(node)) {
        if (item->isVisibleInTree() && Contains(inside, WorldBox(item))) buttons.push_back(item);
    }
    for (engine::Node* child : node->getChildren()) Collect(child, inside, labels, buttons);
}

}  // namespace

void ExpectTextsClear(engine::Node* root) {
    std::vector<engine::Label*> labels;
    std::vector<engine::MenuItemImage*> buttons;
    // Texts outside every list window are checked against the screen itself.
    Collect(root, engine::Rect(-1e6f, -1e6f, 2e6f, 2e6f), labels, buttons);

    for (std::size_t i = 0; i < labels.size(); ++i) {
        const engine::Rect box = Inner(WorldBox(labels[i]));
        EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= 640 && box.minY() >= 0 && box.maxY() <= 960)
            << "'" << labels[i]->getString() << "' leaves the screen";
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            if (OwningItem(labels[i]) && OwningItem(labels[i]) == OwningItem(labels[j])) continue;
            EXPECT_FALSE(box.intersects(Inner(WorldBox(labels[j]))))
                << "'" << labels[i]->getString() << "' overlaps '" << labels[j]->getString() << "'";
        }
        engine::MenuItem* own = OwningItem(labels[i]);
        for (engine::MenuItemImage* button : buttons) {
            if (button == own) continue;
            // Text printed on a card-like button (a court row) lies wholly on it.
            if (Contains(WorldBox(button), box)) continue;
            EXPECT_FALSE(box.intersects(Inner(WorldBox(button))))
                << "'" << labels[i]->getString() << "' runs into a button";
        }
        if (own) {
            const engine::Rect frame = WorldBox(own);
            EXPECT_LE(box.size.width, frame.size.width)
                << "'" << labels[i]->getString() << "' is wider than its button";
        }
    }
}

}  // namespace looktest
