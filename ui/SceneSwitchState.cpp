/*
 * Walks a node tree depth first, noting in saved_ the switch of each menu item and layer before
 * turning it off; Restore plays those notes back and leaves saved_ empty. Calls may overlap,
 * because a node already noted is skipped.
 */
#include "ui/SceneSwitchState.h"

#include "engine/scene/Layer.h"
#include "engine/scene/TransitionFade.h"
#include "engine/widgets/MenuItem.h"

void SceneSwitchState::DisableTree(engine::Node* node) {
    if (!node) return;
    auto* item = dynamic_cast<engine::MenuItem*>(node);
    auto* layer = dynamic_cast<engine::Layer*>(node);
    // Without the lookup a second pass would note the switch as already off, and Restore would
    // leave an item disabled that was enabled before the first pass.
    if ((item || layer) && saved_.find(node) == saved_.end()) {
        Saved& state = saved_[node];
        state.node.reset(node);
        if (item) {
            state.isItem = true;
            state.itemEnabled = item->isEnabled();
            item->setEnabled(false);
        }
        if (layer) {
            state.isLayer = true;
            state.touchEnabled = layer->isTouchEnabled();
            layer->setTouchEnabled(false);
        }
    }
    if (auto* fade = dynamic_cast<engine::TransitionFade*>(node)) {
        DisableTree(fade->outScene());
        DisableTree(fade->inScene());
    }
    for (engine::Node* child : node->getChildren()) DisableTree(child);
}

void SceneSwitchState::Restore() {
    // Take the map first: restoring may run callbacks that open another pop-up.
    std::map<engine::Node*, Saved> saved;
    saved.swap(saved_);
    // isItem and isLayer are set only where the dynamic_cast succeeded, which is what the
    // static_casts here rely on.
    for (auto& entry : saved) {
        Saved& state = entry.second;
        if (state.isItem) static_cast<engine::MenuItem*>(state.node.get())->setEnabled(state.itemEnabled);
        if (state.isLayer) static_cast<engine::Layer*>(state.node.get())->setTouchEnabled(state.touchEnabled);
    }
}
