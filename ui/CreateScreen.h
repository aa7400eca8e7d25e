#pragma once
// The create() of every screen, panel and layer: construct, set up with its
// arguments, hand the first reference to the autorelease pool. A set-up that
// fails releases the node and gives null, so a screen that cannot be built
// is never shown and never leaked.
//   Trial* Trial::create(Human* d, int kind) { return CreateScreen(new Trial(), &Trial::setUp, d, kind); }
// The set-up is passed as a member pointer, so it may stay private; a screen
// with overloaded set-ups passes the result of the one it called (KeepIfSetUp).
#include <utility>

template <class Screen>
Screen* KeepIfSetUp(Screen* screen, bool setUp) {
    if (!setUp) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

template <class Screen, class Owner, class... Params, class... Args>
Screen* CreateScreen(Screen* screen, bool (Owner::*setUp)(Params...), Args&&... args) {
    return KeepIfSetUp(screen, (screen->*setUp)(std::forward<Args>(args)...));
}
