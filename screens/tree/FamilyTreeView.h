#pragma once
// The family tree on screen: a window onto the tree's layout that pans both
// ways under the finger and holds nodes only for the cards in the window,
// building them as they scroll in and dropping them as they leave.
#include <functional>
#include <map>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "screens/tree/TreeLayout.h"

namespace engine {
class ClipNode;
}  // namespace engine

namespace tree {

class FamilyTreeView : public engine::Layer {
public:
    // The window is `area` in the parent's space.
    static FamilyTreeView* create(Layout layout, const engine::Rect& area);

    using TapHandler = std::function<void(const Card&)>;
    void SetTapHandler(TapHandler handler) { onTap_ = std::move(handler); }

    // The point of the tree at the window's bottom left; kept inside the tree.
    engine::Vec2 GetScroll() const { return scroll_; }
    void SetScroll(engine::Vec2 scroll);
    // Scrolls so that the card sits in the upper part of the window.
    void ShowCard(int index);
    const Layout& GetLayout() const { return layout_; }
    // Cards that have a node now (the ones in the window).
    std::size_t BuiltCards() const { return built_.size(); }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

protected:
    FamilyTreeView() = default;

private:
    bool setUp(Layout layout, const engine::Rect& area);
    void Refresh();

    Layout layout_;
    engine::Rect area_;
    engine::Vec2 scroll_;
    engine::ClipNode* clip_ = nullptr;
    engine::Node* content_ = nullptr;
    std::map<int, engine::Node*> built_;  // children of content_
    std::vector<int> visible_;            // reused between refreshes
    bool moved_ = false;
    TapHandler onTap_;
};

}  // namespace tree
