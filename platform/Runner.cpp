/*
 * Brings up SDL, a backend and the engine renderer, feeds the director one frame at a time and
 * takes it all down again. A successful start comes first, then launch hands over the application.
 * Each frame handles pending events before it draws, and both loops, stepFrames with its fixed
 * step and runInteractive with its own pacing, go through frame. They stop on quit_, which an
 * event, the director or requestQuit can set.
 */
#include "platform/Runner.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/audio/Audio.h"
#include "engine/base/Ref.h"
#include "engine/os/FileUtils.h"
#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "platform/MobileBackend.h"
#include "platform/OffscreenBackend.h"
#include "platform/WindowBackend.h"

namespace platform {
namespace {

double nowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// An interval of zero or less falls back to 1/60 s, so the interactive loop always has a positive
// length to pace by.
double frameInterval() {
    double interval = engine::Director::instance().animationInterval();
    return interval > 0 ? interval : Runner::kFixedStep;
}

// A long stall (a debugger, a suspended laptop) must not turn into one giant
// step that throws every action and timer to its end.
constexpr double kLongestRealFrame = 0.25;

}  // namespace

// One bad side replaces both: 800 x 0 offscreen becomes 640 x 960, not 800 x 960. The body reads
// config_ because the parameter has been moved from.
Runner::Runner(RunnerConfig config) : config_(std::move(config)) {
    if (config_.width <= 0 || config_.height <= 0) {
        config_.width = config_.offscreen ? 640 : 480;
        config_.height = config_.offscreen ? 960 : 720;
    }
}

Runner::~Runner() {
    shutdown();
}

bool Runner::start(std::string& error) {
    // A second start on a running Runner closes the first run; on a fresh one this returns at
    // once.
    shutdown();
    if (config_.offscreen) OffscreenBackend::selectDummyDrivers();
    if (!config_.offscreen && config_.mobile) MobileBackend::setHints();
    // Audio opens lazily in the engine's audio service; a machine without a
    // sound card must still run the game.
    engine::Audio::instance().setDeviceAllowed(!config_.offscreen || config_.offscreenAudio);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        // sdlStarted_ is still false here, so shutdown() would do nothing and SDL has to be closed
        // directly. Later failures can use shutdown().
        SDL_Quit();
        return false;
    }
    sdlStarted_ = true;
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        shutdown();
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    if (config_.offscreen) {
        backend_ = std::make_unique<OffscreenBackend>(config_.width, config_.height);
    } else if (config_.mobile) {
        backend_ = std::make_unique<MobileBackend>(config_.title);
    } else {
        backend_ = std::make_unique<WindowBackend>(config_.title, config_.width, config_.height);
    }
    if (!backend_->open(error)) {
        shutdown();
        return false;
    }
    // The engine renderer draws through the backend's SDL renderer, so the backend must be open
    // first and must outlive it.
    renderer_ = std::make_unique<engine::Renderer>(backend_->sdlRenderer());
    if (OffscreenBackend* surface = offscreen()) renderer_->setSoftwareTarget(surface->surface());
    engine::Renderer::setCurrent(renderer_.get());

    if (!config_.assetRoot.empty()) engine::FileUtils::instance().setAssetRoot(config_.assetRoot);
    if (!config_.writablePath.empty()) engine::FileUtils::instance().setWritablePath(config_.writablePath);
    // The override comes before the fonts are told their language, because the next line reads the
    // device language back.
    if (!config_.language.empty()) engine::Application::overrideDeviceLanguage(config_.language);
    engine::Fonts::instance().setLanguage(engine::Application::deviceLanguageCode());

    // A restarted Runner begins with clean counters and flags, so a quit requested before start is
    // forgotten. The headless setting is kept.
    quit_ = false;
    background_ = false;
    frames_ = 0;
    texturesRebuilt_ = 0;
    nextFrameAt_ = 0;
    updateView();
    return true;
}

bool Runner::launch(std::unique_ptr<engine::Application> app) {
    app_ = std::move(app);
    if (!app_) return false;
    return app_->applicationDidFinishLaunching();
}

// The cast holds because start makes an OffscreenBackend exactly when config_.offscreen is set.
// Before start it gives null.
OffscreenBackend* Runner::offscreen() const {
    return config_.offscreen ? static_cast<OffscreenBackend*>(backend_.get()) : nullptr;
}

// Renderer and router get the same view, so touches map to what is drawn. The router also needs
// the size in window points, which can differ from output pixels on a dense display.
void Runner::updateView() {
    if (!backend_ || !renderer_) return;
    engine::View view(backend_->outputPixels(), engine::Director::instance().designSize());
    renderer_->setView(view);
    router_.setGeometry(view, backend_->windowPoints());
}

void Runner::pumpEvents() {
    SDL_Event event;
    WindowEvents happened;
    while (SDL_PollEvent(&event)) {
        // Each event gets its own record and is acted on at once, so a minimise and a restore in
        // one batch both reach the application, in order. Only quit waits until the queue is
        // empty.
        WindowEvents one;
        router_.handle(event, one);
        // Resize first so the touches that follow in the same batch map correctly.
        if (one.resized) updateView();
        if (one.minimized || one.toBackground) enterBackground();
        if (one.restored || one.toForeground) enterForeground();
        if (one.texturesLost) rebuildTextures();
        happened.quit = happened.quit || one.quit;
    }
    if (happened.quit || engine::Director::instance().isEndRequested()) quit_ = true;
}

void Runner::rebuildTextures() {
    if (!renderer_) return;
    // The nodes keep their Texture objects; only the SDL side is made anew.
    engine::Texture::rebuildAllOf(renderer_->sdl());
    // Counts the rebuilds, not the textures: one call adds one.
    ++texturesRebuilt_;
}

void Runner::enterBackground() {
    if (background_) return;
    // The flag is set before the hook runs, so a minimise and a background event for the same
    // change call the application once.
    background_ = true;
    router_.cancelTouches();
    if (app_) app_->applicationDidEnterBackground();
}

void Runner::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (app_) app_->applicationWillEnterForeground();
}

void Runner::draw(float dt) {
    if (headless_) {
        engine::Renderer::setCurrent(nullptr);
        engine::Director::instance().mainLoop(dt);
        // The renderer is made current again after each headless frame, ready for a screenshot or
        // a normal frame.
        engine::Renderer::setCurrent(renderer_.get());
        ++frames_;
        return;
    }
    updateView();
    renderer_->beginFrame();
    engine::Director::instance().mainLoop(dt);
    renderer_->endFrame();
    ++frames_;
}

bool Runner::redrawAndSave(const std::string& path, std::string& error) {
    updateView();
    renderer_->beginFrame();
    // drawScene takes no time step, unlike mainLoop in draw, and frames_ stays as it was.
    engine::Director::instance().drawScene();
    // Read back before endFrame presents: a presented window frame is gone.
    renderer_->flush();
    bool saved = backend_->savePng(path, error);
    renderer_->endFrame();
    return saved;
}

void Runner::frame(float dt) {
    if (!renderer_) return;
    pumpEvents();
    if (quit_ || !engine::Director::instance().isAnimating()) return;
    draw(dt);
    // The scene may ask for the end during this very frame; checking again here stops the loops
    // before another one.
    if (engine::Director::instance().isEndRequested()) quit_ = true;
}

void Runner::paceTo(double deadline) {
    double wait = deadline - nowSeconds();
    // SDL_Delay takes whole milliseconds and the fraction is cut off, so a wait of 16.7 ms asks
    // for 16. A deadline already past does not wait.
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

void Runner::stepFrames(int count) {
    for (int i = 0; i < count && !quit_; ++i) {
        // Offscreen frames run as fast as they can. In a window nextFrameAt_ lives on between
        // calls, so several short calls keep one steady rhythm.
        if (!config_.offscreen) {
            double now = nowSeconds();
            if (nextFrameAt_ < now - kFixedStep) nextFrameAt_ = now;  // fell behind: do not rush to catch up
            paceTo(nextFrameAt_);
            nextFrameAt_ += kFixedStep;
        }
        frame(kFixedStep);
    }
}

void Runner::runInteractive() {
    double last = nowSeconds();
    double next = last;
    bool wasAnimating = true;
    while (!quit_) {
        double interval = frameInterval();
        double now = nowSeconds();
        bool animating = engine::Director::instance().isAnimating();
        // After a pause the first frame is a normal one, not the length of the pause.
        if (animating && !wasAnimating) last = now - interval;
        wasAnimating = animating;
        // In a window the step is the real time since the last frame, capped: a stall of 3 s moves
        // the scene by 0.25 s. Offscreen it is the interval itself, however long the frame took.
        float dt = config_.offscreen ? static_cast<float>(interval)
                                     : static_cast<float>(std::min(now - last, kLongestRealFrame));
        last = now;
        frame(dt);
        next += interval;
        // A small lag is made up by shorter waits, but one longer than an interval restarts the
        // schedule from now, which avoids a burst of frames.
        if (next < nowSeconds() - interval) next = nowSeconds();
        paceTo(next);
    }
}

bool Runner::screenshot(const std::string& path, std::string& error) {
    if (!backend_ || !renderer_) {
        error = "the runner is not started";
        return false;
    }
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name has no parent folder, so nothing is created and ec stays clear.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
        error = "cannot create the folder " + parent.string() + ": " + ec.message();
        return false;
    }
    if (backend_->keepsLastFrame()) {
        renderer_->flush();  // what is drawn so far lands before the read
        return backend_->savePng(path, error);
    }
    return redrawAndSave(path, error);
}

void Runner::shutdown() {
    if (!sdlStarted_) return;
    // The order matters: scenes go before the application, and textures and fonts go while the
    // renderer still exists, since SDL textures belong to their renderer.
    engine::Director::instance().reset();
    app_.reset();
    engine::AutoreleasePool::instance().drain();
    engine::TextureCache::instance().removeAll();
    engine::Fonts::instance().clear();
    engine::Audio::instance().end();
    engine::Renderer::setCurrent(nullptr);
    renderer_.reset();
    // The override belongs to the engine, not to this object, and would otherwise carry over to
    // the next Runner in the process.
    if (!config_.language.empty()) engine::Application::overrideDeviceLanguage("");
    if (backend_) backend_->close();
    backend_.reset();
    Mix_Quit();
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    sdlStarted_ = false;
}

}  // namespace platform
