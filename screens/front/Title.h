#pragma once
// The title screen: load, new game, settings, credits and the news screen.
// The device back key asks whether to quit; it is ignored while the screen
// is still fading in and while the question is open.
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class Title : public engine::Layer {
public:
    static engine::Scene* scene();
    static Title* create();

    void NewGame(engine::Ref* sender);
    void Load(engine::Ref* sender);
    void System(engine::Ref* sender);
    void Staff(engine::Ref* sender);
    void Donate(engine::Ref* sender);
    // The hall of past families.
    void Hall(engine::Ref* sender);

    // The answer of the "APP_END" box.
    void doNotification(const std::string& object);

    void keyBackClicked() override;
    void onEnterTransitionDidFinish() override;

    bool IsQuitLocked() const { return quitLock_; }

protected:
    Title() = default;
    ~Title() override;
    bool setUp();

private:
    static bool AnySlotLoadable();
    bool quitLock_ = true;
};
