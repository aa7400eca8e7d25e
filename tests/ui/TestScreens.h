#pragma once
// Small screens for driving the UI kit in tests.
#include <string>
#include <vector>

#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "ui/Base.h"
#include "ui/SceneManager.h"

// A screen on the common frame that remembers every bottom-bar name it hears.
class ProbeScreen : public Base {
public:
    static ProbeScreen* create(bool withStatusBar = false) {
        auto* screen = new ProbeScreen();
        if (!screen->Base::init(withStatusBar)) {
            screen->release();
            return nullptr;
        }
        screen->autorelease();
        return screen;
    }
    void doNotification(const std::string& object) override {
        heard.push_back(object);
        Base::doNotification(object);
    }
    std::vector<std::string> heard;

private:
    ProbeScreen() = default;
};

// A plain screen with one tappable item that counts its taps.
class ButtonScreen : public engine::Layer {
public:
    static ButtonScreen* create() {
        auto* screen = new ButtonScreen();
        screen->autorelease();
        return screen;
    }
    int taps = 0;
    engine::Menu* menu = nullptr;
    engine::MenuItem* button = nullptr;
    // What a tap does besides counting.
    std::function<void()> onTap;

private:
    ButtonScreen() {
        menu = engine::Menu::create();
        addChild(menu);
        button = engine::MenuItem::create([this](engine::Ref*) {
            ++taps;
            if (onTap) onTap();
        });
        button->setContentSize(engine::Size(200, 100));
        button->setPosition(320, 480);
        menu->addChild(button);
    }
};
