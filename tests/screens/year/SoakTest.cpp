// A scripted player plays 300 years from a new game on several seeds: each
// year it takes random activities that the family model offers (meeting
// women, marrying them, conceiving, hiring staff, handing over to a son), then
// ends the year and answers every question at random. After every year it
// checks the family's invariants and that the save file loads back equal.
#include <gtest/gtest.h>

#include <json/json.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "app/GameState.h"
#include "engine/os/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/widgets/MenuItem.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Spot.h"
#include "tests/screens/year/YearFixture.h"

namespace {

const int kYears = 300;
const int kEventsPerYearLimit = 500;

Json::Value ReadSlot(const std::string& name) {
    std::ifstream in(engine::FileUtils::instance().writablePath() + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Json::Value document;
    Json::Reader reader;
    reader.parse(text.str(), document);
    return document;
}

}  // namespace

// One seed is played with every frame drawn, the others headless (screens
// driven, nothing drawn), which plays several times faster.
struct SoakRun {
    long seed;
    bool drawn;
};

void PrintTo(const SoakRun& run, std::ostream* out) {
    *out << "seed " << run.seed << (run.drawn ? " drawn" : " headless");
}

class YearSoakTest : public YearFixture, public ::testing::WithParamInterface<SoakRun> {
protected:
    std::mt19937 player_;
    int shownByType_[NewYear::EV_COUNT] = {};

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(player_) < p; }
    template <class T>
    T* pick(const std::vector<T*>& list) {
        if (list.empty()) return nullptr;
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(player_)];
    }

    // What the new-game screen leaves behind: a head of 26 with 100 life.
    void newGame() {
        GameState::getInstance()->CreateGame();
        auto* head = new Human();
        head->SetType(Human::TYPE_HEAD);
        head->SetAge(26);
        head->SetFace(0);
        head->SetLife(100);
        head->SetLastName(game()->RandomLastName());
        head->SetFirstName(game()->RandomMaleName());
        game()->AddFamily(head);
        game()->NewGame();
    }

    void takeActivities() {
        GameData* g = game();
        Human* head = g->GetMe();
        for (int visit = 0; visit < 3 && chance(0.6); ++visit) {
            std::vector<Spot*> open;
            g->GetEnableSpot(open, head);
            Spot* spot = pick(open);
            if (!spot || g->GetPlayerGold() < spot->GetCost() || g->GetPlayerAP() < spot->GetEnergy()) break;
            g->AddPlayerGold(-spot->GetCost());
            g->AddPlayerAP(-spot->GetEnergy());
            g->AddGirlfriend(spot->MeetHuman());
        }
        if (chance(0.3)) {
            if (Human* bride = pick(g->GetGirlfriend())) {
                g->EraseGirlfriend(bride);
                g->AddFamily(bride);
            }
        }
        for (Human* woman : g->GetFamily()) {
            if (woman->GetType() == Human::TYPE_WIFE && woman->IsTogether() && chance(0.4)) {
                woman->AddPregnancy();
                if (chance(0.1)) woman->AddPregnancy();
                g->AddPlayerHealth(-10);
            }
        }
        if (Human* girl = pick(g->GetGirlfriend()); girl && chance(0.1)) girl->AddPregnancy();
        if (chance(0.05) && g->GetPlayerGold() > 5000) {
            const Human::TYPE kinds[] = {Human::TYPE_MAID, Human::TYPE_TUTOR, Human::TYPE_LAWYER,
                                         Human::TYPE_SLAVE};
            g->AddFamily(new Human(kinds[std::uniform_int_distribution<int>(0, 3)(player_)]));
            g->AddPlayerGold(-5000);
        }
        if (head->GetAge() >= 55 && chance(0.3)) {
            std::vector<Human*> heirs;
            for (Human* member : g->GetFamily())
                if (member->GetType() == Human::TYPE_SON && member->IsTogether() && member->GetAge() >= 20 &&
                    !member->IsDead())
                    heirs.push_back(member);
            if (Human* heir = pick(heirs)) {
                g->AddAncestor(new Ancestor(g->GetGeneration(), g->GetPlayerGold(), g->GetClear(),
                                            g->GetWifeNumber(false), g->GetSonNumber(false),
                                            g->GetDaughterNumber(false)));
                g->Succeed(heir);
            }
        }
    }

    // Every visible, enabled item of the event being shown.
    std::vector<engine::MenuItem*> choices() const {
        std::vector<engine::MenuItem*> items;
        engine::Node* menu = eventMenu();
        for (engine::Node* child : menu ? menu->getChildren() : std::vector<engine::Node*>()) {
            auto* item = dynamic_cast<engine::MenuItem*>(child);
            if (item && item->isVisible() && item->isEnabled()) items.push_back(item);
        }
        return items;
    }

    // Plays one year-end; false when the head died.
    bool playYear(int& events) {
        runScene(NewYear::scene());
        stepFrames(7);  // the first event shows after 0.1 s
        if (!year()) {
            ADD_FAILURE() << "the year-end did not open";
            return false;
        }
        for (int shown = 0; NewYear* layer = year(); ++shown) {
            if (layer->IsYearEnded()) {
                if (layer->IsGameOver()) return false;  // the farewell waits for its OK
                break;
            }
            std::vector<engine::MenuItem*> items = choices();
            ++events;
            ++shownByType_[layer->GetCurrentEvent().type];
            if (items.empty() || shown > kEventsPerYearLimit) {
                ADD_FAILURE() << "stuck at event " << layer->GetCurrentEvent().type;
                return false;
            }
            // A question shows only its answers; otherwise the tap goes on.
            pick(items)->activate();
        }
        // Two frames start the fade to the next screen; the next year-end
        // replaces it without waiting for its end.
        stepFrames(2);
        if (atTitle()) return false;
        EXPECT_TRUE(atMainMenu());
        return true;
    }

    void checkInvariants(int yearNumber) {
        SCOPED_TRACE(yearNumber);
        GameData* g = game();
        std::vector<Human*>& family = g->GetFamily();
        ASSERT_FALSE(family.empty());
        EXPECT_EQ(family.front()->GetType(), Human::TYPE_HEAD);
        for (size_t i = 1; i < family.size(); ++i) EXPECT_NE(family[i]->GetType(), Human::TYPE_HEAD);
        EXPECT_LE(g->GetPlayerGold(), GameData::kGoldMax);
        EXPECT_GE(g->GetPlayerHealth(), 0);
        for (const std::vector<Human*>* list : {&family, &g->GetGirlfriend()})
            for (Human* human : *list) EXPECT_GE(human->GetLife(), 0);

        // Written, read back into the running game, and written again: the
        // two files must hold the same game.
        GameState* state = GameState::getInstance();
        state->SetSaveSlot(0);
        g->ForceSave();
        g->Load();
        state->SetSaveSlot(1);
        g->ForceSave();
        state->SetSaveSlot(0);
        EXPECT_EQ(ReadSlot("save.json"), ReadSlot("save2.json"));
        EXPECT_TRUE(ReadSlot("save.json").isArray());
    }
};

TEST_P(YearSoakTest, PlaysThreeHundredYears) {
    engine::setLogEcho(false);
    const long seed = GetParam().seed;
    setHeadless(!GetParam().drawn);
    srand48(seed);
    player_.seed(static_cast<unsigned>(seed));
    GameState::getInstance()->SetSaveSlot(0);
    newGame();

    int games = 1, events = 0, played = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int y = 1; y <= kYears && !HasFailure(); ++y) {
        played = y;
        takeActivities();
        if (!playYear(events)) {
            if (HasFailure()) break;
            newGame();  // the head died: the player starts again
            ++games;
            continue;
        }
        checkInvariants(y);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    engine::setLogEcho(true);
    std::cout << "events by type:";
    for (int count : shownByType_) std::cout << " " << count;
    std::cout << "\nseed " << seed << ": " << played << " years, " << games << " games, " << events
              << " events in " << seconds << " s (" << played / seconds << " years/s "
              << (GetParam().drawn ? "drawn" : "headless") << ")\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, YearSoakTest,
                         ::testing::Values(SoakRun{11, true}, SoakRun{23, false}, SoakRun{47, false},
                                           SoakRun{5, false}, SoakRun{101, false}));
