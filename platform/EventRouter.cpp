/*
 * Routes window events two ways: input goes straight to the sink as touches, keys and text, while
 * window and life-cycle changes are only flagged for the caller. A touch is remembered from its
 * press to its release, and moves or releases without a remembered press are dropped. That memory
 * lets cancelTouches end whatever is held, after which late events for those touches have no
 * effect. Geometry must be set again whenever the view or window size changes, as positions are
 * converted on arrival.
 */
#include "platform/EventRouter.h"

namespace platform {

using engine::input::TouchPhase;

void EventRouter::setGeometry(const engine::View& view, engine::Size windowPoints) {
    view_ = view;
    // A zero size is ignored and the last good one kept, because pointsToDesign divides by it.
    if (windowPoints.width > 0 && windowPoints.height > 0) windowPoints_ = windowPoints;
}

engine::Vec2 EventRouter::pointsToDesign(float x, float y) const {
    engine::Size frame = view_.frameSize();
    // With a 640-point-wide window on a 1280-pixel frame, x = 100 becomes pixel 200 before the
    // view maps it.
    engine::Vec2 pixels(x * frame.width / windowPoints_.width, y * frame.height / windowPoints_.height);
    return view_.pixelsToDesign(pixels);
}

// Flags in `out` are only ever set here, so one WindowEvents can gather several events; the caller
// starts each batch with a fresh one. Held touches are not cancelled by window or background
// events: that is left to cancelTouches.
void EventRouter::handle(const SDL_Event& event, WindowEvents& out) {
    switch (event.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.resized = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.minimized = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    out.restored = true;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    out.quit = true;
                    break;
                default:
                    break;
            }
            break;
        // Saving on "will enter" is the last moment a phone guarantees: a
        // game in the background may be ended without another word.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_TERMINATING:
            out.toBackground = true;
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            out.toForeground = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            out.texturesLost = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens also send mouse events for the same contact; the finger events count.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // A second press without a release would begin touch 0 twice.
            if (mouseDown_) break;
            mouseDown_ = true;
            mouseLast_ =
                pointsToDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            sink_.touch(0, TouchPhase::Began, mouseLast_);
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the button is held, since a hovering mouse has no
            // counterpart on a touch screen.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            mouseLast_ =
                pointsToDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            sink_.touch(0, TouchPhase::Moved, mouseLast_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // The release of a press that was never seen, or was already cancelled, must not end a
            // touch the sink does not hold.
            if (!mouseDown_) break;
            mouseDown_ = false;
            mouseLast_ =
                pointsToDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            sink_.touch(0, TouchPhase::Ended, mouseLast_);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            if (event.text.text[0]) sink_.textInput(event.text.text);
            break;
        default:
            break;
    }
}

void EventRouter::handleFinger(const SDL_TouchFingerEvent& finger) {
    // Fingers SDL makes up from the mouse would double the mouse's own touch.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    engine::Size frame = view_.frameSize();
    // SDL gives finger positions as fractions of the window, so they scale by the frame directly:
    // 0.5 on a 1280-pixel frame is pixel 640. Window points play no part.
    engine::Vec2 point = view_.pixelsToDesign(engine::Vec2(finger.x * frame.width, finger.y * frame.height));
    auto held = fingers_.find(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) {
        if (held != fingers_.end()) return;
        // The smallest free id, so ids stay small and reusable like a phone's pointer indices.
        auto inUse = [this](int candidate) {
            for (const auto& entry : fingers_)
                if (entry.second.id == candidate) return true;
            return false;
        };
        // Starts at 1 because 0 is the mouse. With 1 and 2 held, lifting 1 makes the next finger 1
        // again while 2 keeps its id.
        int id = 1;
        while (inUse(id)) ++id;
        fingers_[finger.fingerId] = HeldFinger{id, point};
        sink_.touch(id, TouchPhase::Began, point);
        return;
    }
    // A finger that was cancelled while still on the glass is unknown here until it is pressed
    // again.
    if (held == fingers_.end()) return;
    held->second.last = point;
    if (finger.type == SDL_FINGERMOTION) {
        sink_.touch(held->second.id, TouchPhase::Moved, point);
    } else {
        // The id is copied because erasing invalidates `held`. Erasing first also frees the id
        // before the sink is told.
        int id = held->second.id;
        fingers_.erase(held);
        sink_.touch(id, TouchPhase::Ended, point);
    }
}

void EventRouter::handleKey(const SDL_KeyboardEvent& key) {
    SDL_Scancode code = key.keysym.scancode;
    if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK || key.keysym.sym == SDLK_AC_BACK) {
        // Key repeats are dropped, so holding the key goes back one step instead of several.
        if (!key.repeat) sink_.backKey();
    } else if (code == SDL_SCANCODE_BACKSPACE) {
        sink_.deleteBackward();  // held backspace repeats, as in any text field
    } else if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) {
        if (!key.repeat) sink_.enterKey();
    }
}

// Each touch is cancelled at its last known place, as no event supplies a new one.
void EventRouter::cancelTouches() {
    if (mouseDown_) {
        mouseDown_ = false;
        sink_.touch(0, TouchPhase::Cancelled, mouseLast_);
    }
    std::map<SDL_FingerID, HeldFinger> held;
    // Emptied before the sink is called, so the loop walks a private list that stays valid even if
    // a callback leads back into this router.
    held.swap(fingers_);
    for (const auto& entry : held) sink_.touch(entry.second.id, TouchPhase::Cancelled, entry.second.last);
}

}  // namespace platform
