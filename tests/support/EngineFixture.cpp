/*
 * Runs the game engine offscreen in a temporary folder and gives tests the means to drive and
 * inspect it. SetUp makes the folder, then the runner, then the script player that works on that
 * runner; TearDown undoes them in reverse. Input and timed waits go through the player, frame
 * steps and screenshots through the runner. The find functions search the tree of the shown scene,
 * which during a fade is the incoming one.
 */
#include "tests/support/EngineFixture.h"

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/audio/Audio.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "platform/OffscreenBackend.h"

namespace {

// Saves are written with fsync; on a memory file system that costs nothing,
// so a soak measures the game rather than the disk.
std::string tempBase() {
    // A non-empty TMPDIR wins; next comes /dev/shm if files can be created there, and /tmp is the
    // fallback.
    const char* base = std::getenv("TMPDIR");
    if (base && *base) return base;
    if (access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    return "/tmp";
}

std::string makeTempFolder() {
    std::string pattern = tempBase() + "/brenvale-test-XXXXXX";
    // mkdtemp writes the final name over the six X characters, so it needs a writable buffer with
    // its own terminating zero.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return "";
    // The closing slash lets callers append a file name directly. An empty result means failure,
    // which SetUp asserts on.
    return std::string(buffer.data()) + "/";
}

// Walks depth first, a parent before its children and siblings in order. With firstOnly it stops
// at the first match, so `out` has to start empty; otherwise it also searches below a match.
void collect(engine::Node* node, const std::function<bool(engine::Node*)>& wanted,
             std::vector<engine::Node*>& out, bool firstOnly) {
    if (!node || (firstOnly && !out.empty())) return;
    if (wanted(node)) {
        out.push_back(node);
        if (firstOnly) return;
    }
    for (engine::Node* child : node->getChildren()) collect(child, wanted, out, firstOnly);
}

}  // namespace

void EngineFixture::SetUp() {
    writablePath_ = makeTempFolder();
    ASSERT_FALSE(writablePath_.empty()) << "cannot create a temporary folder";
    platform::RunnerConfig config;
    config.offscreen = true;
    config.assetRoot = BRENVALE_TEST_ASSETS;
    config.writablePath = writablePath_;
    // Called after the defaults are filled in and before the runner takes them, so configure can
    // change any of them.
    configure(config);
    runner_ = std::make_unique<platform::Runner>(config);
    std::string error;
    ASSERT_TRUE(runner_->start(error)) << error;
    // The player refers to the runner, so it is made last and reset first in TearDown.
    player_ = std::make_unique<platform::ScriptPlayer>(*runner_);
}

void EngineFixture::TearDown() {
    player_.reset();
    // GoogleTest calls TearDown even after a fatal failure in SetUp, so the runner may not exist
    // yet.
    if (runner_) runner_->shutdown();
    runner_.reset();
    // These two are shared instances that outlive the runner; observers and audio history would
    // otherwise carry over into the next test.
    engine::NotificationCenter::instance().clear();
    engine::Audio::instance().clearHistory();
    if (!writablePath_.empty()) {
        // With an error code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(writablePath_, ec);
    }
}

bool EngineFixture::launch(std::unique_ptr<engine::Application> app) {
    // On failure no frame is stepped, and the caller gets false to assert on.
    if (!runner_->launch(std::move(app))) return false;
    stepFrames(1);
    return true;
}

void EngineFixture::runScene(engine::Scene* scene) {
    engine::Director& director = engine::Director::instance();
    // The first scene has to start the director; later ones replace the running scene. One frame
    // is then stepped so that the new scene gets going.
    if (director.runningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    stepFrames(1);
}

void EngineFixture::setHeadless(bool headless) {
    runner_->setHeadless(headless);
}

void EngineFixture::stepFrames(int frames) {
    runner_->stepFrames(frames);
}

void EngineFixture::stepSeconds(float seconds) {
    player_->waitSeconds(seconds);
}

void EngineFixture::tap(float x, float y) {
    player_->tap(x, y);
}

void EngineFixture::drag(float x1, float y1, float x2, float y2, float seconds) {
    player_->drag(x1, y1, x2, y2, seconds);
}

void EngineFixture::touchDown(int id, float x, float y) {
    player_->touchDown(id, x, y);
}

void EngineFixture::touchMove(int id, float x, float y) {
    player_->touchMove(id, x, y);
}

void EngineFixture::touchUp(int id, float x, float y) {
    player_->touchUp(id, x, y);
}

void EngineFixture::backKey() {
    player_->backKey();
}

void EngineFixture::typeText(const std::string& utf8) {
    player_->typeText(utf8);
}

void EngineFixture::backspace() {
    player_->backspace();
}

void EngineFixture::enter() {
    player_->enter();
}

engine::Scene* EngineFixture::shownScene() const {
    engine::Scene* scene = engine::Director::instance().runningScene();
    // During a fade the running scene is the transition itself, and a search there could miss the
    // screen being opened.
    if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene)) return fade->inScene();
    return scene;
}

engine::Node* EngineFixture::findByTag(int tag) const {
    std::vector<engine::Node*> found;
    collect(
        shownScene(), [tag](engine::Node* n) { return n->getTag() == tag; }, found, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<engine::Node*> EngineFixture::findAllByTag(int tag) const {
    std::vector<engine::Node*> found;
    collect(
        shownScene(), [tag](engine::Node* n) { return n->getTag() == tag; }, found, false);
    return found;
}

// A null node or one that is not a label gives an empty string, the same as an empty label.
std::string EngineFixture::labelText(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->getString() : std::string();
}

engine::Label* EngineFixture::findLabelWithText(const std::string& text) const {
    std::vector<engine::Node*> found;
    collect(
        shownScene(),
        [&text](engine::Node* n) {
            auto* label = dynamic_cast<engine::Label*>(n);
            return label && label->getString() == text;
        },
        found, true);
    // The cast holds because the condition above accepts nothing but labels.
    return found.empty() ? nullptr : static_cast<engine::Label*>(found.front());
}

engine::Color4B EngineFixture::pixelAt(float x, float y) const {
    SDL_Surface* surface = runner_->offscreen() ? runner_->offscreen()->surface() : nullptr;
    // Transparent black also stands for a missing surface or a point outside it, so it does not
    // prove that such a pixel was drawn.
    if (!surface) return engine::Color4B(0, 0, 0, 0);
    runner_->renderer()->flush();  // the surface is read directly
    engine::Vec2 p = runner_->renderer()->view().designToPixels(engine::Vec2(x, y));
    // A design point names the pixel whose area contains it; the top edge belongs to the row below.
    int px = static_cast<int>(p.x);
    int py = static_cast<int>(p.y);
    // A point on the far edge lands one past the last row or column and is pulled back: on a
    // surface 960 high, 960 becomes row 959.
    if (py == surface->h) --py;
    if (px == surface->w) --px;
    if (px < 0 || py < 0 || px >= surface->w || py >= surface->h) return engine::Color4B(0, 0, 0, 0);
    // The pitch is the length of a row in bytes and may include padding, so the row is found in
    // bytes first and the column then counted in 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + py * surface->pitch;
    std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[px];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return engine::Color4B(r, g, b, a);
}

bool EngineFixture::screenshot(const std::string& path) {
    std::string error;
    bool ok = runner_->screenshot(path, error);
    // Marks the test as failed without stopping it; the result lets a caller react.
    if (!ok) ADD_FAILURE() << error;
    return ok;
}

// Writes a PNG of one colour into the test's writable folder, which TearDown removes.
std::string EngineFixture::makeImage(const std::string& name, int width, int height, engine::Color4B color) {
    std::string path = writablePath_ + name;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        ADD_FAILURE() << SDL_GetError();
        return "";
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    // A failed write is recorded as a test failure, but the surface is still freed and the path
    // returned; an empty path means that the surface could not be created.
    if (IMG_SavePNG(surface, path.c_str()) != 0)
        ADD_FAILURE() << "cannot write " << path << ": " << IMG_GetError();
    SDL_FreeSurface(surface);
    return path;
}
