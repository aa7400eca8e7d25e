// The whole game played by the soak's player (WholeGameSoak.h) on four
// seeds in turn. After each year it checks the family's invariants and that
// the save, read into a second game and written again, is the same file; for
// each seed it reports the generations and the screens reached, and over all
// seeds it fails when one of the long game's screens was never reached.
// BRENVALE_SOAK_YEARS sets the years per seed (80 by default; the long run is
// tools/scripts/whole-game-soak.sh).
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "tests/screens/SaveDiff.h"
#include "tests/screens/WholeGameSoak.h"
#include "ui/SceneManager.h"

namespace {

// Seed 22, played after the other three, wins a project run (a person's
// result) and, staffed with farmhands, the ginseng farm's harvest.
const std::vector<long> kSeeds = {3, 17, 29, 22};

// The roads of the long game the seeds between them must take: a wife's
// conception round, the year end, the handover with its check and its end,
// a brother's trial, the tree, a project staffed, run and won, the ginseng
// farm's harvest, the final vote and an ending.
const int kMustReach[] = {
    SceneManager::SCENE_FERTILIZATION,        SceneManager::SCENE_NEW_YEAR,
    SceneManager::SCENE_SUCCEED,              SceneManager::SCENE_SUCCEED_CHECK,
    SceneManager::SCENE_SUCCEED_END,          SceneManager::SCENE_SUCCEED_TRIAL,
    SceneManager::SCENE_ANCESTOR_LIST,        SceneManager::SCENE_PROJECT_MEMBER_LIST,
    SceneManager::SCENE_PROJECT_ANIMATION,    SceneManager::SCENE_PROJECT_RESULT_PERSON,
    SceneManager::SCENE_PROJECT_RESULT_TEXT,  SceneManager::SCENE_LAST_ELECTION,
    SceneManager::SCENE_ENDING,
};

// BRENVALE_SOAK_SEEDS="5,8" plays other seeds (to look for one that takes a
// road the usual ones miss).
std::vector<long> seeds() {
    const char* list = std::getenv("BRENVALE_SOAK_SEEDS");
    if (!list) return kSeeds;
    std::vector<long> chosen;
    for (char* end = nullptr; *list; list = *end ? end + 1 : end) {
        chosen.push_back(std::strtol(list, &end, 10));
        if (end == list) return kSeeds;
    }
    return chosen.empty() ? kSeeds : chosen;
}

int yearsPerSeed() {
    const char* years = std::getenv("BRENVALE_SOAK_YEARS");
    const int n = years ? std::atoi(years) : 0;
    return n > 0 ? n : 80;
}

std::string readSlot(int slot) {
    const char* const names[] = {"save.json", "save2.json"};
    std::string path = engine::FileUtils::instance().writablePath() + names[slot];
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::string text;
    if (!f) return text;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    return text;
}

// The screens the router built so far in this process.
std::vector<int> buildCounts() {
    SceneManager* router = SceneManager::getInstance();
    std::vector<int> counts(SceneManager::SCENE_COUNT, 0);
    for (int id = 0; id < SceneManager::SCENE_COUNT; ++id) counts[id] = router->GetBuildCount(id);
    return counts;
}

}  // namespace

void WholeGameSoakTest::checkYear(int year) {
    SCOPED_TRACE("year " + std::to_string(year));
    GameData* g = game();
    ASSERT_NE(nullptr, g);
    std::vector<Human*>& family = g->GetFamily();
    ASSERT_FALSE(family.empty());
    EXPECT_EQ(Human::TYPE_HEAD, family.front()->GetType());
    EXPECT_LE(g->GetPlayerGold(), GameData::kGoldMax);
    EXPECT_GE(g->GetPlayerHealth(), 0);
    for (const std::vector<Human*>* list : {&family, &g->GetGirlfriend()})
        for (Human* h : *list) EXPECT_GE(h->GetLife(), 0);
    // Every member is of one kind and only the first is the head.
    EXPECT_EQ(static_cast<int>(family.size()), 1 + g->GetWifeNumber(false) + g->GetSonNumber(false) +
                                                   g->GetDaughterNumber(false) + g->GetEmployeeCount());

    // Written, read into a second game, written from there: the same file.
    GameState* state = GameState::getInstance();
    g->ForceSave();
    ASSERT_FALSE(g->IsSaveFailed());
    GameData copy;
    copy.Init();
    copy.Load();
    state->SetSaveSlot(1);
    copy.ForceSave();
    state->SetSaveSlot(0);
    const std::string difference = soak::FirstDifference(readSlot(0), readSlot(1));
    EXPECT_EQ("", difference) << "the save read back and written again differs";
}

void WholeGameSoakTest::playSeed(long seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    beginSeed(seed);
    const std::vector<int> before = buildCounts();
    newGame();
    const int years = yearsPerSeed();
    const auto started = std::chrono::steady_clock::now();
    for (int y = 1; y <= years && !HasFailure(); ++y) {
        // The seed's last years go to the endings (WholeGameSoakPlayer.cpp);
        // on a farm seed the years from three eighths in have farmhands.
        if (y == years - kEndingYears) stageTheVote();
        const bool farmYear = farmSeed() && y >= years * 3 / 8 && y < years - kEndingYears;
        if (farmYear) stageTheFarm();
        const bool played = playYear();
        if (farmYear) endTheFarm();
        if (!played) continue;
        if (!endYear()) {
            if (HasFailure()) break;
            newGame();  // the head died
            continue;
        }
        checkYear(y);
        if (std::getenv("BRENVALE_SOAK_TRACE")) {
            GameData* g = game();
            std::cerr << "year " << y << " gen " << g->GetGeneration() << " head age " << g->GetMe()->GetAge()
                      << " life " << g->GetMe()->GetLife() << " wives " << g->GetWifeNumber(true) << " sons "
                      << g->GetSonNumber(true) << " daughters " << g->GetDaughterNumber(true) << " gf "
                      << g->GetGirlfriend().size() << " gold " << g->GetPlayerGold() << " health "
                      << g->GetPlayerHealth() << " ap " << g->GetPlayerAP() << "\n";
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "seed " << seed << ": " << years << " years, " << games() << " games, " << taps() << " taps in "
              << seconds << " s; " << generationsReached() + 1 << " generations reached (" << handovers()
              << " handovers); activities:";
    for (std::size_t a = 0; a < SoakActivityCount(); ++a) std::cout << " " << SoakActivityName(a) << " " << visits()[a] << ",";
    // The screens this seed built, and the ones it never did.
    SceneManager* router = SceneManager::getInstance();
    const std::vector<int> after = buildCounts();
    std::string reached, missing;
    int reachedCount = 0, total = 0;
    for (int id = 0; id < SceneManager::SCENE_COUNT; ++id) {
        if (!router->HasSceneBuilder(id)) continue;
        ++total;
        if (after[id] > before[id]) {
            ++reachedCount;
            reached += " " + std::to_string(id);
        } else {
            missing += " " + std::to_string(id);
        }
    }
    std::cout << "\n  screens reached: " << reachedCount << " of " << total << " (scene" << reached
              << "); never:" << (missing.empty() ? " none" : missing) << "\n";
}

TEST_F(WholeGameSoakTest, PlaysTheLongGameThroughEveryScreenOverItsSeeds) {
    engine::setLogEcho(false);
    setHeadless(true);
    for (long seed : seeds()) {
        playSeed(seed);
        if (HasFailure()) break;
    }
    engine::setLogEcho(true);
    if (HasFailure()) return;
    SceneManager* router = SceneManager::getInstance();
    std::string missing;
    for (int id : kMustReach)
        if (router->HasSceneBuilder(id) && router->GetBuildCount(id) == 0) missing += " " + std::to_string(id);
    EXPECT_EQ("", missing) << "screens of the long game no seed reached";
}
