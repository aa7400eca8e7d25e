// The whole game played by the soak's player (WholeGameSoak.h) on three
// seeds. After each year it checks the family's invariants and that the
// save, read into a second game and written again, is the same file; in the
// end it reports the generations and the screens reached. BRENVALE_SOAK_YEARS
// sets the years per seed (80 by default; the long run is
// tools/scripts/whole-game-soak.sh).
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "tests/screens/SaveDiff.h"
#include "tests/screens/WholeGameSoak.h"
#include "ui/SceneManager.h"

namespace {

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

TEST_P(WholeGameSoakTest, PlaysTheLongGameThroughEveryScreen) {
    engine::setLogEcho(false);
    setHeadless(true);
    srand48(GetParam());
    thumb_.seed(static_cast<unsigned>(GetParam()));
    newGame();
    const int years = yearsPerSeed();
    const auto started = std::chrono::steady_clock::now();
    for (int y = 1; y <= years && !HasFailure(); ++y) {
        if (!playYear()) continue;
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
    engine::setLogEcho(true);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "seed " << GetParam() << ": " << years << " years, " << games() << " games, " << taps()
              << " taps in " << seconds << " s; " << generationsReached() + 1 << " generations reached ("
              << handovers() << " handovers); activities:";
    for (std::size_t a = 0; a < SoakActivityCount(); ++a) std::cout << " " << SoakActivityName(a) << " " << visits()[a] << ",";
    // The screens the router built in this process, and the ones it never did.
    SceneManager* router = SceneManager::getInstance();
    std::string reached, missing;
    int reachedCount = 0, total = 0;
    for (int id = 0; id < SceneManager::SCENE_COUNT; ++id) {
        if (!router->HasSceneBuilder(id)) continue;
        ++total;
        if (router->GetBuildCount(id) > 0) {
            ++reachedCount;
            reached += " " + std::to_string(id);
        } else {
            missing += " " + std::to_string(id);
        }
    }
    std::cout << "\n  screens reached: " << reachedCount << " of " << total << " (scene" << reached
              << "); never:" << (missing.empty() ? " none" : missing) << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameSoakTest, ::testing::Values(3L, 17L, 29L));
