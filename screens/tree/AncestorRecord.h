#pragma once
// A former head's record over the tree: his panel at full size and what the
// chronicle counted of his time. A touch anywhere closes it.
#include "engine/scene/Layer.h"

class Ancestor;

namespace tree {

class AncestorRecord : public engine::Layer {
public:
    static constexpr int kTag = 7100;
    static AncestorRecord* create(Ancestor* ancestor);

    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchEnded(engine::Touch*) override;

protected:
    AncestorRecord() = default;
    bool setUp(Ancestor* ancestor);
};

}  // namespace tree
