#pragma once
// A scene that fades from the running scene to the next one: the outgoing
// scene fades to a colour (black by default) during the first half, the
// incoming one fades in from it during the second half. Both scenes are
// running for the whole fade; the incoming one gets onEnter at the start and
// onEnterTransitionDidFinish when the fade ends, and then takes the fade's
// place. Give it to replaceScene or pushScene.
#include "engine/scene/Scene.h"

namespace engine {

class TransitionFade : public Scene {
public:
    // Null (with a log line) for a null scene or when `next` is itself a fade.
    static TransitionFade* create(float duration, Scene* next, Color3B color = Color3B::black());
    ~TransitionFade() override;

    Scene* inScene() const { return in_; }
    Scene* outScene() const { return out_; }
    float duration() const { return duration_; }
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    friend class Director;
    TransitionFade(float duration, Scene* next, Color3B color);
    // The director hands over the scene being left just before onEnter.
    void setOutScene(Scene* out);
    void tick(float dt);
    void finish();
    // Opacity of the colour cover: 0 -> 255 over the first half, back to 0.
    std::uint8_t coverOpacity() const;

    Scene* in_;             // retained
    Scene* out_ = nullptr;  // retained
    float duration_;
    Color3B color_;
    float elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace engine
