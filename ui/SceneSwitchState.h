#pragma once
// Switches off everything tappable in a node tree (menu items and touch
// layers) and later puts every switch back exactly as it was. Modal pop-ups
// use it on the running scene. The saved nodes are retained, so a restore
// never touches a node that was freed meanwhile; release() lets them go
// without restoring (the tree is leaving anyway).
#include <map>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class SceneSwitchState {
public:
    // Saves and switches off every menu item and layer under `root`, looking
    // into both scenes of a running fade (they are not its children).
    void DisableTree(engine::Node* root);
    // Puts every saved switch back and forgets the nodes.
    void Restore();
    // Forgets the nodes without touching them.
    void Release() { saved_.clear(); }
    bool IsEmpty() const { return saved_.empty(); }

private:
    struct Saved {
        engine::RefPtr<engine::Node> node;
        bool isItem = false;
        bool itemEnabled = false;
        bool isLayer = false;
        bool touchEnabled = false;
    };
    std::map<engine::Node*, Saved> saved_;
};
