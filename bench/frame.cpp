// One frame of a busy scene, offscreen at 640 x 960: the director's update
// (timers, actions) plus drawing into the software surface. The counters give
// the frame time and its share of a 60 fps frame budget (16.67 ms).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/Runner.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kLabels = 200;
constexpr double kBudgetMs = 1000.0 / 60.0;

// A small deterministic generator, so every run draws the same scene.
struct Lcg {
    unsigned state = 12345;
    float next(float range) {
        state = state * 1103515245u + 12345u;
        return static_cast<float>((state >> 8) % 10000) / 10000.0f * range;
    }
};

std::string writeImage(const std::string& folder) {
    std::string path = folder + "bench_sprite.png";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return "";
    for (int y = 0; y < 32; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < 32; ++x)
            row[x] = 0xFF000000u | static_cast<Uint32>(x * 8) << 16 | static_cast<Uint32>(y * 8);
    }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return path;
}

engine::Scene* busyScene(const std::string& image) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B(30, 30, 40, 255)), -1);
    Lcg random;
    for (int i = 0; i < kSprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::create(image);
        if (!sprite) return scene;
        sprite->setPosition(random.next(640), random.next(960));
        sprite->setColor(engine::Color3B(static_cast<std::uint8_t>(128 + random.next(127)), 200, 255));
        sprite->setOpacity(static_cast<std::uint8_t>(128 + random.next(127)));
        // A quarter spin, a quarter drift back and forth, the rest stand still.
        if (i % 4 == 0) {
            sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));
        } else if (i % 4 == 1) {
            engine::Vec2 step(random.next(80) - 40, random.next(80) - 40);
            sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(1, step), engine::MoveBy::create(1, engine::Vec2(-step.x, -step.y)))));
        }
        scene->addChild(sprite, i % 7);
    }
    static const char* const kWords[] = {"Gold", "Health", "\xEA\xB0\x80\xEC\xA1\xB1",
                                         "Year", "AP",     "\xE5\xAE\xB6\xE6\x97\x8F",
                                         "Wife", "Son"};
    for (int i = 0; i < kLabels; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %d", kWords[i % 8], i * 37 % 1000);
        engine::Label* label = engine::Label::create(text, "", 18 + static_cast<float>(i % 4) * 6);
        label->setPosition(random.next(640), random.next(960));
        scene->addChild(label, 10);
    }
    return scene;
}

void BM_Frame(benchmark::State& state) {
    // Mode 0: offscreen, the whole frame; 1: the director's update alone (no
    // renderer), to tell the engine's own cost from the rasteriser's; 2: the
    // whole frame in a window (needs a display, e.g. Xvfb, for a GPU renderer).
    const int mode = static_cast<int>(state.range(0));
    const bool draw = mode != 1;
    if (mode == 2 && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display for the window mode");
        return;
    }
    char pattern[] = "/tmp/brenvale-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    std::string folder = std::string(pattern) + "/";
    platform::RunnerConfig config;
    config.offscreen = mode != 2;
    config.width = 640;
    config.height = 960;
    config.assetRoot = BRENVALE_TEST_ASSETS;
    config.writablePath = folder;
    platform::Runner runner(config);
    std::string error;
    if (!runner.start(error)) {
        state.SkipWithError(error.c_str());
        std::filesystem::remove_all(folder);
        return;
    }
    engine::Director::instance().runWithScene(busyScene(writeImage(folder)));
    runner.stepFrames(3);  // labels render their textures on their first draw

    if (!draw) engine::Renderer::setCurrent(nullptr);
    double totalMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (draw) {
            runner.frame(platform::Runner::kFixedStep);
        } else {
            engine::Director::instance().mainLoop(platform::Runner::kFixedStep);
        }
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    double frameMs = totalMs / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frameMs;
    state.counters["budget_pct"] = 100.0 * frameMs / kBudgetMs;
    if (draw) {
        state.counters["draw_calls"] = runner.renderer()->drawCalls();
        state.counters["blended_here"] = runner.renderer()->blendedDraws();
    }
    engine::Renderer::setCurrent(runner.renderer());

    runner.shutdown();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

BENCHMARK(BM_Frame)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
