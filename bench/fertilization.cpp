// The conception round's own work per frame: the Box2D step, placing every
// sprite from its body, the ovum moves and the contact walk, without drawing.
//
//   BM_PhysicsFrame  one frame with 3 ova and 300 sperm in flight; budget_pct
//                    is its share of a 60 fps frame (16.67 ms).
//   BM_WholeRound    the READY pause and a 30 s round of 1/60 s frames with a
//                    shot every 0.2 s at moving ova that drop acid;
//                    realtime_pct is the simulation's share of the 32 s it covers.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "platform/Runner.h"
#include "screens/conception/Fertilization.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr float kStep = platform::Runner::kFixedStep;

// The offscreen engine and a running game with a head and one wife, for the
// length of one benchmark.
class Session {
public:
    explicit Session(benchmark::State& state) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        char pattern[] = "/tmp/brenvale-bench-XXXXXX";
        if (!mkdtemp(pattern)) {
            state.SkipWithError("cannot create a temporary folder");
            return;
        }
        folder_ = std::string(pattern) + "/";
        platform::RunnerConfig config;
        config.offscreen = true;
        config.width = 640;
        config.height = 960;
        config.assetRoot = BRENVALE_TEST_ASSETS;
        config.writablePath = folder_;
        runner_ = std::make_unique<platform::Runner>(config);
        std::string error;
        if (!runner_->start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        GameSetting::getInstance()->LoadLanguageTable();
        GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_ENGLISH);
        GameState* game = GameState::getInstance();
        game->Init();
        game->SetSaveSlot(0);
        game->CreateGame();
        auto* head = new Human();
        head->SetType(Human::TYPE_HEAD);
        head->SetAge(26);
        head->SetLife(100);
        GameState::getGame()->AddFamily(head);
        GameState::getGame()->NewGame();
        wife_ = new Human();
        wife_->SetType(Human::TYPE_WIFE);
        wife_->SetTwinLevel(51);  // always three ova
        GameState::getGame()->AddFamily(wife_);
        engine::Director::instance().runWithScene(engine::Scene::create());
        runner_->stepFrames(1);
        ok_ = true;
    }
    ~Session() {
        GameState::getInstance()->DeleteGame();
        if (runner_) runner_->shutdown();
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    bool ok() const { return ok_; }

    // A fresh round for the wife at the difficulty, already playing.
    Fertilization* newRound(int difficulty, int health) {
        srand48(3);
        wife_->SetDifficult(difficulty);
        wife_->SetPregnaancy(0);
        GameState::getGame()->SetPlayerHealth(health);
        Fertilization* round = Fertilization::create(wife_);
        round->retain();
        round->Start();
        return round;
    }

private:
    std::string folder_;
    std::unique_ptr<platform::Runner> runner_;
    Human* wife_ = nullptr;  // owned by the family
    bool ok_ = false;
};

void BM_PhysicsFrame(benchmark::State& state) {
    Session session(state);
    if (!session.ok()) return;
    double totalMs = 0;
    int contacts = 0;
    for (auto _ : state) {
        Fertilization* round = session.newRound(0, 1000);
        // 300 shots on their way up in rows under the ova, as a held finger
        // sweeping the band leaves them.
        for (int row = 0; row < 15; ++row)
            for (int column = 0; column < 20; ++column)
                round->CreateSperm(
                    engine::Vec2(20.0f + 30.0f * static_cast<float>(column), 30.0f + 38.0f * row));
        const auto start = std::chrono::steady_clock::now();
        round->update(kStep);
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        contacts = round->GetWorld()->GetContactCount();
        round->release();
        engine::AutoreleasePool::instance().drain();
    }
    const double frameMs = totalMs / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frameMs;
    state.counters["budget_pct"] = 100.0 * frameMs / kBudgetMs;
    state.counters["contacts"] = contacts;
}

void BM_WholeRound(benchmark::State& state) {
    Session session(state);
    if (!session.ok()) return;
    constexpr int kFrames = 32 * 60;
    double totalMs = 0;
    int pregnancies = 0;
    for (auto _ : state) {
        Fertilization* round = session.newRound(static_cast<int>(state.range(0)), 1000);
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            // The player's taps: the round takes them only while it is playing.
            if (frame % 12 == 0 && round->GetState() == Fertilization::STATE_PLAYING)
                round->ShotSperm(engine::Vec2(static_cast<float>(80 + (frame * 37) % 480), 100));
            round->update(kStep);
        }
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        pregnancies = GameState::getGame()->GetFamily().back()->GetPregnancy();
        round->release();
        engine::AutoreleasePool::instance().drain();
    }
    const double roundMs = totalMs / static_cast<double>(state.iterations());
    state.counters["round_ms"] = roundMs;
    state.counters["frame_ms"] = roundMs / kFrames;
    state.counters["realtime_pct"] = 100.0 * roundMs / (kFrames * kBudgetMs);
    state.counters["pregnancies"] = pregnancies;
}

BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeRound)->ArgName("difficulty")->Arg(0)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
