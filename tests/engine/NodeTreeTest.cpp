/*
 * Checks how nodes are ordered, found, owned, moved on and off the stage, placed and shown. Nodes
 * start out in the autorelease pool, and running a frame empties it, after which a node lives on
 * only through its parent or a RefPtr. Tests that look at deaths or reference counts therefore run
 * a frame first. Two helper nodes make the engine's calls visible or disturb them: one writes its
 * life-cycle calls to a journal, the other removes a sibling during onExit.
 */
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace enginetest {
namespace {

class NodeTreeTest : public EngineTest {};

// Joins the child tags in list order with a space after each, which is why the expected strings
// end in a space.
std::string tags(const Node* parent) {
    std::string out;
    for (Node* child : parent->getChildren()) out += std::to_string(child->getTag()) + " ";
    return out;
}

// Records its life-cycle calls into a shared journal and its own death.
class Probe : public Node {
public:
    static Probe* create(std::vector<std::string>* journal, const std::string& name) {
        auto* p = new Probe(journal, name);
        p->autorelease();
        return p;
    }
    void onEnter() override {
        // Noted before the base call, because Node::onEnter goes on to the children; this puts a
        // parent's entry ahead of theirs. The other overrides keep the same order.
        note("enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("ready");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("leaving");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Node::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Node::cleanup();
    }
    ~Probe() override { note("dead"); }

private:
    Probe(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void note(const std::string& what) {
        if (journal_) journal_->push_back(name_ + ":" + what);
    }
    // Not owned, and null means nothing is recorded. The destructor writes here too, so a probe
    // must die before the journal does; the tests keep the journal in a local.
    std::vector<std::string>* journal_;
    std::string name_;
};

TEST_F(NodeTreeTest, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 5, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(Node::create(), 5, 3);
    parent->addChild(Node::create(), 0, 4);
    parent->addChild(Node::create(), -1, 5);
    // Tags number the arrivals: z -1 holds 2 and 5, z 0 holds 4, and z 5 holds 1 and 3.
    EXPECT_EQ(tags(parent), "2 5 4 1 3 ");

    parent->reorderChild(parent->getChildByTag(1), 5);  // to the back of its z group
    EXPECT_EQ(tags(parent), "2 5 4 3 1 ");
    parent->getChildByTag(4)->setZOrder(10);
    EXPECT_EQ(tags(parent), "2 5 3 1 4 ");
}

TEST_F(NodeTreeTest, TagLookupFindsTheFirstDirectChildOnly) {
    Node* parent = Node::create();
    Node* first = Node::create();
    Node* grandchild = Node::create();
    first->addChild(grandchild, 0, 9);
    parent->addChild(first, 0, 7);
    parent->addChild(Node::create(), 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), first);
    EXPECT_EQ(parent->getChildByTag(9), nullptr);
    EXPECT_EQ(parent->getChildByTag(-1), nullptr);
    // Takes out only the first of the two children tagged 7, so the next lookup finds the second.
    parent->removeChildByTag(7);
    ASSERT_NE(parent->getChildByTag(7), nullptr);
    EXPECT_NE(parent->getChildByTag(7), first);
}

TEST_F(NodeTreeTest, AParentOwnsItsChildrenAndRemovalReleases) {
    std::vector<std::string> journal;
    // The RefPtr keeps the parent alive when the frame below empties the pool.
    RefPtr<Node> parent(Node::create());
    Probe* child = Probe::create(&journal, "c");
    parent->addChild(child);
    frames(1);  // the pool lets go; the parent's reference remains
    EXPECT_EQ(child->getParent(), parent.get());
    // One reference from create, one more from addChild, less the one the pool gave up, leaves 1.
    EXPECT_EQ(child->referenceCount(), 1u);
    // This drops the last reference, so child must not be used after this line.
    parent->removeChild(child);
    EXPECT_EQ(journal.back(), "c:dead");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTreeTest, AddingAChildThatHasAParentIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // This call and the next two are refused without effect: a second parent, a node as its own
    // child, and null.
    b->addChild(child);
    a->addChild(a);
    a->addChild(nullptr);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

TEST_F(NodeTreeTest, LifeCycleFollowsTheStage) {
    std::vector<std::string> journal;
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    Probe* parent = Probe::create(&journal, "p");
    parent->addChild(Probe::create(&journal, "c"));
    scene->addChild(parent);
    // The whole subtree enters before any of it is told that it is ready. Adding c to p off stage
    // recorded nothing, so the journal starts with p:enter.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:enter", "c:enter", "p:ready", "c:ready"}));
    EXPECT_TRUE(parent->isRunning());

    journal.clear();
    parent->removeFromParent();
    frames(1);  // the autorelease pool held the last references
    // Each step runs parent first through the subtree before the next begins. Deaths keep that
    // order too, because the body of ~Probe runs before the Node destructor lets go of the
    // children.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:leaving", "c:leaving", "p:exit", "c:exit", "p:cleanup",
                                                 "c:cleanup", "p:dead", "c:dead"}));
}

TEST_F(NodeTreeTest, RemovalWithoutCleanupKeepsActionsForLater) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    RefPtr<Node> node(Node::create());
    scene->addChild(node.get());
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->schedule([](float) {}, 0, "tick");
    // Passing false keeps the action and the timer, while true, further down, drops both.
    node->removeFromParent(false);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // 30 frames are half a second, so a running action would have moved the node to x = 30.
    frames(30);  // paused while off stage
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    scene->addChild(node.get());
    // 60 frames make up the full second of the action, so the move runs from its start to its end.
    frames(60);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));

    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->removeFromParent(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
}

// A node whose onExit removes a sibling that the parent has not reached yet.
class SiblingRemover : public Node {
public:
    static SiblingRemover* create(int victimTag) {
        auto* n = new SiblingRemover(victimTag);
        n->autorelease();
        return n;
    }
    void onExit() override {
        Node::onExit();
        // Runs while the parent is still stepping through its children in its own onExit, so the
        // list changes under that walk. A node that is the root of its tree has no parent to ask.
        if (getParent()) getParent()->removeChildByTag(victim_);
    }

private:
    explicit SiblingRemover(int victim) : victim_(victim) {}
    int victim_;
};

TEST_F(NodeTreeTest, RemovingSiblingsWhileTheParentIsBeingWalkedIsSafe) {
    std::vector<std::string> journal;
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    Node* parent = Node::create();
    // All three share z 0, so arrival order puts the remover ahead of its victim in the walk.
    parent->addChild(SiblingRemover::create(2), 0, 1);
    parent->addChild(Probe::create(&journal, "victim"), 0, 2);
    parent->addChild(Probe::create(&journal, "last"), 0, 3);
    scene->addChild(parent);
    parent->removeFromParent();  // onExit walks the children; the first removes the second
    frames(1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "victim:dead"), journal.end());
    // Shows that the walk carried on past the removed sibling to the child after it.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "last:exit"), journal.end());
}

TEST_F(NodeTreeTest, RemovingWhileIteratingTheChildrenCopyIsSafe) {
    Node* parent = Node::create();
    for (int i = 0; i < 6; ++i) parent->addChild(Node::create(), 0, i % 2);
    // This loop relies on getChildren() giving a list that removeChild leaves alone; erasing from
    // a vector while ranging over it would invalidate the iterators.
    for (Node* child : parent->getChildren())
        if (child->getTag() == 1) parent->removeChild(child);
    EXPECT_EQ(tags(parent), "0 0 0 ");
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// One row of the transform table. The box checks the whole content and the point pair checks a
// single spot, so a mirrored or turned result cannot pass on its box alone.
struct GeometryCase {
    const char* name;
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Rect box;          // expected bounding box in parent space
    Vec2 localPoint;   // a point in node space...
    Vec2 parentPoint;  // ...and where it lands in the parent
};

TEST_F(NodeTreeTest, TransformsPlaceContentByAnchorScaleAndRotation) {
    // In the scaled row the anchor lies at (20, 10) in node space, so the point (40, 20) lands at
    // ((40 - 20) * 2, (20 - 10) * 0.5) = (40, 5). In the flipped row x 0..10 becomes -10..0, and
    // the box still has a positive width.
    const GeometryCase cases[] = {
        {"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {10, 20, 100, 50}, {0, 0}, {10, 20}},
        {"centred", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, {80, 90, 40, 20}, {20, 10}, {100, 100}},
        {"scaled", {0, 0}, {0.5f, 0.5f}, {40, 20}, 2, 0.5f, 0, {-40, -5, 80, 10}, {40, 20}, {40, 5}},
        {"flipped", {0, 0}, {0, 0}, {10, 10}, -1, 1, 0, {-10, 0, 10, 10}, {10, 0}, {-10, 0}},
        // 90 degrees clockwise on screen: node x points down, node y points right.
        {"rotated", {50, 50}, {0, 0}, {20, 10}, 1, 1, 90, {50, 30, 10, 20}, {20, 0}, {50, 30}},
    };
    for (const GeometryCase& c : cases) {
        // Adds the row's name to a failure message, since all rows share the same checks.
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        Rect box = node->boundingBox();
        EXPECT_NEAR(box.minX(), c.box.minX(), 1e-3);
        EXPECT_NEAR(box.minY(), c.box.minY(), 1e-3);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3);
        Vec2 p = node->nodeToParentTransform().apply(c.localPoint);
        EXPECT_NEAR(p.x, c.parentPoint.x, 1e-3);
        EXPECT_NEAR(p.y, c.parentPoint.y, 1e-3);
    }
}

TEST_F(NodeTreeTest, WorldSpaceRoundTripsThroughNestedParents) {
    Node* root = Node::create();
    Node* layer = Node::create();
    layer->setPosition(0, 100);
    Node* item = Node::create();
    item->setContentSize(Size(40, 40));
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    item->setPosition(200, 50);
    item->setScale(2);
    root->addChild(layer);
    layer->addChild(item);
    EXPECT_EQ(item->getWorldPosition(), Vec2(200, 150));
    // The node's corner is 20 units from its centred anchor on each axis, doubled by the scale:
    // 200 - 40 = 160 and 150 - 40 = 110.
    Vec2 world = item->convertToWorldSpace(Vec2(0, 0));
    EXPECT_NEAR(world.x, 160, 1e-3);
    EXPECT_NEAR(world.y, 110, 1e-3);
    Vec2 back = item->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(NodeTreeTest, OpacityAndColourCascadeOnlyWhenAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 128));
    child->setOpacity(128);
    // Without cascading the child shows its own 128 and its own white, whatever the parent has.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 255, 255));

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 128 * 128 / 255 is about 64. Turning the cascade on updates nodes already in the tree, with
    // no frame in between.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    // The child does not pass it on, so the grandchild keeps its own.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
}

TEST_F(NodeTreeTest, VisibilityInTreeFollowsAncestors) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_TRUE(child->isVisibleInTree());
    parent->setVisible(false);
    // Hiding the parent leaves the child's own flag alone; only the check through the ancestors
    // changes.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleInTree());
}

}  // namespace
}  // namespace enginetest
