#pragma once
// The root of what the director shows: a node the size of the design area.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();

protected:
    Scene();
};

}  // namespace engine
