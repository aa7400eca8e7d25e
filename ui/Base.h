#pragma once
// The frame most screens are built on: an optional status bar on top, the
// five-slot bottom bar, and the way back. Bottom-bar taps arrive in
// doNotification as the button's name; "Back" and "OK" lead to the back scene
// (the main screen with a 0.5 s fade unless the screen says otherwise).
#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class MenuLayer;
class StatusLayer;

class Base : public engine::Layer {
public:
    enum COMMON_MENU : int { COMMON_BACK = 0, COMMON_OK = 1 };
    enum Tag { TAG_MENU_LAYER = 0, TAG_STATUS_LAYER = 1 };

    // Every "MENU" notification's object: the name of the tapped button.
    virtual void doNotification(const std::string& object);
    // Sets up the frame, with or without the status bar; false when a part
    // cannot be made (without a running game there is no status bar).
    virtual bool init(bool withStatusBar);

    void SetMenuButton(int slot, const char* caption, const char* name);
    // COMMON_BACK: slot 0 "Back"; COMMON_OK: slot 4 "OK".
    void SetMenuButton(COMMON_MENU button);
    void ShowMenuButton(int slot, bool shown);
    void EnableMenuButton(int slot, bool enabled);
    // A tap on the slot's button while it is disabled shows the reason.
    void RefuseMenuButton(int slot, std::function<std::string()> reason);
    void SetBackSceneID(int scene, int effect, int seconds);
    StatusLayer* GetStatusLayer();
    MenuLayer* GetMenuLayer();
    void ShowStatusBar(bool shown);
    void ShowMenuLayer(bool shown);

    int GetBackScene() const { return backScene_; }
    int GetBackEffect() const { return backEffect_; }
    float GetBackDuration() const { return backDuration_; }

    // A new scene holding the layer; null for a null layer.
    static engine::Scene* WrapInScene(engine::Node* layer);

    // The back key does what the bottom bar's BACK button would, while that
    // button is there to be tapped; screens without one ignore the key.
    void keyBackClicked() override;

protected:
    Base();
    ~Base() override;

private:
    int backScene_;
    int backEffect_;
    float backDuration_;
};
