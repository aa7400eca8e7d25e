// The places to meet women: what a visit costs and brings, which places can
// be afforded, and the pop-up that holds the screen until it is touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GameData.h"
#include "model/Spot.h"
#include "screens/courtship/Hunting.h"
#include "screens/courtship/NewRelationshipLayer.h"
#include "screens/courtship/SpotListLayer.h"
#include "screens/courtship/SpotListPanel.h"
#include "tests/screens/courtship/CourtshipFixture.h"
#include "ui/Notice.h"
#include "ui/Refusal.h"
#include "ui/SceneManager.h"

namespace {

// The main menu is stubbed, so pressing BACK shows up as a counted request and no menu is built.
// Taps go through cellX and cellY, which assume the same grid that the catalogue order test checks
// panel by panel.
class HuntingTest : public CourtshipFixture {
protected:
    void SetUp() override {
        CourtshipFixture::SetUp();
        startGame();
        stubScene(SceneManager::SCENE_MAIN_MENU);
    }
    Hunting* openScreen() {
        goTo(SceneManager::SCENE_HUNTING);
        return shown<Hunting>();
    }
    void setPurse(int gold, int ap) {
        // The game only offers adding, so the difference to the target is added. It may be
        // negative: from 500 gold to a target of 20 it adds -480.
        game()->AddPlayerGold(gold - game()->GetPlayerGold());
        game()->AddPlayerAP(ap - game()->GetPlayerAP());
    }
    std::vector<SpotListPanel*> panels() { return allShown<SpotListPanel>(); }
    // The centre of grid cell i (two to a row, the grid's top at y = 860).
    static float cellX(int i) { return 160.0f + (i % 2) * 320.0f; }
    // Integer division gives the row, and 735 is the top edge 860 less half a cell of 250. Cell 3
    // is in the second column of the second row, at (480, 485).
    static float cellY(int i) { return 735.0f - (i / 2) * 250.0f; }
};

TEST_F(HuntingTest, ATapOnAPlaceOutOfReachSaysWhatIsMissing) {
    std::vector<Spot*> open;
    game()->GetEnableSpot(open, game()->GetMe());
    // With an energy of at least 2, "one AP short" still leaves 1 AP or more, which keeps that
    // case distinct from having no AP at all.
    std::size_t dear = 0;  // the first place that takes more than one AP
    while (dear < open.size() && open[dear]->GetEnergy() < 2) ++dear;
    ASSERT_LT(dear, open.size());
    const Spot* place = open[dear];
    struct Case {
        const char* what;
        int gold, ap;
        std::string notice;
    };
    // The first case lacks both gold and AP yet expects only the gold notice, so it pins the order
    // of the two checks. The AP notice names the full amount needed, the gold notice only the
    // shortfall.
    const Case cases[] = {
        {"gold short, AP too: the gold is named", place->GetCost() - 1, 0, "Not enough gold: 1 gold short"},
        {"AP short", place->GetCost(), place->GetEnergy() - 1,
         "Not enough AP: this needs " + std::to_string(place->GetEnergy())},
        {"no AP at all", place->GetCost(), 0,
         "Not enough AP: this needs " + std::to_string(place->GetEnergy())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPurse(c.gold, c.ap);
        ASSERT_NE(openScreen(), nullptr);
        tap(cellX(static_cast<int>(dear)), cellY(static_cast<int>(dear)));
        EXPECT_TRUE(game()->GetGirlfriend().empty());
        EXPECT_EQ(noticeText(), c.notice);
    }
}

TEST_F(HuntingTest, TheGridOffersThePlacesOpenToTheHeadInCatalogueOrder) {
    std::vector<Spot*> open;
    game()->GetEnableSpot(open, game()->GetMe());
    ASSERT_GE(open.size(), 3u) << "the tables offer a head of 26 a choice";
    ASSERT_NE(openScreen(), nullptr);
    std::vector<SpotListPanel*> shownPanels = panels();
    ASSERT_EQ(shownPanels.size(), open.size());
    for (std::size_t i = 0; i < open.size(); ++i) {
        SCOPED_TRACE(open[i]->GetName());
        // Compares pointers: a panel must hold the very Spot that GetEnableSpot returned at the
        // same index, not merely one that looks alike.
        EXPECT_EQ(shownPanels[i]->GetSpot(), open[i]);
        const engine::Rect box = worldBox(shownPanels[i]);
        // Panel 3, for example, must start at x = 320 and have its top at 860 - 250 = 610.
        EXPECT_EQ(box.minX(), (i % 2) * 320.0f);
        EXPECT_EQ(box.maxY(), 860.0f - (i / 2) * 250.0f);
    }
    EXPECT_TRUE(menuButtonShown(0));
}

TEST_F(HuntingTest, AVisitThatSpendsTheLastGoldAndApLeavesEveryOtherPlaceDisabled) {
    std::vector<Spot*> open;
    game()->GetEnableSpot(open, game()->GetMe());
    Spot* first = open.front();
    // Exactly the price of one visit, so the purse meets both limits with nothing over and stands
    // at 0 and 0 afterwards.
    setPurse(first->GetCost(), first->GetEnergy());
    Hunting* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(panels().front()->IsEnabled()) << "cost and energy equal to what the player has";

    tap(cellX(0), cellY(0));
    EXPECT_EQ(game()->GetPlayerGold(), 0);
    EXPECT_EQ(game()->GetPlayerAP(), 0);
    ASSERT_EQ(game()->GetGirlfriend().size(), 1u);
    Human* woman = game()->GetGirlfriend().front();
    EXPECT_EQ(woman->GetType(), Human::TYPE_WIFE);
    EXPECT_FALSE(woman->GetSex());
    ASSERT_NE(screen->GetPopUp(), nullptr);
    EXPECT_TRUE(hasLabel(woman->GetName() + text("HUNTING_END")));
    // BACK is hidden for as long as the pop-up is up and returns when it closes.
    EXPECT_FALSE(menuButtonShown(0));

    tap(320, 580);  // the first touch that ends on the pop-up closes it
    EXPECT_EQ(screen->GetPopUp(), nullptr);
    EXPECT_TRUE(menuButtonShown(0));
    for (SpotListPanel* panel : panels()) {
        SCOPED_TRACE(panel->GetSpot()->GetName());
        // With nothing left in the purse, a place stays enabled only if it asks for neither gold
        // nor AP.
        const bool free = panel->GetSpot()->GetCost() == 0 && panel->GetSpot()->GetEnergy() == 0;
        EXPECT_EQ(panel->IsEnabled(), free);
    }
    // This relies on the first place costing gold; a free one would simply be visited again. As
    // the purse is empty, the shortfall named in the notice is the whole cost.
    tap(cellX(0), cellY(0));
    EXPECT_EQ(game()->GetGirlfriend().size(), 1u) << "a disabled place cannot be visited";
    ASSERT_NE(Notice::Current(screen), nullptr);
    EXPECT_EQ(Notice::Current(screen)->GetText(), refusal::GoldShort(first->GetCost())) << "it says why";
}

TEST_F(HuntingTest, WhileThePopUpIsUpTapsOnTheListAndTheHiddenBackDoNothing) {
    setPurse(100000, 10);
    Hunting* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    tap(cellX(1), cellY(1));
    ASSERT_NE(screen->GetPopUp(), nullptr);
    // Read after the first visit is paid, so the comparison further down covers the second visit
    // alone.
    const int gold = game()->GetPlayerGold();

    tapMenu(0);  // where BACK was
    settle();
    EXPECT_EQ(requests(SceneManager::SCENE_MAIN_MENU), 0);
    EXPECT_EQ(shown<Hunting>(), screen);
    // That tap ended on the pop-up and closed it; open another one.
    EXPECT_EQ(screen->GetPopUp(), nullptr);
    tap(cellX(0), cellY(0));
    ASSERT_NE(screen->GetPopUp(), nullptr);
    // Calls the list's handler directly, past the pop-up that takes the touches, so the screen
    // itself has to refuse. The two women come from the two real taps; this event adds no third
    // and charges nothing.
    screen->GetList()->TouchEvent(panels().front());  // a tap that reached the list anyway
    EXPECT_EQ(game()->GetGirlfriend().size(), 2u);
    EXPECT_EQ(game()->GetPlayerGold(), gold - panels().front()->GetSpot()->GetCost());

    tap(320, 580);
    tapMenu(0);
    settle();
    EXPECT_EQ(requests(SceneManager::SCENE_MAIN_MENU), 1) << "BACK works again once the pop-up is gone";
}

TEST_F(HuntingTest, TwoVisitsBringTwoGirlfriendsAndPayTwice) {
    setPurse(100000, 10);
    Hunting* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    Spot* place = panels().front()->GetSpot();
    for (int visit = 0; visit < 2; ++visit) {
        tap(cellX(0), cellY(0));
        // Closes the pop-up. Left open, it would take the next tap on the place and the second
        // visit would never happen.
        tap(320, 580);
    }
    ASSERT_EQ(game()->GetGirlfriend().size(), 2u);
    EXPECT_NE(game()->GetGirlfriend()[0], game()->GetGirlfriend()[1]);
    EXPECT_EQ(game()->GetPlayerGold(), 100000 - 2 * place->GetCost());
    EXPECT_EQ(game()->GetPlayerAP(), 10 - 2 * place->GetEnergy());
    EXPECT_TRUE(game()->IsSaveChanged());
    // Each meeting is remembered under her name.
    const auto& entries = game()->GetChronicle().Entries();
    ASSERT_EQ(entries.size(), 2u);
    // Entries stand in the order of the visits, matching the girlfriend list index by index. The
    // stored name goes through Chronicle::Shown before it can be compared with a displayed one.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(entries[i].kind, Chronicle::GIRLFRIEND);
        EXPECT_EQ(Chronicle::Shown(entries[i].name), game()->GetGirlfriend()[i]->GetName());
    }
}

TEST_F(HuntingTest, WithNoPlaceOpenTheGridIsEmptyAndANullPlaceDoesNothing) {
    game()->GetMe()->SetAge(5000);  // past every place's age range
    Hunting* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(panels().empty());
    // With an empty grid no tap can deliver a place, so the null is passed by hand; it must bring
    // no woman, open no pop-up and leave BACK visible.
    screen->SelectItem(nullptr);
    EXPECT_TRUE(game()->GetGirlfriend().empty());
    EXPECT_EQ(screen->GetPopUp(), nullptr);
    EXPECT_TRUE(menuButtonShown(0));
}

}  // namespace
