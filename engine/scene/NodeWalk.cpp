/*
 * Follows the order of Node::visit, so later nodes are drawn over earlier ones; unlike visit, it
 * does not skip invisible nodes.
 */
#include "engine/scene/NodeWalk.h"

#include "engine/scene/Node.h"

namespace engine {

void walkInDrawOrder(Node* root, const std::function<void(Node*)>& fn) {
    if (!root) return;
    std::vector<Node*> children = root->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) walkInDrawOrder(children[i], fn);
    fn(root);
    for (; i < children.size(); ++i) walkInDrawOrder(children[i], fn);
}

}  // namespace engine
