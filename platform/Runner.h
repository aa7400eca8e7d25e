#pragma once
// Runs the engine on the desktop: owns SDL, the backend (window or offscreen),
// the engine renderer, the application object and the frame loop, and takes
// everything down again in order.
#include <memory>
#include <string>

#include "engine/os/Application.h"
#include "engine/render/Renderer.h"
#include "platform/Backend.h"
#include "platform/EventRouter.h"

namespace platform {

class OffscreenBackend;

struct RunnerConfig {
    bool offscreen = true;
    // Not offscreen: the phone's full-screen window (MobileBackend) instead of a desktop one.
    bool mobile = false;
    std::string assetRoot;     // empty: leave the engine's asset root as it is
    std::string writablePath;  // empty: leave the engine's writable folder as it is
    std::string language;      // non-empty: overrides the device language
    int width = 0;             // output size; 0 x 0: 640 x 960 offscreen, 480 x 720 in a window
    int height = 0;
    std::string title = "Brenvale";
    // Offscreen runs (scripts, tests) stay silent and never open the audio
    // device unless they ask for it; a window always may.
    bool offscreenAudio = false;
};

class Runner {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;

    explicit Runner(RunnerConfig config);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Initialises SDL and its libraries, opens the backend and makes the engine
    // renderer current. On failure everything opened is closed again.
    bool start(std::string& error);
    // Takes the application and calls its launch hook once; false when the hook fails.
    bool launch(std::unique_ptr<engine::Application> app);
    engine::Application* application() const { return app_.get(); }

    // One frame of `dt` seconds: pending events first, then update and draw
    // unless the director is stopped (events are still handled then).
    void frame(float dt);
    // Fixed 1/60 s frames; in a window they are paced to real time so a
    // scripted run can be watched.
    void stepFrames(int count);

    // Until quit: real time in a window; offscreen in fixed steps paced to the
    // director's interval (quit with Ctrl+C).
    void runInteractive();

    // Headless frames update the scene but draw nothing (no renderer is
    // current while they run): for soaks that drive screens by the thousand.
    // A screenshot still draws the frame as it stands.
    void setHeadless(bool headless) { headless_ = headless; }
    bool isHeadless() const { return headless_; }

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // What minimising and restoring the window do; each calls its hook once
    // per change (repeated calls are ignored).
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }
    // What a lost render device does: every texture is made again from its source.
    void rebuildTextures();
    int texturesRebuilt() const { return texturesRebuilt_; }

    // Saves the last frame as a PNG, creating the folder when needed. A window
    // draws the scene once more for it, as it stands (its presented frames
    // cannot be read back); nothing in the game moves on for a shot.
    bool screenshot(const std::string& path, std::string& error);

    bool isOffscreen() const { return config_.offscreen; }
    OffscreenBackend* offscreen() const;  // null in a window
    Backend* backend() const { return backend_.get(); }
    engine::Renderer* renderer() const { return renderer_.get(); }
    long frameCount() const { return frames_; }

    // Ends every scene and frees the engine's caches, then closes SDL. Safe to call twice.
    void shutdown();

private:
    void pumpEvents();
    void updateView();
    void draw(float dt);
    bool redrawAndSave(const std::string& path, std::string& error);
    void paceTo(double seconds);

    RunnerConfig config_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::Application> app_;
    EngineInputSink input_;
    EventRouter router_{input_};
    bool sdlStarted_ = false;
    bool quit_ = false;
    bool headless_ = false;
    bool background_ = false;
    long frames_ = 0;
    int texturesRebuilt_ = 0;
    double nextFrameAt_ = 0;  // seconds on the performance clock, for paced stepping
};

}  // namespace platform
