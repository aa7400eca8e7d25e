// Every screen that is built, opened the way the router opens it, on a busy
// household: its worst update-plus-draw frame over 1.5 s (the fade in, the
// first draw of every label, the opening animations) as a share of the 60 fps
// budget. Screens whose row is not written yet are left out. The router call
// that builds the screen (pictures loaded, nodes made) is timed on its own:
// in play it lands in the frame of the tap that opened the screen. The family
// tree is measured again with 1,000 and 10,000 former heads, panned.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameApp.h"
#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Spot.h"
#include "bench/RunningGame.h"
#include "platform/Runner.h"
#include "screens/SceneTable.h"
#include "screens/front/Logo.h"
#include "screens/projects/ProjectOrder.h"
#include "ui/SceneManager.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
// Counted in frames, not in wall time, so a slow machine still runs the same stretch of each
// screen's animation as a fast one.
constexpr int kFramesPerScreen = 90;

// Points at the runner on main's stack, because a registered benchmark is handed only its screen
// id. It must be set before the benchmarks run.
platform::Runner* g_runner = nullptr;

// The people a request may name.
struct Household {
    // These pointers are borrowed from the current game. newHousehold deletes that game and builds
    // another, so a Household is good only until the next call.
    Human* head = nullptr;
    Human* wife = nullptr;
    Human* son = nullptr;    // an adult at home
    Human* child = nullptr;  // at school
    Human* maid = nullptr;
    // Stays null when the game has no girlfriends after the spots were visited.
    Human* girlfriend = nullptr;
};

// Builds a person and hands it to the current game's family. The pointer returned is for naming
// that person in a request, not for deleting.
Human* addMember(Human::TYPE type, int age, const char* name) {
    // This leans on the order of the enum: types from TYPE_MAID upwards go through the constructor
    // that takes the type, the ones before it through the default one.
    Human* member = type >= Human::TYPE_MAID ? new Human(type) : new Human();
    member->SetType(type);
    member->SetAge(age);
    member->SetFirstName(name);
    member->SetLastName("Kim");
    member->SetLife(100);
    GameState::getGame()->AddFamily(member);
    return member;
}

// A fresh game for every screen: some screens change the family for good.
Household newHousehold() {
    GameState* state = GameState::getInstance();
    // The old game goes first, so nothing an earlier screen did to the family, the gold or the
    // ancestors carries over into the next measurement.
    state->DeleteGame();
    state->SetSaveSlot(0);
    state->CreateGame();
    Household h;
    h.head = new Human();
    h.head->SetType(Human::TYPE_HEAD);
    h.head->SetAge(58);
    h.head->SetLife(100);
    h.head->SetFirstName("Tom");
    h.head->SetLastName("Kim");
    GameData* game = GameState::getGame();
    // The head is in the family before NewGame runs; everyone else joins afterwards.
    game->AddFamily(h.head);
    game->NewGame();
    game->AddPlayerGold(50000000);
    h.wife = addMember(Human::TYPE_WIFE, 40, "Ann");
    for (int i = 0; i < 3; ++i) addMember(Human::TYPE_WIFE, 35 + i, "Bea");
    h.son = addMember(Human::TYPE_SON, 24, "Sam");
    // Even i gives a daughter and odd i a son, aged 3, 5, 7 and so on up to 25: six of each.
    for (int i = 0; i < 12; ++i) addMember(i % 2 ? Human::TYPE_SON : Human::TYPE_DAUGHTER, 3 + 2 * i, "Kid");
    h.child = addMember(Human::TYPE_DAUGHTER, 12, "Ivy");
    h.maid = addMember(Human::TYPE_MAID, 30, "Mae");
    addMember(Human::TYPE_TUTOR, 35, "Tia");
    addMember(Human::TYPE_LAWYER, 45, "Liz");
    std::vector<Spot*> spots;
    game->GetEnableSpot(spots, h.head);
    // Goes round the open spots until eight people are met: with three spots the indices run 0, 1,
    // 2, 0, 1, 2, 0, 1. The check for an empty list also keeps the modulo from dividing by zero.
    for (int i = 0; i < 8 && !spots.empty(); ++i) game->AddGirlfriend(spots[i % spots.size()]->MeetHuman());
    if (!game->GetGirlfriend().empty()) h.girlfriend = game->GetGirlfriend().front();
    for (int i = 0; i < 30; ++i) game->AddAncestor(new Ancestor(i, 1000 * i, i % 3, 2, 3, 1));
    return h;
}

// Asks the router for the screen with the arguments it needs.
void openScreen(int id, const Household& h) {
    SceneManager* router = SceneManager::getInstance();
    const auto none = SceneManager::REPLACE_NONE;
    // The router receives the address of this object, so it is static to outlive the call while
    // the screen's frames run. Each opening of the project animation overwrites it.
    static ProjectOrder order;
    switch (id) {
        case SceneManager::SCENE_FERTILIZATION:
        case SceneManager::SCENE_TUTORIAL:
            router->NextScene(id, h.wife, none, 0);
            break;
        case SceneManager::SCENE_FAMILY_DETAIL:
        case SceneManager::SCENE_NAME_CHANGE:
            router->NextScene(id, h.child, none, 0);
            break;
        case SceneManager::SCENE_NEW_RELATIONSHIP:
            // The cast only fits the literal to a char* parameter; writing through that pointer
            // would be undefined.
            router->NextScene(id, h.girlfriend, const_cast<char*>("MARRY_WITH"), none, 0);
            break;
        case SceneManager::SCENE_PROPOSE:
            router->NextScene(id, h.girlfriend, none, 0);
            break;
        case SceneManager::SCENE_PROPOSE_ANIMATION:
            router->NextScenePI(id, h.girlfriend, 60, none, 0);
            break;
        case SceneManager::SCENE_TITLE_NEW_GAME:
        case SceneManager::SCENE_PROJECT_MEMBER_LIST:
            // A literal 0 and the nullptr of the default case can select different overloads of
            // NextScene, so they are not interchangeable.
            router->NextScene(id, 0, none, 0);
            break;
        case SceneManager::SCENE_PROJECT_ANIMATION:
            order = ProjectOrder{0, 60, {h.son}};
            router->NextScene(id, &order, none, 0);
            break;
        case SceneManager::SCENE_PROJECT_RESULT_PERSON:
            router->NextScene(id, h.son, std::string("Sam is an idol now!"), none, 0);
            break;
        case SceneManager::SCENE_PROJECT_RESULT_TEXT:
        case SceneManager::SCENE_ENDING:
            router->NextSceneSS(id, "PROJECT_SANSAM", "The family's story goes on.", none, 0);
            break;
        case SceneManager::SCENE_TRIAL:
            router->NextScenePI(id, h.wife, 0, none, 0);
            break;
        case SceneManager::SCENE_TRIAL_ANIMATION:
            router->NextScenePIII(id, h.wife, 0, 60, 1, none, 0);
            break;
        case SceneManager::SCENE_TRIAL_RESULT:
            router->NextScene(id, h.maid, std::string("WIN"), none, 0);
            break;
        case SceneManager::SCENE_SUCCEED_CHECK:
            router->NextScene(id, h.son, none, 0);
            break;
        case SceneManager::SCENE_FILE_LIST: {
            std::string files;
            // Gives "export-0,export-1" and so on to "export-39", with no comma in front of the
            // first name.
            for (int i = 0; i < 40; ++i) files += (i ? "," : "") + std::string("export-") + std::to_string(i);
            router->NextScene(id, nullptr, files, none, 0);
            break;
        }
        default:
            router->NextScene(id, nullptr, none, 0);
            break;
    }
}

const char* screenName(int id) {
    static const char* const kNames[SceneManager::SCENE_COUNT] = {
        "MainMenu",     "Fertilization", "Hunting",      "FamilyList",     "FamilyDetail",
        "NameChange",   "FriendList",    "NewRelation",  "Propose",        "WifeList",
        "ProposeAnim",  "NewYear",       "System",       "Merchant",       "SpermUpgrade",
        "Intro",        "Title",         "TitleNewGame", "NewGame",        "Tutorial",
        "Waste",        "Hire",          "Judge",        "Project",        "Succeed",
        "SucceedCheck", "SucceedEnd",    "FamilyTree", "ProjectMembers", "ProjectAnim",
        "ResultPerson", "ResultText",    "Divorce",      "Disown",         "Fire",
        "Trial",        "TrialAnim",     "TrialResult",  "SucceedTrial",   "SucceedTrialEnd",
        "Ending",       "LastElection",  "WasteSell",    "FileList",       "None",
        "Promotion",    "Staff",         "Chronicle",    "Recap",          "Hall"};
    return kNames[id];
}

// The screen a player opens the screen from, where it has one the way the
// game is played: it stands idle for a second before the tap, as a player
// reads it, and its own opening is not timed.
int reachedFrom(int id) {
    using S = SceneManager;
    switch (id) {
        case S::SCENE_MAIN_MENU:
        case S::SCENE_STAFF: return S::SCENE_TITLE;
        case S::SCENE_HUNTING:
        case S::SCENE_PROJECT: return S::SCENE_MAIN_MENU;
        case S::SCENE_PROPOSE_ANIMATION: return S::SCENE_PROPOSE;
        case S::SCENE_TUTORIAL: return S::SCENE_WIFE_LIST;
        case S::SCENE_PROJECT_ANIMATION: return S::SCENE_PROJECT_MEMBER_LIST;
        case S::SCENE_TRIAL_ANIMATION: return S::SCENE_TRIAL;
        default: return -1;
    }
}

void BM_Screen(benchmark::State& state, int id) {
    // The first opening loads its pictures from disk and renders its texts;
    // later ones find them cached, as a player coming back to a screen does.
    double coldWorst = 0, warmWorst = 0, total = 0, coldOpen = 0, warmOpen = 0;
    int frames = 0, coldWorstFrame = 0, round = 0;
    for (auto _ : state) {
        Household h = newHousehold();
        if (round == 0 && reachedFrom(id) >= 0) {
            openScreen(reachedFrom(id), h);
            for (int i = 0; i < 60; ++i) g_runner->frame(platform::Runner::kFixedStep);
        }
        auto openStart = std::chrono::steady_clock::now();
        openScreen(id, h);
        double openMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - openStart).count();
        if (round == 0) coldOpen = openMs;
        if (round > 0) warmOpen = std::max(warmOpen, openMs);
        for (int i = 0; i < kFramesPerScreen; ++i) {
            auto start = std::chrono::steady_clock::now();
            g_runner->frame(platform::Runner::kFixedStep);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (round == 0 && ms > coldWorst) {
                coldWorst = ms;
                coldWorstFrame = i;
            }
            if (round > 0) warmWorst = std::max(warmWorst, ms);
            total += ms;
            ++frames;
        }
        ++round;
    }
    state.counters["cold_worst_pct"] = 100.0 * coldWorst / kBudgetMs;
    state.counters["cold_worst_frame"] = coldWorstFrame;
    state.counters["warm_worst_pct"] = 100.0 * warmWorst / kBudgetMs;
    state.counters["cold_open_pct"] = 100.0 * coldOpen / kBudgetMs;
    state.counters["warm_open_pct"] = 100.0 * warmOpen / kBudgetMs;
    state.counters["mean_pct"] = frames ? 100.0 * total / frames / kBudgetMs : 0;
}

// The family tree with a long line of former heads: the router call that
// opens it, then a finger panning it up the line and across the children,
// each frame as a share of the budget. Only the cards in the window are
// built, so 1,000 and 10,000 heads should cost what 30 do.
void BM_FamilyTreeLine(benchmark::State& state) {
    const int heads = static_cast<int>(state.range(0));
    double open = 0, worst = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        Household h = newHousehold();
        GameData* game = GameState::getGame();
        for (int i = 30; i < heads; ++i) {
            auto* old = new Ancestor(i, 1000 * i, i % 3, 2, 3, 1);
            old->Copy(h.head);
            game->AddAncestor(old);
        }
        auto start = std::chrono::steady_clock::now();
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_ANCESTOR_LIST, nullptr,
                                               SceneManager::REPLACE_NONE, 0);
        open = std::max(open, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        g_runner->frame(platform::Runner::kFixedStep);
        // Down the screen (up the line) for 60 frames, then sideways for 60.
        const engine::Vec2 moves[] = {engine::Vec2(0, -12), engine::Vec2(-10, 0)};
        for (const engine::Vec2 move : moves) {
            engine::Vec2 at(320, 700);
            if (move.x != 0) at = engine::Vec2(560, 300);
            engine::input::touch(1, engine::input::TouchPhase::Began, at);
            for (int i = 0; i < 60; ++i) {
                at = at + move;
                engine::input::touch(1, engine::input::TouchPhase::Moved, at);
                auto frameStart = std::chrono::steady_clock::now();
                g_runner->frame(platform::Runner::kFixedStep);
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count();
                worst = std::max(worst, ms);
                total += ms;
                ++frames;
            }
            engine::input::touch(1, engine::input::TouchPhase::Ended, at);
        }
    }
    state.counters["open_pct"] = 100.0 * open / kBudgetMs;
    state.counters["pan_worst_pct"] = 100.0 * worst / kBudgetMs;
    state.counters["pan_mean_pct"] = frames ? 100.0 * total / frames / kBudgetMs : 0;
}

}  // namespace

int main(int argc, char** argv) {
    bench::RunningGame game;
    if (!game.start("screens")) return 1;
    g_runner = &game.runner();

    for (int id = 0; id < SceneManager::SCENE_COUNT; ++id) {
        if (!SceneManager::getInstance()->HasSceneBuilder(id)) continue;
        if (id == SceneManager::SCENE_NONE) continue;
        std::string name = std::string("BM_Screen/") + std::to_string(id) + "_" + screenName(id);
        benchmark::RegisterBenchmark(name.c_str(), BM_Screen, id)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    for (int heads : {30, 1000, 10000})
        benchmark::RegisterBenchmark("BM_FamilyTreeLine", BM_FamilyTreeLine)
            ->Arg(heads)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    return 0;
}
