#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace enginetest {
namespace {

class NodeTreeTest : public EngineTest {};

std::string tags(const Node* parent) {
    std::string out;
    for (Node* child : parent->getChildren()) out += std::to_string(child->getTag()) + " ";
    return out;
}

TEST_F(NodeTreeTest, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 5, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(Node::create(), 5, 3);
    parent->addChild(Node::create(), 0, 4);
    parent->addChild(Node::create(), -1, 5);
    EXPECT_EQ(tags(parent), "2 5 4 1 3 ");

    parent->reorderChild(parent->getChildByTag(1), 5);  // to the back of its z group
    EXPECT_EQ(tags(parent), "2 5 4 3 1 ");
    parent->getChildByTag(4)->setZOrder(10);
    EXPECT_EQ(tags(parent), "2 5 3 1 4 ");
}

}  // namespace
}  // namespace enginetest
