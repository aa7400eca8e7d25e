/*
 * Keeps a layer's registration with the touch dispatcher in step with its settings and its time on
 * stage: reregister adds the layer only while touch is enabled and it is running. LayerColor adds
 * a fill, stored as node colour and opacity and read back by draw with inherited values applied.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    Layer* layer = new Layer();
    layer->autorelease();
    return layer;
}

Layer::Layer() {
    setContentSize(Director::instance().designSize());
}

Layer::~Layer() {
    // Destroying a parent runs no exit hooks on its children, so a layer can get here while still
    // registered.
    Director::instance().touchDispatcher().removeDelegate(this);
}

void Layer::reregister() {
    TouchDispatcher& dispatcher = Director::instance().touchDispatcher();
    // Removing first lets a new priority or swallow flag replace the old registration.
    dispatcher.removeDelegate(this);
    if (touchEnabled_ && isRunning()) dispatcher.addTargetedDelegate(this, getTouchPriority(), swallows_);
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    reregister();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    if (touchEnabled_) reregister();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallows_ == swallows) return;
    swallows_ = swallows;
    if (touchEnabled_) reregister();
}

void Layer::onEnter() {
    // The base call sets the running flag that reregister checks, so it has to come first.
    Node::onEnter();
    if (touchEnabled_) reregister();
}

void Layer::onExit() {
    Director::instance().touchDispatcher().removeDelegate(this);
    Node::onExit();
}

LayerColor* LayerColor::create(Color4B color) {
    Size size = Director::instance().designSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    LayerColor* layer = new LayerColor(color, Size(width, height));
    layer->autorelease();
    return layer;
}

LayerColor::LayerColor(Color4B color, Size size) {
    setContentSize(size);
    // The alpha moves into the opacity: Color4B(0, 0, 0, 128) becomes black at opacity 128, which
    // setOpacity can then fade.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Color3B c = getDisplayedColor();
    std::uint8_t a = getDisplayedOpacity();
    if (a == 0) return;
    renderer.drawRect(getContentSize(), nodeToWorld, Color4B(c.r, c.g, c.b, a));
}

}  // namespace engine
