// The whole game played by a scripted player: from a new game, each year it
// opens the activity screens from the main screen's buttons (every screen the
// build has), taps its way around each one at random like an idle thumb,
// comes back and ends the year answering every question at random. After each
// year it checks the family's invariants and that the save loads back equal.
// BRENVALE_SOAK_YEARS sets the years per seed (80 by default; the long run is
// tools/scripts/whole-game-soak.sh).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/MenuItem.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/front/Title.h"
#include "screens/home/MainMenu.h"
#include "screens/year/NewYear.h"
#include "tests/screens/FrontFixture.h"
#include "ui/SceneManager.h"

namespace {

// The main screen's activity buttons and the screens they open.
struct Activity {
    const char* name;
    int scene;
    float x, y;
};
const Activity kActivities[] = {
    {"meet", SceneManager::SCENE_HUNTING, 110, 350},
    {"girlfriends and proposals", SceneManager::SCENE_FRIEND_LIST, 320, 350},
    {"wives and the conception game", SceneManager::SCENE_WIFE_LIST, 530, 350},
    {"shop", SceneManager::SCENE_MERCHANT, 110, 250},
    {"hire", SceneManager::SCENE_HIRE, 320, 250},
    {"luxuries", SceneManager::SCENE_WASTE, 530, 250},
    {"court and succession", SceneManager::SCENE_JUDGE, 110, 150},
    {"family tree", SceneManager::SCENE_ANCESTOR_LIST, 320, 150},
    {"projects", SceneManager::SCENE_PROJECT, 530, 150},
    {"family", SceneManager::SCENE_FAMILY_LIST, 110, 50},
};
const float kEndYear[2] = {320, 50};
const int kTapsPerScreen = 20;
const int kYearEndTapsLimit = 800;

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

class WholeGameSoakTest : public FrontFixture, public ::testing::WithParamInterface<long> {
protected:
    std::mt19937 thumb_;
    std::vector<int> visits_ = std::vector<int>(std::size(kActivities), 0);
    int games_ = 0;
    std::set<std::string> screensSeen_;

    // The screen on show, by its layer's class, for the run's report.
    void noteScreen() {
        engine::Scene* scene = shownScene();
        if (!scene || scene->getChildren().empty()) return;
        const engine::Node& layer = *scene->getChildren()[0];
        screensSeen_.insert(typeid(layer).name());
    }
    long taps_ = 0;

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(thumb_) < p; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(thumb_); }

    bool atMain() const { return shown<MainMenu>() != nullptr; }
    bool atTitle() const { return shown<Title>() != nullptr; }

    void newGame() {
        GameState::getInstance()->DeleteGame();
        startGame(0);
        // Some seeds start rich, so the dearer screens (luxuries, staff,
        // projects) get played past their price checks too.
        if (GetParam() % 3 == 2) game()->AddPlayerGold(500000);
        goTo(SceneManager::SCENE_MAIN_MENU);
        settle();
        ++games_;
    }

    // Every button a thumb could press now: enabled, and shown with all its parents.
    std::vector<engine::MenuItem*> pressable() const {
        std::vector<engine::MenuItem*> items;
        for (engine::MenuItem* item : allShown<engine::MenuItem>()) {
            bool visible = item->isEnabled();
            for (engine::Node* n = item; visible && n; n = n->getParent()) visible = n->isVisible();
            if (visible) items.push_back(item);
        }
        return items;
    }

    void tapAtItem(const std::vector<engine::MenuItem*>& items) {
        const engine::Rect box =
            worldBox(items[static_cast<std::size_t>(below(static_cast<int>(items.size())))]);
        tap((box.minX() + box.maxX()) / 2, (box.minY() + box.maxY()) / 2);
    }

    // Mostly the screen's own buttons or a spot of its content (list panels
    // take touches themselves); the bottom bar (Back) now and then.
    void tapSomething() {
        const std::vector<engine::MenuItem*> items = pressable();
        std::vector<engine::MenuItem*> content;
        for (engine::MenuItem* item : items)
            if (worldBox(item).minY() > 100) content.push_back(item);
        ++taps_;
        const double r = std::uniform_real_distribution<double>(0, 1)(thumb_);
        if (!content.empty() && r < 0.6) {
            tapAtItem(content);
        } else if (r < 0.92 || items.empty()) {
            tap(static_cast<float>(20 + below(600)), static_cast<float>(120 + below(740)));
        } else {
            tapAtItem(items);
        }
    }

    // Opens an activity from its main-screen button and plays with it.
    void visit(std::size_t index) {
        const Activity& activity = kActivities[index];
        SCOPED_TRACE(activity.name);
        tap(activity.x, activity.y);
        settle();
        if (atMain()) return;  // a button that does nothing now (no health, a project done)
        ++visits_[index];
        for (int i = 0; i < kTapsPerScreen && !atMain() && !atTitle() && game(); ++i) {
            tapSomething();
            stepSeconds(0.4f);
            noteScreen();
        }
        // Whatever is left open (a minigame, a trial, a list), the player goes home.
        if (game() && !atMain()) goTo(SceneManager::SCENE_MAIN_MENU);
        // The main screen's buttons wake when its fade is over.
        settle();
    }

    // Ends the year from the main screen; false when the game is over.
    bool endYear() {
        tap(kEndYear[0], kEndYear[1]);
        settle();
        for (int taps = 0; !atMain(); ++taps) {
            if (atTitle() || !game()) return false;
            if (taps > kYearEndTapsLimit) {
                ADD_FAILURE() << "the year end did not come back to the main screen";
                return false;
            }
            // Answers when a question waits, a tap on the screen otherwise.
            std::vector<engine::MenuItem*> items = pressable();
            if (!items.empty() && chance(0.8)) {
                tapAtItem(items);
            } else {
                tap(320, 800);
            }
            stepSeconds(0.2f);
        }
        settle();
        return true;
    }

    void checkYear(int year) {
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
        EXPECT_EQ(readSlot(0), readSlot(1));
    }
};

TEST_P(WholeGameSoakTest, PlaysYearsThroughEveryScreen) {
    engine::setLogEcho(false);
    setHeadless(true);
    srand48(GetParam());
    thumb_.seed(static_cast<unsigned>(GetParam()));
    newGame();
    const int years = yearsPerSeed();
    const auto started = std::chrono::steady_clock::now();
    for (int y = 1; y <= years && !HasFailure(); ++y) {
        for (std::size_t a = 0; a < std::size(kActivities); ++a) {
            if (!SceneManager::getInstance()->HasSceneBuilder(kActivities[a].scene) || !chance(0.7)) continue;
            visit(a);
            if (!game() || atTitle()) newGame();  // an ending, or the family left for the title
        }
        if (!endYear()) {
            if (HasFailure()) break;
            newGame();  // the head died
            continue;
        }
        checkYear(y);
    }
    engine::setLogEcho(true);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "seed " << GetParam() << ": " << years << " years (the last game at year "
              << (game() ? game()->GetYears() : -1) << ", " << (game() ? game()->GetFamily().size() : 0)
              << " at home, " << (game() ? game()->GetGirlfriend().size() : 0) << " girlfriends, "
              << (game() ? game()->GetAncestor().size() : 0) << " ancestors), " << taps_ << " taps, "
              << games_ << " games in " << seconds << " s; screens visited:";
    for (std::size_t a = 0; a < std::size(kActivities); ++a)
        std::cout << " " << kActivities[a].name << " " << visits_[a] << ",";
    std::cout << "\n  " << screensSeen_.size() << " kinds of screen seen:";
    for (const std::string& name : screensSeen_) std::cout << " " << name;
    std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameSoakTest, ::testing::Values(3L, 17L, 29L));
