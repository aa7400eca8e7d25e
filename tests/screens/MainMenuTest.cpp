// The main screen: where the household stands, which buttons work, and
// leaving for the title.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "app/SafeFile.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/home/MainMenu.h"
#include "tests/screens/FrontFixture.h"
#include "ui/CustomMessageBox.h"
#include "ui/Notice.h"
#include "ui/SceneManager.h"

namespace {

// Checks where the household is drawn, which main-screen buttons respond, and what leaving does to
// the game and its save file. Most tests start a game, change its state, open the screen, send
// touches or back keys, step frames, and then look at the nodes shown, the requests recorded for
// stubbed scenes or the file in slot 0. Opening the screen also saves, so the save tests place
// their changes and break the slot with that moment in mind. The placement test needs no screen,
// as it calls a static function; the save-failure fixture builds on the main one.
TEST(FamilyPlacementTest, RowsFanOutFromTheMiddle) {
    // baseY is the height of the first row, and limit the most by which the last row may lie below
    // it.
    struct Case {
        const char* what;
        int index, count, baseY, limit;
        int x, y;
    };
    // Places alternate right and left of x 320, 67 apart in short rows: 320, 387, 253. An even row
    // starts half a step to the left, at 287. Rows go down by 40 until that would pass the limit,
    // then close up. The 100 children stand 19 to a row, 30 apart, so index 99 is the fifth in the
    // sixth row: x is 320 - 2 * 30 = 260 and y is 650 - 5 * 24 = 530.
    const Case cases[] = {
        {"three wives: the middle", 0, 3, 730, 60, 320, 730},
        {"three wives: one step right", 1, 3, 730, 60, 387, 730},
        {"three wives: one step left", 2, 3, 730, 60, 253, 730},
        {"four wives: an even row shifts left", 0, 4, 730, 60, 287, 730},
        {"four wives: second", 1, 4, 730, 60, 354, 730},
        {"four wives: third", 2, 4, 730, 60, 220, 730},
        {"four wives: fourth", 3, 4, 730, 60, 421, 730},
        {"nine children fill one row", 8, 9, 650, 120, 52, 650},
        {"the tenth child starts a row 40 lower", 9, 10, 650, 120, 320, 610},
        {"100 children: rows 24 apart", 99, 100, 650, 120, 260, 530},
        {"100 children: second row", 20, 100, 650, 120, 350, 626},
        {"23 staff: rows 20 apart", 22, 23, 510, 40, 320, 470},
        {"23 staff: second row", 12, 23, 510, 40, 374, 490},
        {"one alone stands in the middle", 0, 1, 510, 40, 320, 510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vec2 at = MainMenu::FamilyPosition(c.index, c.count, c.baseY, c.limit, 640);
        // EXPECT_EQ on floats is exact, so the positions have to come out as whole numbers.
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
    }
}

class MainMenuTest : public FrontFixture {
protected:
    // Opening is also what triggers the save in slot 0, so a slot has to be broken beforehand if
    // that save is meant to fail.
    MainMenu* open() {
        goTo(SceneManager::SCENE_MAIN_MENU);
        return shown<MainMenu>();
    }
    // The main-screen button at a place, or null.
    engine::MenuItem* buttonAt(float x, float y) {
        // Positions are compared exactly: the caller has to pass the button's own position, not
        // just a point on it.
        for (engine::MenuItemImage* item : allShown<engine::MenuItemImage>())
            if (item->getPositionX() == x && item->getPositionY() == y) return item;
        return nullptr;
    }
    // Counts everything recorded since the last stubbed().clear(), which is why tests that loop
    // over cases clear it first.
    int requests(int scene) const {
        int n = 0;
        for (const StubbedRequest& r : stubbed()) n += r.scene == scene;
        return n;
    }
};

// A wife away from home leaves no gap, so three are spaced as three, while one of the staff away
// still counts: 22 stand at the places of a group of 23. The one who leaves is the last, which
// keeps the other indexes running from 0 to 21.
TEST_F(MainMenuTest, ALargeHouseholdStandsInRowsAndThoseAwayAreLeftOut) {
    startGame();
    for (int i = 0; i < 4; ++i) addMember(Human::TYPE_WIFE, 25);
    game()->GetFamily()[2]->Leave();  // a wife away from home
    for (int i = 0; i < 10; ++i) addMember(i % 2 ? Human::TYPE_SON : Human::TYPE_DAUGHTER, 5 + i);
    for (int i = 0; i < 23; ++i) addMember(Human::TYPE_MAID);
    game()->GetFamily().back()->Leave();  // one of the staff away
    MainMenu* screen = open();
    ASSERT_NE(screen, nullptr);

    // Filled in the order the container has to hold its sprites: wives, children, staff.
    std::vector<engine::Vec2> expected;
    for (int i = 0; i < 3; ++i) expected.push_back(MainMenu::FamilyPosition(i, 3, 730, 60, 640));
    for (int i = 0; i < 10; ++i) expected.push_back(MainMenu::FamilyPosition(i, 10, 650, 120, 640));
    // The absent one still counts: the others keep the spacing of 23.
    // Three rows of staff grow upwards, so the last stands clear of the info row.
    const int staffBase = 510 + MainMenu::GroupDepth(23, MainMenu::kEmployeeLimit);
    // 510 + 40 = 550, so the three rows stand at 550, 530 and 510; from a base of 510 the last
    // would be down at 470.
    EXPECT_EQ(staffBase, 550);
    for (int i = 0; i < 22; ++i) expected.push_back(MainMenu::FamilyPosition(i, 23, staffBase, 40, 640));

    std::vector<engine::Node*> placed = screen->GetFamilyContainer()->getChildren();
    // Asserted, because the loop below uses one index for both lists.
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(dynamic_cast<engine::Sprite*>(placed[i]), nullptr);
        EXPECT_EQ(placed[i]->getPosition(), expected[i]);
    }
    // The first 13 places belong to the 3 wives and 10 children.
    for (std::size_t i = 13; i < placed.size(); ++i) {
        const float bottom = placed[i]->getPositionY() - placed[i]->getContentSize().height / 2;
        EXPECT_GE(bottom, 436.f) << "staff " << i - 13 << " stands over the info row";
    }
    std::vector<std::string> numbers;
    // Any label reading just "3" or "5" is collected, so the screen must show no other such figure
    // for this household.
    for (const std::string& t : labelTexts(shownScene()))
        if (t == "3" || t == "5") numbers.push_back(t);
    EXPECT_EQ(numbers, (std::vector<std::string>{"3", "5", "5"})) << "wives, sons and daughters at home";
}

// The info row once showed "Bicycle" beside a car: each name has its own picture.
TEST_F(MainMenuTest, TheHomeAndCarArePicturedAsWhatTheyAre) {
    startGame();
    // Levels are only raised here, so 0 has to come before 7 within the one game.
    for (int level : {0, 7}) {
        SCOPED_TRACE(level);
        while (game()->GetCarLevel() < level) game()->IncreaseCarLevel();
        while (game()->GetHomeLevel() < level) game()->IncreaseHomeLevel();
        open();
        for (const std::string& image : {game()->GetCurrentHomeImage(), game()->GetCurrentCarImage()}) {
            ASSERT_FALSE(image.empty());
            // The cache returns the same texture for the same path, which lets the sprites be
            // compared with it by pointer.
            engine::Texture* own = engine::TextureCache::instance().addImage(GetFullPath(image.c_str()));
            ASSERT_NE(own, nullptr);
            const auto sprites = allShown<engine::Sprite>();
            EXPECT_TRUE(std::any_of(sprites.begin(), sprites.end(),
                                    [own](engine::Sprite* s) { return s->getTexture() == own; }))
                << image << " is not shown";
        }
    }
}

TEST_F(MainMenuTest, SexAndProjectButtonsWorkOnlyWhenAllowed) {
    stubScene(SceneManager::SCENE_WIFE_LIST);
    stubScene(SceneManager::SCENE_PROJECT);
    struct Case {
        const char* what;
        int health;
        bool projectDone;
        engine::Vec2 button;
        int scene;
        // A button that works shows no notice, so why is null in those cases and an empty notice
        // text is expected.
        bool works;
        const char* why;  // the notice a dimmed button shows
    };
    // clang-format off
    const Case cases[] = {
        {"no health: no wives", 0, false, {530, 350}, SceneManager::SCENE_WIFE_LIST, false, "NOTICE_NO_HEALTH"},
        {"health 1: the wife list", 1, false, {530, 350}, SceneManager::SCENE_WIFE_LIST, true, nullptr},
        {"project run this year", 1, true, {530, 150}, SceneManager::SCENE_PROJECT, false, "NOTICE_PROJECT_DONE"},
        {"no project yet", 1, false, {530, 150}, SceneManager::SCENE_PROJECT, true, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stubbed().clear();
        startGame();
        // The state is set before the screen opens and the opacity is read before any tap, so the
        // dimming has to follow from what the screen finds on opening.
        game()->SetPlayerHealth(c.health);
        game()->SetProjectDone(c.projectDone);
        ASSERT_NE(open(), nullptr);
        engine::MenuItem* button = buttonAt(c.button.x, c.button.y);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getOpacity(), c.works ? 255 : MainMenu::kButtonOpacityDimmed);
        tap(c.button.x, c.button.y);
        stepFrames(1);
        EXPECT_EQ(requests(c.scene), c.works ? 1 : 0);
        // A working button must also take the main screen away, and a dimmed one must leave it
        // standing.
        EXPECT_EQ(shown<MainMenu>() == nullptr, c.works);
        EXPECT_EQ(noticeText(), c.why ? text(c.why) : "");
    }
}

TEST_F(MainMenuTest, EndingTheYearClearsTheProjectFlag) {
    stubScene(SceneManager::SCENE_NEW_YEAR);
    startGame();
    game()->SetProjectDone(true);
    ASSERT_NE(open(), nullptr);
    // The answer is posted directly, without tapping through a box. CANCEL has to leave the flag
    // alone, which ties the clearing below to OK.
    engine::NotificationCenter::instance().postNotification("TURN_END", "CANCEL");
    EXPECT_TRUE(game()->IsProjectDone());
    engine::NotificationCenter::instance().postNotification("TURN_END", "OK");
    stepFrames(1);
    EXPECT_FALSE(game()->IsProjectDone());
    EXPECT_EQ(requests(SceneManager::SCENE_NEW_YEAR), 1);
}

TEST_F(MainMenuTest, ScreensNotBuiltYetLeaveTheMainScreenWorking) {
    startGame();
    ASSERT_NE(open(), nullptr);
    // Removed once the main screen is up, so the tap on the hunting button asks for a scene that
    // cannot be made.
    SceneManager::getInstance()->SetSceneBuilder(SceneManager::SCENE_HUNTING, nullptr);
    tap(110, 350);
    stepFrames(1);
    EXPECT_TRUE(log.contains("Scene create Failed!\n"));
    ASSERT_NE(shown<MainMenu>(), nullptr);
    backKey();  // still leaves: the failed request changed nothing
    backKey();
    settle();
    EXPECT_EQ(shown<MainMenu>(), nullptr);
    EXPECT_FALSE(GameState::getInstance()->IsExistGame());
}

TEST_F(MainMenuTest, LeavingForTheTitleSavesAndEndsTheGameOnce) {
    stubScene(SceneManager::SCENE_TITLE);
    struct Case {
        const char* what;
        bool withButton;
    };
    const Case cases[] = {{"back key twice", false}, {"SYSTEM button and back key", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stubbed().clear();
        Human* head = startGame();
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(slotExists(0)) << "the first visit of a new game saves";
        // Changed after the first save, so finding the new name in the file proves that leaving
        // wrote it again.
        head->SetFirstName("Tim");
        // Both arrive before the next frame starts the change of screen.
        if (c.withButton) {
            engine::input::touch(0, engine::input::TouchPhase::Began, engine::Vec2(530, 50));
            engine::input::touch(0, engine::input::TouchPhase::Ended, engine::Vec2(530, 50));
        } else {
            engine::input::backKey();
        }
        engine::input::backKey();
        stepFrames(1);
        // Both inputs could ask to leave; one request is all that may come of them.
        EXPECT_EQ(requests(SceneManager::SCENE_TITLE), 1);
        EXPECT_FALSE(GameState::getInstance()->IsExistGame());
        EXPECT_NE(readFile(slotPath(0)).find("\"FIRST_NAME\":\"Tim\""), std::string::npos);
    }
}

TEST_F(MainMenuTest, TheBackKeyLeavesOnlyWhenPressedAgainWhileItsNoticeIsUp) {
    stubScene(SceneManager::SCENE_TITLE);
    struct Case {
        const char* what;
        float gap;  // seconds between the two presses
        bool leaves;
    };
    // The last two cases lie on either side of the moment the notice goes, between 1.9 and 2.1
    // seconds after the first press.
    const Case cases[] = {
        {"in the same frame", 0.0f, true},
        {"just before the notice goes", 1.9f, true},
        {"after the notice has gone", 2.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stubbed().clear();
        Human* head = startGame();
        ASSERT_NE(open(), nullptr);
        // The file as the opening visit left it; the new name set next makes any later save show
        // up as a difference.
        const std::string saved = readFile(slotPath(0));
        head->SetFirstName("Tim");
        backKey();
        Notice* notice = Notice::Current(shown<MainMenu>());
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->GetText(), text("NOTICE_BACK_AGAIN"));
        EXPECT_EQ(requests(SceneManager::SCENE_TITLE), 0);
        EXPECT_EQ(readFile(slotPath(0)), saved) << "one press saves nothing";
        if (c.gap > 0) stepSeconds(c.gap);
        backKey();
        settle();
        EXPECT_EQ(requests(SceneManager::SCENE_TITLE), c.leaves ? 1 : 0);
        EXPECT_EQ(GameState::getInstance()->IsExistGame(), !c.leaves);
        if (!c.leaves) {
            // The late press counts as a first one: it brings up a new notice, and the game stays
            // open and unsaved.
            EXPECT_NE(Notice::Current(shown<MainMenu>()), nullptr) << "a late second press starts again";
            EXPECT_EQ(readFile(slotPath(0)), saved);
            stepSeconds(Notice::kSeconds);
            EXPECT_EQ(Notice::Current(shown<MainMenu>()), nullptr) << "the notice goes by itself";
        }
    }
}

// A slot that cannot be written (full disk, read-only folder, a folder where
// the file should be) never costs the year silently.
class SaveFailureTest : public MainMenuTest {
protected:
    // Where a message box has its buttons: one in the middle, or two side by side.
    const engine::Vec2 kOk{320, 420}, kYes{220, 420}, kNo{420, 420};
    // A folder at the slot's path cannot be written as a file. No regular file may be there
    // already, since create_directories fails on one.
    void breakSlot() { std::filesystem::create_directories(slotPath(0)); }
    // Removes whatever is at the path, a good save included, and does nothing when the path is
    // empty.
    void mendSlot() { std::filesystem::remove_all(slotPath(0)); }
    // False also when no box is up. A label has to equal the whole text, not just contain it.
    bool boxSays(const char* id) {
        CustomMessageBox* box = shown<CustomMessageBox>();
        if (!box) return false;
        const std::vector<std::string> texts = labelTexts(box);
        return std::find(texts.begin(), texts.end(), text(id)) != texts.end();
    }
};

TEST_F(SaveFailureTest, ReturningToTheMainScreenTellsOnceAndPlaysOn) {
    breakSlot();
    startGame();
    ASSERT_NE(open(), nullptr);
    stepFrames(1);
    EXPECT_TRUE(boxSays("SAVE_FAILED_THERE"));
    tap(kOk.x, kOk.y);
    stepFrames(1);
    EXPECT_EQ(shown<CustomMessageBox>(), nullptr);
    // Gives the game a new change to save, so that the next visit tries the slot again.
    game()->AddPlayerGold(1);
    ASSERT_NE(open(), nullptr);  // fails again: not told twice
    stepFrames(1);
    EXPECT_EQ(shown<CustomMessageBox>(), nullptr);
    // A failed save must not mark the change as stored, or it would be lost to the visit after
    // mending.
    EXPECT_TRUE(game()->IsSaveChanged());
    mendSlot();
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(slotExists(0));
    EXPECT_FALSE(game()->IsSaveFailed());
}

// The message points the right way: a place that takes no file says so;
// anything else, most often a full disk, asks to check the free space.
TEST_F(SaveFailureTest, TheMessageSaysWhyTheSlotCouldNotBeWritten) {
    const std::string slot = slotPath(0);
    struct Case {
        const char* what;
        // Runs before the screen opens, because that visit makes the first save. The lambdas that
        // use slot hold it by reference, so it has to outlive the table.
        std::function<void()> spoil;
        const char* says;
    };
    const Case cases[] = {
        {"a folder where the file is", [&] { std::filesystem::create_directories(slot); }, "SAVE_FAILED_THERE"},
        {"a FIFO where the file is", [&] { ::mkfifo(slot.c_str(), 0644); }, "SAVE_FAILED_THERE"},
        {"a link where the temporary goes",
         [&] { ::symlink((slot + ".elsewhere").c_str(), (slot + ".tmp").c_str()); }, "SAVE_FAILED_THERE"},
        {"a write the disk refuses",
         [] {
             // False makes a step fail. Writing alone is refused, so nothing is wrong with the
             // path and the other message is due.
             safefile::SetFaultHook([](safefile::Step step, const std::string&) {
                 return step != safefile::Step::Write;
             });
         },
         "SAVE_FAILED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        startGame();
        ASSERT_NE(open(), nullptr);
        stepFrames(1);
        EXPECT_TRUE(boxSays(c.says));
        // A folder or FIFO may still be at the path; what must not appear is a regular file, as
        // though the save had worked.
        EXPECT_FALSE(slotExists(0) && std::filesystem::is_regular_file(slot));
        // The same clearing up serves all four cases. The hook goes before the next case saves,
        // and removing the ".tmp" takes away the link itself, not what it points to.
        safefile::SetFaultHook(nullptr);
        std::filesystem::remove_all(slot);
        std::filesystem::remove(slot + ".tmp");
        GameState::getInstance()->DeleteGame();
    }
}

TEST_F(SaveFailureTest, SaveAndQuitAsksToRetryOrLeaveKnowing) {
    stubScene(SceneManager::SCENE_TITLE);
    for (bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry after mending" : "leave without saving");
        stubbed().clear();
        mendSlot();
        Human* head = startGame();
        ASSERT_NE(open(), nullptr);
        // The first visit's save, without the new name: what leaving without saving has to
        // preserve.
        const std::string before = readFile(slotPath(0));
        head->SetFirstName("Tim");
        // The good save is moved aside, because a folder cannot be made where a file is and the
        // content is needed again at the end.
        std::filesystem::rename(slotPath(0), slotPath(0) + ".kept");
        breakSlot();
        engine::input::backKey();
        engine::input::backKey();
        stepFrames(1);
        ASSERT_TRUE(boxSays("SAVE_FAILED_RETRY"));
        // While the question is open nothing may be lost: the title has not been asked for and the
        // game still exists.
        EXPECT_EQ(requests(SceneManager::SCENE_TITLE), 0);
        EXPECT_TRUE(GameState::getInstance()->IsExistGame());

        // Retrying with the folder still in place has to bring the same question back, not let the
        // game go.
        tap(kYes.x, kYes.y);  // the disk is still full
        stepFrames(2);
        ASSERT_TRUE(boxSays("SAVE_FAILED_RETRY"));
        EXPECT_EQ(requests(SceneManager::SCENE_TITLE), 0);
        // The folder has to go first, as a file cannot be renamed onto it.
        mendSlot();
        std::filesystem::rename(slotPath(0) + ".kept", slotPath(0));
        if (retry) {
            tap(kYes.x, kYes.y);
        } else {
            // The slot can be written again by now, so an unchanged file below shows that NO skips
            // the save, not that a save failed.
            engine::input::backKey();  // the box's NO, as on every box
        }
        stepFrames(2);
        EXPECT_EQ(requests(SceneManager::SCENE_TITLE), 1);
        EXPECT_FALSE(GameState::getInstance()->IsExistGame());
        if (retry) {
            EXPECT_NE(readFile(slotPath(0)).find("\"FIRST_NAME\":\"Tim\""), std::string::npos);
        } else {
            EXPECT_EQ(readFile(slotPath(0)), before);
        }
    }
}

}  // namespace
