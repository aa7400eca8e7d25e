// The soak's player over a year: which activities it holds, the player's
// aim on each, when to hand over, and the year end's answers.
#include <algorithm>
#include <iterator>

#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/front/Title.h"
#include "screens/home/MainMenu.h"
#include "screens/projects/LastElection.h"
#include "screens/succession/Handover.h"
#include "tests/screens/WholeGameSoak.h"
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
enum { MEET, GIRLFRIENDS, WIVES, SHOP, HIRE, LUXURIES, COURT, TREE, PROJECTS, FAMILY };
const float kEndYear[2] = {320, 50};
const int kTapsPerScreen = 20;
// A handover runs through the court, the heir, the check, the handover and
// a trial for every grown brother: more steps than a look around.
const int kTapsTowardsAnAim = 80;
const int kYearEndTapsLimit = 800;
// A head hands over once a son is grown: at once when two are (the younger
// contests it in court); with one, when he is this old and no brother is
// nearly grown, three years later in any case, or when the head's life runs
// short.
const int kHeirAgeToWaitFor = 23;
const int kHandOverLife = 25;

}  // namespace

const char* SoakActivityName(std::size_t index) {
    return index < std::size(kActivities) ? kActivities[index].name : "?";
}

std::size_t SoakActivityCount() {
    return std::size(kActivities);
}

bool WholeGameSoakTest::atMain() const {
    return shown<MainMenu>() != nullptr;
}

bool WholeGameSoakTest::atTitle() const {
    return shown<Title>() != nullptr;
}

void WholeGameSoakTest::noteScreen() {
    if (GameData* g = game()) generations_ = std::max(generations_, g->GetGeneration());
}

bool WholeGameSoakTest::wantsToHandOver() {
    GameData* g = game();
    Human* head = g ? g->GetMe() : nullptr;
    if (!head) return false;
    int heirs = 0, eldest = 0, nearlyGrown = 0;
    for (Human* h : g->GetFamily()) {
        if (succession::IsHeir(g, h)) {
            ++heirs;
            eldest = std::max(eldest, h->GetAge());
        } else if (h->GetType() == Human::TYPE_SON && h->IsTogether() && h->GetAge() >= 17) {
            ++nearlyGrown;  // a rival soon: worth a year or two
        }
    }
    if (heirs == 0) return false;
    return heirs >= 2 || head->GetLife() <= kHandOverLife || eldest >= kHeirAgeToWaitFor + 3 ||
           (eldest >= kHeirAgeToWaitFor && nearlyGrown == 0);
}

bool WholeGameSoakTest::playYear() {
    GameData* g = game();
    // What the long game needs first: a wife, then children, then an heir.
    std::vector<std::pair<std::size_t, Aim>> plan;
    // (A maid says yes to any proposal: hiring one is the quick road to a wife.)
    if (g->GetWifeNumber(true) == 0) {
        plan.push_back({MEET, Aim::Pursue});
        if (chance(0.5)) plan.push_back({HIRE, Aim::Pursue});
        plan.push_back({GIRLFRIENDS, Aim::Pursue});
    } else {
        plan.push_back({WIVES, Aim::Pursue});
        plan.push_back({WIVES, Aim::Pursue});
    }
    if (wantsToHandOver()) plan.push_back({COURT, Aim::HandOver});
    // A team at home goes out before the year's money is spent on the rest.
    if (votePending_ || teamAtHome()) plan.insert(plan.begin(), {PROJECTS, Aim::Pursue});
    // The rest now and then, idly or after something, so every screen is
    // played. Projects always in earnest; court cases only idly: a player
    // after the long game does not take his sons to court on purpose.
    for (std::size_t a = 0; a < std::size(kActivities); ++a)
        if (chance(0.6)) plan.push_back({a, a != COURT && (a == PROJECTS || chance(0.4)) ? Aim::Pursue : Aim::Play});
    for (const auto& [activity, aim] : plan) {
        if (!SceneManager::getInstance()->HasSceneBuilder(kActivities[activity].scene)) continue;
        const int generation = game()->GetGeneration();
        visit(activity, aim);
        if (!game() || atTitle()) {
            newGame();  // an ending, or the family left for the title
            return false;
        }
        if (game()->GetGeneration() > generation) ++handovers_;
        noteScreen();
    }
    return true;
}

// Opens an activity from its main-screen button and plays with it.
void WholeGameSoakTest::visit(std::size_t index, Aim aim) {
    const Activity& activity = kActivities[index];
    SCOPED_TRACE(activity.name);
    tap(activity.x, activity.y);
    settle();
    if (atMain()) return;  // a button that does nothing now (no health, a project done)
    ++visits_[index];
    memberTaps_ = 0;
    const int steps = aim == Aim::Play ? kTapsPerScreen : kTapsTowardsAnAim;
    for (int i = 0; i < steps && !atMain() && !atTitle() && game(); ++i) {
        if (!tapTowards(aim)) tapSomething();
        stepSeconds(0.4f);
        noteScreen();
    }
    // Whatever is left open (a minigame, a trial, a list), the player goes home.
    if (game() && !atMain() && !atTitle()) goTo(SceneManager::SCENE_MAIN_MENU);
    // The main screen's buttons wake when its fade is over.
    settle();
}

// The answers a player after the long game picks from: the projects' first
// (WholeGameSoakProjects.cpp), otherwise mostly no temple (a monk leaves
// home, and so the line of heirs), and a child's wedding, which takes a
// grown son out of the house, is often put off.
std::vector<engine::MenuItem*> WholeGameSoakTest::LongGameAnswers(const std::vector<engine::MenuItem*>& items) {
    if (engine::MenuItem* answer = projectAnswer(items)) return {answer};
    std::vector<engine::MenuItem*> kept;
    for (engine::MenuItem* item : items) {
        const std::vector<std::string> texts = labelTexts(item);
        auto says = [&](const char* id) { return std::find(texts.begin(), texts.end(), text(id)) != texts.end(); };
        if (says("BAN_MARRY") && chance(0.5)) return {item};
        if (says("GO_TO_TEMPLE") && chance(0.9)) continue;
        kept.push_back(item);
    }
    return kept.empty() ? items : kept;
}

void WholeGameSoakTest::stageTheVote() {
    GameData* g = game();
    if (!g) return;
    while (g->GetClear() < GameData::PRESIDENCY_MAX) g->Clear();
    g->AddFan(LastElection::kOpposition);
    votePending_ = true;
}

bool WholeGameSoakTest::endYear() {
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
            tapAtItem(LongGameAnswers(items));
        } else {
            tap(320, 800);
        }
        stepSeconds(0.2f);
    }
    settle();
    return true;
}
