// How the game's costs grow with the dynasty: the year-end screen built for
// 1,000, 4,000 and 10,000 persons and the tap that closes the year, and the
// long lists (the family tree, the disowning list) opened, left idle and
// scrolled with 1,000 and 10,000 rows.
// Every figure is a share of the 60 fps frame budget; the year end's growth
// from 1,000 to 10,000 persons is printed at the end as one ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameApp.h"
#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Spot.h"
#include "bench/RunningGame.h"
#include "platform/Runner.h"
#include "screens/front/Logo.h"
#include "screens/year/NewYear.h"
#include "ui/SceneManager.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;

platform::Runner* g_runner = nullptr;

using Clock = std::chrono::steady_clock;

double pct(Clock::time_point start) {
    return 100.0 * std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kBudgetMs;
}

// One frame, as a share of the budget.
double timedFrame() {
    const auto start = Clock::now();
    g_runner->frame(platform::Runner::kFixedStep);
    return pct(start);
}

// Leaves whatever screen runs for an empty one, so the next game can be
// dropped with nobody on screen holding its persons.
void clearStage() {
    engine::Director::instance().replaceScene(engine::Scene::create());
    g_runner->stepFrames(2);
}

GameData* newGame() {
    GameState* state = GameState::getInstance();
    state->DeleteGame();
    state->SetSaveSlot(0);
    state->CreateGame();
    return GameState::getGame();
}

// Staff of one kind a household can keep: one is hired a year at most and
// staff never retire, so about a lifetime's worth (50 to 200 years of life,
// two a year lost). Every tutor teaches every child of 19 or under, so a
// staff growing with the family would make the year end grow faster by rule.
constexpr int kStaffOfAKind = 40;

// A head of 60 and `persons` more: one in ten a girlfriend, one in seven
// staff (up to kStaffOfAKind of each kind), one in five a wife, the rest
// children of every age from 1 to 44, the grown ones with a job. Habits and
// advantages are drawn as in play, so the violent, the gamblers and the
// betrayers all meet their checks.
void fillDynasty(GameData* game, int persons, long seed) {
    srand48(seed);
    Human* head = new Human();
    head->SetType(Human::TYPE_HEAD);
    head->SetAge(60);
    head->SetLife(1000);
    game->AddFamily(head);
    game->NewGame();
    game->AddPlayerGold(1000000);
    std::vector<Spot*>& spots = game->GetSpotArray();
    int staff[4] = {};
    for (int i = 1; i < persons; ++i) {
        if (i % 10 == 0) {
            game->AddGirlfriend(spots[i % spots.size()]->MeetHuman());
        } else if (i % 7 == 0 && staff[i % 4] < kStaffOfAKind) {
            ++staff[i % 4];
            game->AddFamily(new Human(static_cast<Human::TYPE>(Human::TYPE_MAID + i % 4)));
        } else if (i % 5 == 0) {
            Human* wife = spots[i % spots.size()]->MeetHuman();
            wife->SetType(Human::TYPE_WIFE);
            wife->SetPregnaancy(i % 3 == 0 ? 1 : 0);
            game->AddFamily(wife);
        } else {
            Human* child = game->BornChild(head);
            child->SetAge(1 + i % 44);
            if (child->GetAge() > 20) child->RandomJobByAttr();
        }
    }
}

// A summary of what a year end did, to tell two builds' outcomes apart:
// the queued events with whom they name, and every person's state.
double outcomeDigest(NewYear* year, GameData* game) {
    std::map<void*, unsigned> index;
    unsigned n = 0;
    for (Human* h : game->GetFamily()) index[h] = ++n;
    for (Human* h : game->GetGirlfriend()) index[h] = ++n;
    unsigned long long digest = 1469598103934665603ULL;
    auto mix = [&](long long v) { digest = (digest ^ static_cast<unsigned long long>(v)) * 1099511628211ULL; };
    for (const NewYear::NEW_EVENT& event : year->GetEventQueue()) {
        mix(event.type);
        mix(index.count(event.subject) ? index[event.subject] : 0);
        mix(event.partner ? 1 : 0);
    }
    for (Human* h : game->GetFamily()) {
        mix(h->GetAge());
        mix(h->GetLife());
        for (int a = 0; a < Human::ATTR_COUNT; ++a) mix(h->GetAttr(a));
    }
    return static_cast<double>(digest % 10000000);
}

NewYear* runningYear() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* year = dynamic_cast<NewYear*>(child)) return year;
    return nullptr;
}

// The year-end screen as the main screen's button asks for it: every
// person aged, the year's events checked and queued, the screen made.
void BM_YearEnd(benchmark::State& state) {
    const int persons = static_cast<int>(state.range(0));
    double best = 1e9, worst = 0, digest = 0, events = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearStage();
        GameData* game = newGame();
        fillDynasty(game, persons, 11);
        srand48(5);
        state.ResumeTiming();
        const auto start = Clock::now();
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_NEW_YEAR, nullptr, SceneManager::REPLACE_NONE,
                                               0);
        const double built = pct(start);
        state.PauseTiming();
        best = std::min(best, built);
        worst = std::max(worst, built);
        g_runner->frame(platform::Runner::kFixedStep);
        if (NewYear* year = runningYear()) {
            digest = outcomeDigest(year, game);
            events = static_cast<double>(year->GetEventQueue().size());
        }
        state.ResumeTiming();
    }
    state.counters["best_pct"] = best;
    state.counters["worst_pct"] = worst;
    state.counters["events"] = events;
    state.counters["digest"] = digest;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The tap on the year's last event: everybody who died or left this year is
// taken out of the lists and the main screen is built. The events
// before it are run straight through, questions left unanswered.
void BM_YearClose(benchmark::State& state) {
    const int persons = static_cast<int>(state.range(0));
    double best = 1e9, worst = 0, removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearStage();
        fillDynasty(newGame(), persons, 11);
        srand48(5);
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_NEW_YEAR, nullptr, SceneManager::REPLACE_NONE,
                                               0);
        g_runner->frame(platform::Runner::kFixedStep);
        NewYear* year = runningYear();
        if (!year) {
            state.SkipWithError("the year-end screen did not open");
            break;
        }
        while (!year->GetEventQueue().empty()) year->DoEvent();
        removed = static_cast<double>(year->GetRemovedPersons().size());
        state.ResumeTiming();
        const auto start = Clock::now();
        year->DoEvent();
        const double tap = pct(start);
        best = std::min(best, tap);
        worst = std::max(worst, tap);
    }
    // The tap also builds the main screen: cold (its pictures decoded) in
    // the first round, warm in the fastest.
    state.counters["best_pct"] = best;
    state.counters["worst_pct"] = worst;
    state.counters["removed"] = removed;
}

// Drags a finger across the window, from `from` to `to` in y, again and
// again: up a list brings the rows below into view, down the family tree
// (which opens on the living household at its foot) brings up the elders.
void scrollFrames(int frames, float from, float to, std::vector<double>& out) {
    const float x = 320, top = to, bottom = from;
    engine::input::touch(1, engine::input::TouchPhase::Began, engine::Vec2(x, bottom));
    for (int i = 1; i <= frames; ++i) {
        const float y = bottom + (top - bottom) * static_cast<float>(i % 20) / 20.0f;
        if (i % 20 == 0) {
            // Lift and start again at the bottom, as a thumb flicks down a list.
            engine::input::touch(1, engine::input::TouchPhase::Ended, engine::Vec2(x, top));
            engine::input::touch(1, engine::input::TouchPhase::Began, engine::Vec2(x, bottom));
        } else {
            engine::input::touch(1, engine::input::TouchPhase::Moved, engine::Vec2(x, y));
        }
        out.push_back(timedFrame());
    }
    engine::input::touch(1, engine::input::TouchPhase::Ended, engine::Vec2(x, top));
}

// A long list opened through the router: the call that builds it (in play,
// the frame of the tap) and its first frames, the worst over the rounds;
// then idle and scrolling frames, the median and the worst (one slow frame
// on a shared machine is as often the machine's as the list's).
template <class Fill>
void measureList(benchmark::State& state, int scene, Fill fill, float fingerFrom, float fingerTo) {
    const int rows = static_cast<int>(state.range(0));
    double open = 0, first = 0;
    std::vector<double> idle, scroll;
    for (auto _ : state) {
        state.PauseTiming();
        clearStage();
        fill(newGame(), rows);
        state.ResumeTiming();
        const auto start = Clock::now();
        SceneManager::getInstance()->NextScene(scene, nullptr, SceneManager::REPLACE_NONE, 0);
        open = std::max(open, pct(start));
        for (int i = 0; i < 3; ++i) first = std::max(first, timedFrame());
        g_runner->stepFrames(60);
        for (int i = 0; i < 30; ++i) idle.push_back(timedFrame());
        scrollFrames(60, fingerFrom, fingerTo, scroll);
    }
    state.counters["open_pct"] = open;
    state.counters["first_frames_pct"] = first;
    state.counters["idle_pct"] = median(idle);
    state.counters["idle_worst_pct"] = idle.empty() ? 0 : *std::max_element(idle.begin(), idle.end());
    state.counters["scroll_pct"] = median(scroll);
    state.counters["scroll_worst_pct"] = scroll.empty() ? 0 : *std::max_element(scroll.begin(), scroll.end());
}

void fillAncestors(GameData* game, int count) {
    fillDynasty(game, 20, 3);
    for (int i = 0; i < count; ++i) {
        auto* old = new Ancestor(i, 1000 * i, i % 6, 3, 4, 5);
        old->Copy(game->GetMe());
        game->AddAncestor(old);
    }
}

// The head and `count` sons and daughters, every one of them a defendant.
void fillChildren(GameData* game, int count) {
    fillDynasty(game, 1, 3);
    for (int i = 0; i < count; ++i) game->BornChild(nullptr)->SetAge(5 + i % 30);
}

void BM_FamilyTree(benchmark::State& state) {
    measureList(state, SceneManager::SCENE_ANCESTOR_LIST, fillAncestors, 800, 200);
}

void BM_DisownList(benchmark::State& state) {
    measureList(state, SceneManager::SCENE_DISOWN, fillChildren, 200, 800);
}

void opened(benchmark::internal::Benchmark* b) {
    b->Iterations(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_YearEnd)->Arg(1000)->Arg(4000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearClose)->Arg(1000)->Arg(10000)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FamilyTree)->Arg(1000)->Arg(10000)->Apply(opened);
BENCHMARK(BM_DisownList)->Arg(1000)->Arg(10000)->Apply(opened);

// Keeps each year end's fastest build for the growth ratio: on a shared
// machine the slow rounds are the machine's.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto found = run.counters.find("best_pct");
            if (found != run.counters.end()) build[run.run_name.str()] = found->second.value;
        }
    }
    std::map<std::string, double> build;
};

}  // namespace

int main(int argc, char** argv) {
    bench::RunningGame game;
    if (!game.start("growth")) return 1;
    g_runner = &game.runner();

    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto small = reporter.build.find("BM_YearEnd/1000/iterations:5");
    const auto large = reporter.build.find("BM_YearEnd/10000/iterations:5");
    if (small != reporter.build.end() && large != reporter.build.end() && small->second > 0)
        std::printf("year end, 10,000 against 1,000 persons: %.1f x\n", large->second / small->second);
    benchmark::Shutdown();

    clearStage();
    return 0;
}
