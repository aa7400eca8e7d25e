/*
 * Lists the projects as a column of panels and opens those whose price and requirement are both
 * met. setUp walks a table of rows, and AddRow turns an entry into a panel, its texts and either a
 * press handler or an explanation of the refusal. Gold and requirements are read while the rows
 * are built, so a later change shows only when the screen is built again. The handlers lead to the
 * choice of a team or to the final election; no gold is taken here.
 */
#include "screens/projects/Project.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "model/GameData.h"
#include "screens/SceneRoutes.h"
#include "screens/projects/ProjectRules.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/Refusal.h"
#include "ui/SceneManager.h"

namespace {

const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kRed(255, 0, 0);
// The least space kept between the end of a title and the start of its price.
constexpr int kTitleGap = 12;
// A row's three lines from its middle, each by its foot: the title and price,
// the description and the red requirement, all inside the panel's frame.
constexpr int kTitleFoot = 7, kDetailFoot = -17, kRequestFoot = -41;
constexpr int kTitleSize = 30, kLineSize = 22;

bool IdolReady(GameData& g) {
    return g.FindJobInChild("JOB_ENTERTAINER");
}
bool GodReady(GameData& g) {
    return g.FindJobCountInChild("JOB_MONK") >= 10;
}
// The general may be anyone in the family; only children can be sent, so a
// head who is the general opens the project but cannot complete a team.
bool WarReady(GameData& g) {
    return g.FindJobInFamily("JOB_GERNERAL") && g.FindJobCountInChild("JOB_SOLDIER") >= 4;
}
bool SansamReady(GameData& g) {
    return g.FindJobCountInChild("JOB_FAMER") >= 7;
}
bool RocketReady(GameData& g) {
    return g.FindJobCountInChild("JOB_RESEARCHER") >= 4;
}
// Four is not enough: the row opens when GetClear() reaches 5.
bool ElectionReady(GameData& g) {
    return g.GetClear() > 4;
}

}  // namespace

// One entry of the table in setUp. It keeps a row's test and destination beside its texts, so
// AddRow needs no switch over the types. textNumber is neither the type nor the position: the
// fifth row uses "7".
struct Project::Row {
    int type;  // -1: the final election
    const char* icon;
    const char* textNumber;  // PROJECT_TITLE_<n>, PROJECT_DETAIL_<n>, PROJECT_REQUEST_<n>
    bool (*ready)(GameData&);
    void (Project::*open)(engine::Ref*);
};

engine::Scene* Project::scene() {
    return WrapInScene(create());
}

Project* Project::create() {
    return CreateScreen(new Project(), &Project::setUp);
}

bool Project::setUp() {
    // AddRow and the ready tests use the game without checking it, so the screen is not built
    // without one.
    if (!GameState::getGame() || !Base::init(true)) return false;
    SetMenuButton(COMMON_BACK);
    engine::Menu* menu = engine::Menu::create();
    if (!menu) return false;
    // With the menu at the origin, a panel and the labels added to the screen itself can share the
    // same coordinates.
    menu->setPosition(0, 0);
    addChild(menu, 10);
    // The order here is the order on the screen. kRowCount must match the number of entries: with
    // fewer, the rest would be zeroed and AddRow would call a null ready.
    static const Row kRows[kRowCount] = {
        {ProjectKinds::PT_IDOL, "PROJECT_IDOL", "1", &IdolReady, &Project::MenuIdol},
        {ProjectKinds::PT_GOD, "PROJECT_HOLY", "2", &GodReady, &Project::MenuGod},
        {ProjectKinds::PT_WAR, "PROJECT_WAR", "3", &WarReady, &Project::MenuWar},
        {ProjectKinds::PT_SANSAM, "PROJECT_SANSAM", "4", &SansamReady, &Project::MenuSansam},
        {ProjectKinds::PT_ROCKET, "PROJECT_ROCKET", "7", &RocketReady, &Project::MenuRocket},
        {-1, "PROJECT_ELECTION", "8", &ElectionReady, &Project::MenuElection},
    };
    for (int i = 0; i < kRowCount; ++i)
        if (!AddRow(menu, kRows[i], i)) return false;
    return true;
}

// Only a missing panel makes this fail, and setUp with it; a label that could not be created is
// skipped. The panel goes into the menu, the icon and texts onto the screen.
bool Project::AddRow(engine::Node* menu, const Row& row, int index) {
    GameState* state = GameState::getInstance();
    GameData* game = GameState::getGame();
    const engine::Size win = engine::Director::instance().winSize();
    // Rows run downwards: index 0 lies kFirstRowDrop below the top edge, each further one kRowStep
    // lower.
    const int y = static_cast<int>(win.height) - kFirstRowDrop - kRowStep * index;
    engine::MenuItemImage* panel = CreateMenuItem(
        menu, MenuItemDef(state->GetResource("PROJECT_PANEL")).At(static_cast<int>(win.width) / 2, y));
    if (!panel) return false;
    // After its last level the ginseng farm is an empty panel that does nothing.
    if (row.type == ProjectKinds::PT_SANSAM &&
        game->GetArchievement(ProjectKinds::PT_SANSAM) > projects::kSansamLastLevel)
        return true;

    // The election's -1 is not a project type, so it must not reach projects::Cost; its price is
    // 0.
    const int cost = row.type < 0 ? 0 : projects::Cost(row.type, *game);
    const bool affordable = game->GetPlayerGold() >= cost;
    const bool ready = row.ready(*game);
    const std::string number = row.textNumber;
    CreateSprite(this, SpriteDef(state->GetResource(row.icon)).At(80, y).ZOrder(10));
    engine::Label* price = CreateLabel(this, LabelDef(GameState::MoneyUnit(cost, GameState::MONEY_UNSIGNED))
                                                 .At(630, y + kTitleFoot)
                                                 .FontSize(kTitleSize)
                                                 .Color(affordable ? kBlack : kRed));
    int titleWidth = row.type < 0 ? 340 : 460;
    if (price) {
        // Anchored at its right foot, the price ends at x = 630 whatever its length and grows
        // towards the title.
        price->setAnchorPoint(engine::Vec2(1, 0));
        // Long titles and long prices share the line: the title gives way.
        const int room = 630 - kTitleGap - static_cast<int>(price->getContentSize().width) - 160;
        // A price 100 wide leaves 630 - 12 - 100 - 160 = 358: a project's title narrows from 460
        // to 358, while the election's 340 stays.
        if (room < titleWidth) titleWidth = room;
    }
    if (engine::Label* title = CreateLabel(this, LabelDef(state->GetSystemString("PROJECT_TITLE_" + number))
                                                     .At(160, y + kTitleFoot)
                                                     .FontSize(kTitleSize)
                                                     .Color(kBlack))) {
        title->setAnchorPoint(engine::Vec2(0, 0));
        FitLabel(title, titleWidth);
    }
    if (engine::Label* detail = CreateLabel(this, LabelDef(state->GetSystemString("PROJECT_DETAIL_" + number))
                                                      .At(160, y + kDetailFoot)
                                                      .FontSize(kLineSize)
                                                      .Color(kBlack))) {
        detail->setAnchorPoint(engine::Vec2(0, 0));
        FitLabel(detail, 460);
    }
    // Independent of the gold: a row that lacks only money shows a red price and no requirement
    // line.
    if (!ready) {
        if (engine::Label* request =
                CreateLabel(this, LabelDef(state->GetSystemString("PROJECT_REQUEST_" + number))
                                      .At(160, y + kRequestFoot)
                                      .FontSize(kLineSize)
                                      .Color(kRed))) {
            request->setAnchorPoint(engine::Vec2(0, 0));
            FitLabel(request, 460);
        }
    }
    if (affordable && ready) {
        // The member pointer is copied out, so the handler keeps no reference to the row.
        auto open = row.open;
        panel->setCallback([this, open](engine::Ref* sender) { (this->*open)(sender); });
    } else {
        panel->setEnabled(false);
        // The requirement first: gold alone would not open the row.
        const std::string reason =
            ready ? refusal::GoldShort(cost) : refusal::Text("PROJECT_REQUEST_" + number);
        // The text is captured by value because the local string is gone by the time the
        // explanation is asked for.
        refusal::Explain(panel, this, [reason] { return reason; });
    }
    return true;
}

// The shared way out of the five team projects; the type is all that tells the next screen which
// one was chosen.
void Project::OpenTeam(ProjectKinds::PROJECT_TYPE type) {
    scenes::ToProjectMemberList(type, SceneManager::REPLACE_NONE, 0.5f);
}

void Project::MenuIdol(engine::Ref*) {
    OpenTeam(ProjectKinds::PT_IDOL);
}

void Project::MenuGod(engine::Ref*) {
    OpenTeam(ProjectKinds::PT_GOD);
}

void Project::MenuWar(engine::Ref*) {
    OpenTeam(ProjectKinds::PT_WAR);
}

void Project::MenuSansam(engine::Ref*) {
    OpenTeam(ProjectKinds::PT_SANSAM);
}

void Project::MenuRocket(engine::Ref*) {
    OpenTeam(ProjectKinds::PT_ROCKET);
}

// The election takes no team, so it bypasses OpenTeam and goes to its own scene.
void Project::MenuElection(engine::Ref*) {
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_LAST_ELECTION, nullptr,
                                           SceneManager::REPLACE_FADE, 0.5f);
}
