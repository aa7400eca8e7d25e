#pragma once
// Turns SDL events of a window into player input: the left mouse button is
// finger 0, touch-screen fingers get ids from 1, Escape and the Android back
// key are the back key. Positions go window points -> output pixels -> design
// space through the View, so letterbox borders and resizes are handled.
#include <SDL.h>

#include <map>

#include "engine/render/View.h"
#include "platform/InputSink.h"

namespace platform {

// Window-level happenings the runner acts on, collected while events are routed.
struct WindowEvents {
    bool quit = false;
    bool resized = false;
    bool minimized = false;
    bool restored = false;
    // A phone's app life cycle: the app leaves the screen (or is about to be
    // ended), comes back, or its render device lost every texture.
    bool toBackground = false;
    bool toForeground = false;
    bool texturesLost = false;
};

class EventRouter {
public:
    explicit EventRouter(InputSink& sink) : sink_(sink) {}

    // `view` maps output pixels to design space; `windowPoints` is the window
    // size in the units of mouse events (it differs from pixels on high-DPI screens).
    void setGeometry(const engine::View& view, engine::Size windowPoints);

    void handle(const SDL_Event& event, WindowEvents& out);

    // Ends every held touch with Cancelled (the window lost the player's attention).
    void cancelTouches();

private:
    engine::Vec2 pointsToDesign(float x, float y) const;
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void handleKey(const SDL_KeyboardEvent& key);

    InputSink& sink_;
    engine::View view_;
    engine::Size windowPoints_{640, 960};
    bool mouseDown_ = false;
    engine::Vec2 mouseLast_;
    struct HeldFinger {
        int id;
        engine::Vec2 last;
    };
    std::map<SDL_FingerID, HeldFinger> fingers_;
};

}  // namespace platform
