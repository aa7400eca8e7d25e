// The family tree: never empty, a living person opens their card and BACK
// finds the tree where it was, a former head shows his record, and a line of
// ten thousand heads builds only the cards in the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "app/GameState.h"
#include "jni/DesktopHost.h"
#include "jni/HostBridge.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Job.h"
#include "screens/family/FamilyDetail.h"
#include "screens/succession/AncestorListPanel.h"
#include "screens/tree/AncestorRecord.h"
#include "screens/tree/ChronicleScreen.h"
#include "screens/tree/FamilyTree.h"
#include "screens/tree/FamilyTreeView.h"
#include "screens/tree/TreePicture.h"
#include "tests/screens/succession/SuccessionFixture.h"
#include "ui/SceneManager.h"

namespace {

class FamilyTreeTest : public SuccessionFixture {
protected:
    Ancestor* addAncestor(int generation, const std::string& firstName, int clear = 0) {
        auto* ancestor = new Ancestor(generation, -500, clear, 2, 3, 1);
        ancestor->Copy(game()->GetMe());
        ancestor->SetFirstName(firstName);
        ancestor->SetAge(50 + generation % 30);
        game()->AddAncestor(ancestor);
        return ancestor;
    }
    tree::FamilyTreeView* open() {
        goTo(SceneManager::SCENE_ANCESTOR_LIST);
        FamilyTree* screen = shown<FamilyTree>();
        return screen ? screen->GetView() : nullptr;
    }
    // Where card `index` shows on the screen now.
    static engine::Vec2 onScreen(tree::FamilyTreeView* view, int index) {
        return view->GetLayout().Cards()[index].center - view->GetScroll() + engine::Vec2(0, 100);
    }
    int cardOf(tree::FamilyTreeView* view, const Human* who) {
        const auto& cards = view->GetLayout().Cards();
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (cards[i].person == who || cards[i].ancestor == who) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(FamilyTreeTest, TheFirstGenerationShowsTheLivingHousehold) {
    Human* head = startGame();
    Human* wife = addMember(Human::TYPE_WIFE, 24);
    wife->SetFirstName("Ann");
    Human* boy = son(4, "Ben");
    Human* girl = addMember(Human::TYPE_DAUGHTER, 2);
    girl->SetFirstName("Cat");
    girl->Leave();
    tree::FamilyTreeView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(4u, view->BuiltCards());
    for (const Human* who : {head, wife, boy, girl}) EXPECT_TRUE(shownHasText(who->GetName())) << who->GetName();
    EXPECT_TRUE(shownHasText(GameState::CountWithUnit(2, "AGE_UNIT") + " " + girl->GetJob()->GetName() + " " +
                             text("TREE_AWAY")));

    // A living person opens their card; BACK finds the tree as it was left.
    view->SetScroll(view->GetScroll() + engine::Vec2(0, 40));
    const engine::Vec2 scroll = view->GetScroll();
    const engine::Vec2 at = onScreen(view, cardOf(view, boy));
    tap(at.x, at.y);
    stepFrames(2);
    ASSERT_NE(shown<FamilyDetail>(), nullptr);
    tapBack();
    stepFrames(2);
    ASSERT_NE(shown<FamilyTree>(), nullptr);
    EXPECT_EQ(scroll, shown<FamilyTree>()->GetView()->GetScroll());

    // Opened again from the main screen's button, it starts at the household.
    tapBack();
    settle();
    EXPECT_EQ(requested(), (std::vector<int>{SceneManager::SCENE_MAIN_MENU}));
}

TEST_F(FamilyTreeTest, AFormerHeadShowsHisRecordUntilTouched) {
    startGame();
    // A save's odd former head: more elections than can be won, no sensible totals.
    writeSlot(0, R"([{"DATA_ID":"PLAYER","GOLD":100},{"DATA_ID":"FAMILY","FIRST_NAME":"Tom","AGE":40},)"
                 R"({"DATA_ID":"ANCESTOR","FIRST_NAME":"Odd","AGE":"old","FACE":99,"JOB":"NO_SUCH_JOB",)"
                 R"("GENERATION":-3,"CLEAR":1e9,"WIFE":-2,"SON":1e300,"DAUGHTER":"many"}])");
    game()->Load();
    Ancestor* odd = game()->GetAncestor().at(0);
    Ancestor* tom = addAncestor(1, "Tom", 3);
    tree::FamilyTreeView* view = open();
    ASSERT_NE(view, nullptr);
    for (Ancestor* who : {tom, odd}) {
        view->ShowCard(cardOf(view, who));
        const engine::Vec2 at = onScreen(view, cardOf(view, who));
        tap(at.x, at.y);
        stepFrames(1);
        auto* record = shown<tree::AncestorRecord>();
        ASSERT_NE(record, nullptr);
        AncestorListPanel* panel = shown<AncestorListPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetData(), who);
        const std::vector<std::string> texts = labelTexts(panel);
        EXPECT_EQ(texts.front().rfind(std::to_string(who->GetGeneration() + 1) + " Gen. " + who->GetName(), 0), 0u)
            << texts.front();
        int marks = 0;
        for (engine::Node* child : panel->getChildren()) marks += child->getPositionY() == 66;
        EXPECT_EQ(marks, std::min(who->GetClear(), static_cast<int>(GameData::PRESIDENCY_MAX)));
        // No chronicle was kept of these heads: the record says so.
        EXPECT_TRUE(shownHasText(text("STAT_NONE")));
        tap(320, 200);
        stepFrames(2);
        EXPECT_EQ(shown<tree::AncestorRecord>(), nullptr);
    }
    EXPECT_TRUE(stubbed().empty());
}

TEST_F(FamilyTreeTest, TenThousandHeadsBuildOnlyWhatIsInTheWindow) {
    startGame();
    for (int g = 0; g < 10000; ++g) addAncestor(g, "Head" + std::to_string(g));
    for (int i = 0; i < 12; ++i) son(3 + i, ("Son" + std::to_string(i)).c_str());
    tree::FamilyTreeView* view = open();
    ASSERT_NE(view, nullptr);
    const std::size_t most = 24;
    EXPECT_LE(view->BuiltCards(), most);
    EXPECT_TRUE(shownHasText(game()->GetMe()->GetName()));

    // Children wider than the window pan sideways; the line pans up to the founder.
    const engine::Vec2 start = view->GetScroll();
    drag(500, 300, 100, 300, 0.3f);
    EXPECT_GT(view->GetScroll().x, start.x);
    drag(320, 800, 320, 300, 0.3f);
    EXPECT_GT(view->GetScroll().y, start.y);
    EXPECT_LE(view->BuiltCards(), most);
    view->ShowCard(0);
    stepFrames(1);
    EXPECT_LE(view->BuiltCards(), most);
    EXPECT_TRUE(shownHasText("Head0 Kim"));
    EXPECT_FALSE(shownHasText("Head5000 Kim"));
}

TEST_F(FamilyTreeTest, TheChronicleOpensFromTheTreeAndLeadsBack) {
    startGame();
    game()->Remember(Chronicle::GIRLFRIEND, "Mia Lee");
    tree::FamilyTreeView* view = open();
    ASSERT_NE(view, nullptr);
    view->SetScroll(view->GetScroll() + engine::Vec2(0, 30));
    const engine::Vec2 scroll = view->GetScroll();
    tap(320, kBarY);  // the middle of the bottom bar
    stepFrames(2);
    ASSERT_NE(shown<ChronicleScreen>(), nullptr);
    EXPECT_TRUE(shownHasText("Year 1  The head met Mia Lee"));
    tapBack();
    stepFrames(2);
    ASSERT_NE(shown<FamilyTree>(), nullptr);
    EXPECT_EQ(scroll, shown<FamilyTree>()->GetView()->GetScroll());
}

TEST_F(FamilyTreeTest, ThePictureHoldsTheTreeAndGoesOutThroughTheHost) {
    startGame();
    addMember(Human::TYPE_WIFE, 30)->SetFirstName("Ann");
    for (int g = 0; g < 45; ++g) addAncestor(g, "Head" + std::to_string(g));
    ASSERT_NE(open(), nullptr);

    // Without a host the picture stays in the game's folder, and the player is told.
    tap(kNextX, kBarY);
    stepFrames(2);
    EXPECT_NE(findLabelWithText(text("TREE_PICTURE_KEPT")), nullptr);
    SDL_Surface* picture = IMG_Load((writablePath() + tree::kPictureFile).c_str());
    ASSERT_NE(picture, nullptr);
    // The founder, the newest heads and the household, drawn window by window.
    const tree::Layout layout = tree::Layout::Of(*game(), 640, tree::kPictureHeads);
    EXPECT_EQ(5u, layout.Skipped());
    EXPECT_EQ(static_cast<int>(layout.Size().width), picture->w);
    EXPECT_GT(picture->h, 960 * 5);
    const tree::Card& head = layout.Cards()[layout.HeadIndex()];
    const int x = static_cast<int>(head.center.x + tree::Layout::kCardWidth / 2 - 5);
    const int y = picture->h - static_cast<int>(head.center.y - tree::Layout::kCardHeight / 2 + 5);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(argb, nullptr);
    const Uint32 pixel = static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
    EXPECT_EQ(0xFFFAD66Eu, pixel) << std::hex << pixel;  // the living head's gold card
    SDL_FreeSurface(argb);
    SDL_FreeSurface(picture);
    tap(320, 420);  // the box's OK
    stepFrames(2);

    // The desktop host puts it in the exports folder, where the import list does not offer it.
    hostbridge::desktop::Install();
    tap(kNextX, kBarY);
    stepFrames(2);
    std::vector<std::string> pictures;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(hostbridge::desktop::ExportFolder(), error))
        pictures.push_back(file.path().filename().string());
    ASSERT_EQ(1u, pictures.size());
    EXPECT_EQ(".png", std::filesystem::path(pictures[0]).extension());
    EXPECT_TRUE(hostbridge::desktop::ImportableFiles().empty());
    hostbridge::stand_in() = nullptr;
}

}  // namespace
