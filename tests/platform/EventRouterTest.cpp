/*
 * Feeds hand-built SDL events to the event router and compares what comes out with expected lines
 * of text. The router turns mouse and finger positions into the 640 by 960 design space and passes
 * touches, keys and text to a sink, which here writes each call down in order. Window events and
 * quit requests set flags in a separate WindowEvents object instead. Tests that send touches set
 * the geometry first, because the mapping depends on the window's size in both pixels and points.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/EventRouter.h"

namespace {

using engine::input::TouchPhase;

// Writes what reached the engine as short lines, e.g. "touch 0 began 320,480".
class RecordingSink : public platform::InputSink {
public:
    std::vector<std::string> lines;
    void touch(int id, TouchPhase phase, engine::Vec2 p) override {
        // Indexed by the numeric value of the phase, so these names must stay in the same order as
        // the enumerators.
        static const char* names[] = {"began", "moved", "ended", "cancelled"};
        char line[96];
        // %g drops trailing zeros, so 320.0 is written as 320 and the expected lines can use plain
        // whole numbers.
        std::snprintf(line, sizeof line, "touch %d %s %g,%g", id, names[static_cast<int>(phase)], p.x, p.y);
        lines.push_back(line);
    }
    void backKey() override { lines.push_back("back"); }
    void textInput(const std::string& t) override { lines.push_back("text " + t); }
    void deleteBackward() override { lines.push_back("delete"); }
    void enterKey() override { lines.push_back("enter"); }
};

// Builds a button event in window points with y growing downwards. The which value tells a real
// mouse (0 here) from one that SDL imitates from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not points. The default device number
// merely has to differ from SDL_MOUSE_TOUCHID, which marks touches that SDL made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class EventRouterTest : public ::testing::Test {
protected:
    // Pixels set the scale and letterbox of the view, while points are the units of mouse events.
    // The two sizes differ on a high-DPI screen, so both are passed.
    void geometry(float pixelsW, float pixelsH, float pointsW, float pointsH) {
        router.setGeometry(engine::View(engine::Size(pixelsW, pixelsH), engine::Size(640, 960)),
                           engine::Size(pointsW, pointsH));
    }
    // One WindowEvents object serves all calls within a test and is not cleared here, so its flags
    // add up from one send to the next.
    void send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) router.handle(e, window);
    }
    // Declared before the router because members are built in this order and the router is
    // constructed from the sink.
    RecordingSink sink;
    platform::EventRouter router{sink};
    platform::WindowEvents window;
};

TEST_F(EventRouterTest, MouseIsFingerZeroInDesignSpace) {
    struct Case {
        float pixelsW, pixelsH, pointsW, pointsH;
        int x, y;
    };
    // The window's centre is the design centre whatever the scale, letterbox or pixel density.
    const Case cases[] = {
        {480, 720, 480, 720, 240, 360},    // default window, scale 0.75
        {800, 960, 800, 960, 400, 480},    // wide: bars left and right
        {640, 1200, 640, 1200, 320, 600},  // tall: bars above and below
        {960, 1440, 480, 720, 240, 360},   // high-DPI: two pixels per point
    };
    for (const Case& c : cases) {
        sink.lines.clear();
        geometry(c.pixelsW, c.pixelsH, c.pointsW, c.pointsH);
        // In the wide case the scale is 1 and each bar is 80 pixels, so x 400 gives 400 - 80 =
        // 320. In the high-DPI case 240 points are 480 pixels, and at scale 1.5 that is again 320.
        send({mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y), mouseButton(SDL_MOUSEBUTTONUP, c.x, c.y)});
        EXPECT_EQ(sink.lines, (std::vector<std::string>{"touch 0 began 320,480", "touch 0 ended 320,480"}))
            << c.pixelsW << "x" << c.pixelsH;
    }
    // Top-left corner of the default window is the design's top left (y up).
    sink.lines.clear();
    geometry(480, 720, 480, 720);
    // At scale 0.75 the far corner gives x = 480 / 0.75 = 640 and y = 960 - 720 / 0.75 = 0. The
    // move is reported because the left button is held.
    send({mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), mouseMotion(480, 720),
          mouseButton(SDL_MOUSEBUTTONUP, 480, 720)});
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"touch 0 began 0,960", "touch 0 moved 640,0",
                                                    "touch 0 ended 640,0"}));
}

TEST_F(EventRouterTest, IgnoresHoverOtherButtonsAndMouseMadeFromTouches) {
    geometry(640, 960, 640, 960);
    // SDL can report one action as both mouse and touch, so the imitated copy has to be dropped or
    // the engine would see it twice. The last left release is from the real mouse, but no accepted
    // press came before it, so it gives nothing either.
    send({mouseMotion(10, 10), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseMotion(20, 20, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONUP, 20, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONUP, 10, 10), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(EventRouterTest, FingersGetSmallIdsThatAreReused) {
    geometry(480, 720, 480, 720);
    // Id 0 belongs to the mouse, so fingers start at 1. Finger 1003 takes over id 1, freed when
    // 1001 lifted, while 1002 still holds 2. Finger 9999 never went down, so its motion is
    // dropped. For position, (0.25, 0.75) becomes x = 0.25 * 640 = 160 and y = 960 - 0.75 * 960 =
    // 240.
    send({finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 1002, 0.25f, 0.75f),
          finger(SDL_FINGERMOTION, 1002, 0.5f, 1.0f), finger(SDL_FINGERUP, 1001, 0.5f, 0.5f),
          finger(SDL_FINGERDOWN, 1003, 0, 0), finger(SDL_FINGERUP, 1002, 0.5f, 1.0f),
          finger(SDL_FINGERMOTION, 9999, 0.1f, 0.1f)});
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"touch 1 began 320,480", "touch 2 began 160,240",
                                                    "touch 2 moved 320,0", "touch 1 ended 320,480",
                                                    "touch 1 began 0,960", "touch 2 ended 320,0"}));
}

TEST_F(EventRouterTest, KeysAndText) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "\xED\x95\x9C");
    // Holding Backspace keeps deleting, but auto-repeat of Escape or Enter is ignored, so one long
    // press cannot go back or confirm several times. The A key gives nothing by itself, since
    // characters arrive through the text event, whose UTF-8 bytes must pass unchanged.
    send({key(SDL_SCANCODE_ESCAPE), key(SDL_SCANCODE_ESCAPE, 1), key(SDL_SCANCODE_AC_BACK),
          key(SDL_SCANCODE_BACKSPACE), key(SDL_SCANCODE_BACKSPACE, 1), key(SDL_SCANCODE_RETURN),
          key(SDL_SCANCODE_KP_ENTER, 1), key(SDL_SCANCODE_A), text});
    EXPECT_EQ(sink.lines,
              (std::vector<std::string>{"back", "back", "delete", "delete", "enter", "text \xED\x95\x9C"}));
}

TEST_F(EventRouterTest, WindowHappeningsAndCancelledTouches) {
    geometry(640, 960, 640, 960);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send({windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_TRUE(window.resized && window.minimized && window.restored);
    EXPECT_FALSE(window.quit);
    send({quit});
    EXPECT_TRUE(window.quit);

    // The mouse is 860 points from the top, which is y = 960 - 860 = 100 in design space. Mouse
    // and finger are both held here, so one cancel has to end two touches.
    send({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 860), finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
    router.cancelTouches();
    router.cancelTouches();  // nothing is held any more
    // Releases that follow a cancel must stay silent, otherwise a touch would finish twice. Hence
    // the expected list stops at the two cancelled lines.
    send({mouseButton(SDL_MOUSEBUTTONUP, 100, 860), finger(SDL_FINGERUP, 5, 0.5f, 0.5f)});
    EXPECT_EQ(sink.lines,
              (std::vector<std::string>{"touch 0 began 100,100", "touch 1 began 320,480",
                                        "touch 0 cancelled 100,100", "touch 1 cancelled 320,480"}));
}

}  // namespace
