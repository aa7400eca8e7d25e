#include "tests/screens/LookCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/ui/MenuItem.h"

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

void Collect(engine::Node* node, std::vector<engine::Label*>& labels,
             std::vector<engine::MenuItemImage*>& buttons) {
    if (!node) return;
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        if (label->isVisibleInTree() && !label->getString().empty() && label->getString() != " ")
            labels.push_back(label);
    }
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(node)) {
        if (item->isVisibleInTree()) buttons.push_back(item);
    }
    for (engine::Node* child : node->getChildren()) Collect(child, labels, buttons);
}

}  // namespace

void ExpectTextsClear(engine::Node* root) {
    std::vector<engine::Label*> labels;
    std::vector<engine::MenuItemImage*> buttons;
    Collect(root, labels, buttons);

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
