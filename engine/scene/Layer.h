#pragma once
// A full-design-size node that can take touches and the device back key.
// Touch and keys are only delivered while the layer is running.
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public TouchDelegate {
public:
    static Layer* create();

    // Registers the layer as a targeted handler at getTouchPriority() while
    // it is running (swallowing unless setSwallowsTouches(false)).
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallows_; }

    bool onTouchBegan(Touch*) override { return false; }
    void onTouchMoved(Touch*) override {}
    void onTouchEnded(Touch*) override {}
    void onTouchCancelled(Touch*) override {}
    Node* touchNode() override { return this; }

    // The device back key reaches keyBackClicked() of every keypad-enabled
    // layer of the running scene, top-most first.
    void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;

protected:
    Layer();
    ~Layer() override;

private:
    void reregister();
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool swallows_ = true;
    int touchPriority_ = 0;
};

// A layer filled with one colour; its opacity is the colour's alpha.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);  // the whole design area
    static LayerColor* create(Color4B color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LayerColor(Color4B color, Size size);
};

}  // namespace engine
