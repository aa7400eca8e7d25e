// Saving and loading a big dynasty (1,000 persons, 100 ancestors) against the
// floor of jsoncpp alone writing and parsing the same document. The ratios
// printed at the end say what the game adds on top of the JSON work: building
// the records, the safe write (temporary file, fsync, rename) and the checks
// on every value read back.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/os/FileUtils.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Spot.h"

namespace {

constexpr int kPersons = 1000;
constexpr int kAncestors = 100;

std::string g_folder;

std::string slotPath() {
    return engine::FileUtils::instance().writablePath() + "save.json";
}

void setUpGame() {
    auto& files = engine::FileUtils::instance();
    files.setAssetRoot(BRENVALE_TEST_ASSETS);
    files.setWritablePath(g_folder);
    GameSetting::getInstance()->LoadLanguageTable();
    GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_KOREAN);
    GameState::getInstance()->Init();
    GameState::getInstance()->SetSaveSlot(0);
    GameState::getInstance()->CreateGame();
}

// Head, wives, children of every age, staff and girlfriends: 1,000 persons.
void fillDynasty(GameData* game) {
    srand48(42);
    Human* head = new Human();
    head->SetType(Human::TYPE_HEAD);
    head->SetAge(60);
    game->AddFamily(head);
    game->NewGame();
    std::vector<Spot*>& spots = game->GetSpotArray();
    for (int i = 1; i < kPersons; ++i) {
        if (i % 10 == 0) {
            game->AddGirlfriend(spots[i % spots.size()]->MeetHuman());
        } else if (i % 7 == 0) {
            game->AddFamily(new Human(static_cast<Human::TYPE>(Human::TYPE_MAID + i % 4)));
        } else if (i % 5 == 0) {
            Human* wife = spots[i % spots.size()]->MeetHuman();
            wife->SetType(Human::TYPE_WIFE);
            game->AddFamily(wife);
        } else {
            Human* child = game->BornChild(head);
            for (int year = 0; year < i % 40; ++year) child->BeOld();
            child->RandomJobByAttr();
        }
    }
    for (int i = 0; i < kAncestors; ++i) {
        Ancestor* old = new Ancestor(i, 1000 * i, i % 6, 3, 4, 5);
        old->AchievementOn(i % 9);
        old->Copy(head);
        game->AddAncestor(old);
    }
}

void BM_JsoncppWrite(benchmark::State& state) {
    GameState::getGame()->ForceSave();
    Json::Value document;
    std::string saved;
    engine::FileUtils::instance().getContents(slotPath(), saved);
    Json::Reader().parse(saved, document);
    const std::string path = g_folder + "floor.json";
    for (auto _ : state) {
        Json::FastWriter writer;
        std::string text = writer.write(document);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(text.data());
    }
}

void BM_GameSave(benchmark::State& state) {
    for (auto _ : state) GameState::getGame()->ForceSave();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(slotPath()));
}

// The save after a year end, when every person has aged: nobody's record
// text can be kept, so each is written anew.
void BM_GameSaveEveryoneChanged(benchmark::State& state) {
    GameData* game = GameState::getGame();
    int step = 1;
    for (auto _ : state) {
        state.PauseTiming();
        for (Human* member : game->GetFamily()) member->SetIncome(member->GetIncomeData() + step);
        for (Human* woman : game->GetGirlfriend()) woman->SetIncome(woman->GetIncomeData() + step);
        step = -step;
        state.ResumeTiming();
        game->ForceSave();
    }
}

void BM_JsoncppParse(benchmark::State& state) {
    GameState::getGame()->ForceSave();
    for (auto _ : state) {
        std::string text;
        engine::FileUtils::instance().getContents(slotPath(), text);
        Json::Value document;
        Json::Reader reader;
        reader.parse(text, document);
        benchmark::DoNotOptimize(document.size());
    }
}

void BM_GameLoad(benchmark::State& state) {
    GameState::getGame()->ForceSave();
    for (auto _ : state) {
        GameState::getGame()->Load();
        engine::AutoreleasePool::instance().drain();
        benchmark::DoNotOptimize(GameState::getGame()->GetFamily().size());
    }
    // Load replaced the family with what the file holds; it must be the same.
    const std::size_t persons =
        GameState::getGame()->GetFamily().size() + GameState::getGame()->GetGirlfriend().size();
    if (persons != static_cast<std::size_t>(kPersons))
        state.SkipWithError("the dynasty did not come back whole");
}

// Other work on a shared machine only ever adds time, so the fastest of the
// repetitions is the steadiest figure of each; the ratios compare those.
double fastest(const std::vector<double>& times) {
    return times.empty() ? 0.0 : *std::min_element(times.begin(), times.end());
}

void timed(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
}

BENCHMARK(BM_JsoncppWrite)->Apply(timed);
BENCHMARK(BM_GameSave)->Apply(timed);
BENCHMARK(BM_GameSaveEveryoneChanged)->Apply(timed);
BENCHMARK(BM_JsoncppParse)->Apply(timed);
BENCHMARK(BM_GameLoad)->Apply(timed);

// Keeps each benchmark's time per iteration for the ratios: the fastest of
// its repetitions when there are several, else its one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                fastestRun[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                singleRun[name] = run.GetAdjustedRealTime();
        }
    }
    const double* perIteration(const std::string& name) const {
        for (const auto* table : {&fastestRun, &singleRun}) {
            const auto found = table->find(name);
            if (found != table->end()) return &found->second;
        }
        return nullptr;
    }

private:
    std::map<std::string, double> fastestRun, singleRun;
};

}  // namespace

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brenvale-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    g_folder = pattern + "/";
    engine::setLogEcho(false);
    setUpGame();
    fillDynasty(GameState::getGame());

    // On a shared machine the floor itself swings by half from one run to
    // the next, so by default each benchmark runs nine times, interleaved with
    // the others in random order, and the ratios compare the fastest runs.
    // Flags given on the command line come later and win.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=9";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregatesOnly[] = "--benchmark_display_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, interleaving, aggregatesOnly});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* game, const char* floor) {
        const double* g = reporter.perIteration(game);
        const double* f = reporter.perIteration(floor);
        if (!g || !f || *f <= 0) return;
        std::printf("%-26s %.2f x the jsoncpp floor (%s)\n", game + 3, *g / *f, floor + 3);
    };
    ratio("BM_GameSave", "BM_JsoncppWrite");
    ratio("BM_GameSaveEveryoneChanged", "BM_JsoncppWrite");
    ratio("BM_GameLoad", "BM_JsoncppParse");

    GameState::getInstance()->DeleteGame();
    engine::AutoreleasePool::instance().drain();
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
    benchmark::Shutdown();
    return 0;
}
