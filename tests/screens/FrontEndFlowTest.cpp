// A player's road through the front end: title, save slots, the new-game
// screen, the intro and the main screen, and loading a slot again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Job.h"
#include "model/SaveFormat.h"
#include "screens/front/Intro.h"
#include "screens/front/NameChangeLayer.h"
#include "screens/front/NewGame.h"
#include "screens/front/Title.h"
#include "screens/front/TitleNewGame.h"
#include "screens/home/MainMenu.h"
#include "tests/screens/FrontFixture.h"
#include "ui/CustomMessageBox.h"
#include "ui/SceneManager.h"

namespace fs = std::filesystem;

namespace {

// Buttons, in design coordinates.
const engine::Vec2 kTitleLoad(160, 300), kTitleNewGame(480, 300);
// Tapping the first-name edit opens the typing state, and the OK button then takes over this same
// spot, so one constant both starts and ends an edit.
const engine::Vec2 kFirstNameEdit(510, 710);
const engine::Vec2 kNextJob(500, 610), kNextHobby(500, 510);
// The bottom bar keeps its places from screen to screen: the right button is START on the new-game
// screen and OK on the intro, and the left one goes back.
const engine::Vec2 kBarLeft(66, 50), kBarRight(574, 50);
const engine::Vec2 kMainSystem(530, 50);
const engine::Vec2 kYes(220, 420), kNo(420, 420);

// Slots count from 0 and run down the screen in steps of 120: slot 0 is at y 700, slot 2 at 460
// and slot 4 at 220.
engine::Vec2 SlotButton(int slot) {
    return engine::Vec2(320, static_cast<float>(700 - 120 * slot));
}

// Drives the screens by taps at fixed design coordinates and then reads back what is shown, what
// is in the slot file and whether a game is running.
class FrontEndFlowTest : public FrontFixture {
protected:
    void tapAt(engine::Vec2 p) { tap(p.x, p.y); }

    // The caption of a slot button on the slot screen.
    std::string slotCaption(int slot) {
        engine::Node* button = findByTag(TitleNewGame::kFirstSlotTag + slot);
        // A missing button or one without a label gives an empty caption, so the comparison in the
        // test fails instead of the run crashing.
        std::vector<std::string> texts = button ? labelTexts(button) : std::vector<std::string>();
        return texts.empty() ? std::string() : texts.front();
    }

    // A save of a head called `first`, written to the slot, with no game left running.
    void saveGameIn(int slot, const std::string& first) {
        // Only the first name is changed. The last name "Kim" and age 26 come from startGame,
        // which is why the slot captions read like "Ann Kim(26)".
        Human* head = startGame(slot);
        head->SetFirstName(first);
        game()->ForceSave();
        // The game goes only after it has been written. Tests that check IsExistGame() or launch
        // afterwards rely on none being left over.
        GameState::getInstance()->DeleteGame();
    }
};

TEST_F(FrontEndFlowTest, NewPlayerStartsAGameAndLoadsItAgainWithoutANewWrite) {
    launchGame();
    ASSERT_NE(shown<Title>(), nullptr);
    tapAt(kTitleNewGame);
    ASSERT_NE(shown<TitleNewGame>(), nullptr);
    EXPECT_EQ(slotCaption(0), text("EMPTY"));
    tapAt(SlotButton(0));
    settle();
    NewGame* setup = shown<NewGame>();
    ASSERT_NE(setup, nullptr);

    tapAt(kFirstNameEdit);
    // Clears the name already in the field, so that what is typed next becomes the whole name and
    // not an addition to it.
    for (int i = 0; i < 20; ++i) backspace();
    typeText("Brandon");
    tapAt(kFirstNameEdit);  // the OK button now sits there
    tap(320, 210);          // Roll
    tapAt(kNextJob);
    tapAt(kNextHobby);
    ASSERT_GE(setup->GetJobChoices().size(), 2u);
    // One tap on the next-job arrow moves the choice from index 0 to 1. The job, last name and
    // attributes are copied here because START leaves this screen, and the raw pointer to it is
    // not used after that.
    const std::string job = setup->GetJobChoices()[1]->GetID();
    auto* lastName = dynamic_cast<NameChangeLayer*>(setup->getChildByTag(NewGame::TAG_LAST_NAME));
    ASSERT_NE(lastName, nullptr);
    const std::string last = lastName->getString();
    const int power = setup->GetShownAttr(NewGame::SHOWN_POWER);
    const int dexterity = setup->GetShownAttr(NewGame::SHOWN_DEXTERITY);

    tapAt(kBarRight);  // START on an empty slot: no question
    settle();
    ASSERT_NE(shown<Intro>(), nullptr);
    EXPECT_FALSE(slotExists(0)) << "nothing is written before the main screen";
    tapAt(kBarRight);  // OK
    settle();
    ASSERT_NE(shown<MainMenu>(), nullptr);

    ASSERT_TRUE(slotExists(0));
    Human* head = game()->GetMe();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetFirstName(), "Brandon");
    EXPECT_EQ(head->GetAge(), 26);
    EXPECT_EQ(std::string(head->GetJob()->GetID()), job);
    // The hobby starts at -1, meaning none, so a single tap on the next arrow gives 0.
    EXPECT_EQ(head->GetHobby(), 0);
    EXPECT_EQ(head->GetAttr(Human::ATTR_POW), power);
    EXPECT_EQ(head->GetAttr(Human::ATTR_DEX), dexterity);
    const std::string saved = readFile(slotPath(0));
    EXPECT_NE(saved.find("\"FIRST_NAME\":\"Brandon\""), std::string::npos) << saved;

    tapAt(kMainSystem);
    settle();
    ASSERT_NE(shown<Title>(), nullptr);
    EXPECT_FALSE(GameState::getInstance()->IsExistGame());

    tapAt(kTitleLoad);
    ASSERT_NE(shown<TitleNewGame>(), nullptr);
    EXPECT_EQ(slotCaption(0), "Brandon " + last + "(26)");
    EXPECT_EQ(slotCaption(1), text("EMPTY"));
    EXPECT_EQ(labelText(findByTag(TitleNewGame::kFirstDetailTag)), "Gen. 1 · Year 1 · 1,000 gold");
    EXPECT_EQ(findByTag(TitleNewGame::kFirstDetailTag + 1), nullptr) << "an empty slot has no progress";

    // The file is dated a day back so that a write during loading would visibly move its time.
    // With a fresh time, a rewrite moments later might not be told apart.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(slotPath(0), old);
    tapAt(SlotButton(0));
    settle();
    ASSERT_NE(shown<MainMenu>(), nullptr);
    ASSERT_NE(game()->GetMe(), nullptr);
    EXPECT_EQ(game()->GetMe()->GetFirstName(), "Brandon");
    EXPECT_EQ(fs::last_write_time(slotPath(0)), old) << "a game only loaded is not written again";
    // The new-game screen began the family's chronicle, and the save kept it.
    ASSERT_FALSE(game()->GetChronicle().Entries().empty());
    EXPECT_EQ(game()->GetChronicle().Entries().front().kind, Chronicle::FOUNDED);
}

// Each language formats the same game, and Korean and Japanese group by ten thousand: 12345 is one
// 만 or 万 and 2345.
TEST_F(FrontEndFlowTest, SlotButtonsTellGenerationYearAndGoldInEachLanguage) {
    const struct {
        GameSetting::Language language;
        const char* expected;
    } cases[] = {
        {GameSetting::LANGUAGE_KOREAN, "3대 · 45년째 · 1만2345골드"},
        {GameSetting::LANGUAGE_ENGLISH, "Gen. 3 · Year 45 · 12,345 gold"},
        {GameSetting::LANGUAGE_JAPANESE, "3代目・45年目・1万2345G"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        startGame(2, c.language);
        // A new game is in generation 1 and year 1, so two steps give generation 3 and 44 steps
        // give year 45.
        game()->IncreaseGeneration();
        game()->IncreaseGeneration();
        for (int i = 0; i < 44; ++i) game()->IncreaseYears();
        // Adds the difference, so the total is 12345 whatever a new game starts with: from 1,000
        // it would add 11,345.
        game()->AddPlayerGold(12345 - game()->GetPlayerGold());
        game()->ForceSave();
        // With the running game gone, the slot screen has only the saved slot to take its numbers
        // from.
        GameState::getInstance()->DeleteGame();
        goTo(SceneManager::SCENE_TITLE_NEW_GAME, TitleNewGame::MODE_LOAD);
        EXPECT_EQ(labelText(findByTag(TitleNewGame::kFirstDetailTag + 2)), c.expected);
    }
}

// Covers a good save, a torn one with and without a previous copy, and one that parses but has no
// head. The files are spoiled only after the saves are made, since a later save would write over
// the spoiled text.
TEST_F(FrontEndFlowTest, LoadModeOffersOnlySlotsThatHoldAGame) {
    saveGameIn(0, "Ann");
    saveGameIn(2, "Bea");
    saveGameIn(3, "Cid");
    saveGameIn(3, "Dan");  // Cid is now the previous copy of slot 4
    writeSlot(1, "{broken");
    writeSlot(3, "[{\"DATA_ID\":\"FAM");  // torn: its previous copy loads
    writeSlot(4, R"([{"DATA_ID":"PLAYER","GOLD":5}])");  // opens, but has no head
    launchGame();

    struct Case {
        int slot;
        bool loads;
        std::string caption;
    };
    // Slot index 3 last held "Dan", but its file is torn, so the caption must name "Cid" from the
    // previous copy, set into the text for a restored slot.
    std::string restored = text("SLOT_PREVIOUS");
    ReplaceString(restored, "%1", "Cid Kim(26)");
    const Case cases[] = {
        {0, true, "Ann Kim(26)"},          {1, false, text("SLOT_DAMAGED")}, {2, true, "Bea Kim(26)"},
        {3, true, restored},              {4, false, text("SLOT_DAMAGED")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Each case opens the slot screen afresh, because a slot that loads leaves for the main
        // screen.
        goTo(SceneManager::SCENE_TITLE_NEW_GAME, TitleNewGame::MODE_LOAD);
        ASSERT_NE(shown<TitleNewGame>(), nullptr);
        EXPECT_EQ(slotCaption(c.slot), c.caption);
        tapAt(SlotButton(c.slot));
        settle();
        EXPECT_EQ(shown<MainMenu>() != nullptr, c.loads);
        EXPECT_EQ(GameState::getInstance()->IsExistGame(), c.loads);
        // A slot that loaded leaves a game running. It must go before the next case, or
        // IsExistGame() would be true there even for a damaged slot.
        GameState::getInstance()->DeleteGame();
    }
    // Said each time the slot screen is built, once per visit.
    EXPECT_EQ(log.count("save slot 2 holds no game it can load"), 5);
    // Log messages count slots from 1, so index 4 is "slot 5". The five cases make five visits,
    // and each visit logs it once.
    EXPECT_EQ(log.count("save slot 5 holds no game it can load"), 5);
    // Index 3 is never reported, because its previous copy can be loaded.
    EXPECT_EQ(log.count("save slot 4 holds no game it can load"), 0);
}

// A damaged slot is asked about before a new game takes it, and its file is
// kept aside rather than destroyed.
TEST_F(FrontEndFlowTest, NewGameOverADamagedSlotAsksAndKeepsTheFileAside) {
    writeSlot(2, "[{\"DATA_ID\":\"FAMILY\",\"AGE\"");
    launchGame();
    tapAt(kTitleNewGame);
    EXPECT_EQ(slotCaption(2), text("SLOT_DAMAGED"));
    tapAt(SlotButton(2));
    settle();
    ASSERT_NE(shown<NewGame>(), nullptr);
    tapAt(kBarRight);  // START
    ASSERT_NE(shown<CustomMessageBox>(), nullptr);
    const std::vector<std::string> asked = labelTexts(shown<CustomMessageBox>());
    // The box's labels include its button captions as well as the message, so the question is
    // searched for among all of them.
    EXPECT_NE(std::find(asked.begin(), asked.end(), text("REALLY_OVERWRITE_DAMAGED")), asked.end());
    tapAt(kYes);
    settle();
    tapAt(kBarRight);  // the intro's OK
    settle();
    ASSERT_NE(shown<MainMenu>(), nullptr);
    // The file set aside must hold exactly the text written at the start, under the slot's own
    // path with a suffix.
    EXPECT_EQ(readFile(slotPath(2) + ".damaged-1"), "[{\"DATA_ID\":\"FAMILY\",\"AGE\"");
    EXPECT_NE(readFile(slotPath(2)).find("\"FAMILY\""), std::string::npos);
}

// A save from a newer version is listed under its name, says why it does not
// load, and is left byte for byte; a new game over it asks in its own words.
TEST_F(FrontEndFlowTest, ASaveFromANewerVersionIsNamedNotLoadedAndKept) {
    saveGameIn(1, "Neo");
    std::string newer = readFile(slotPath(1));
    // The closing brace pins the whole number: without it, a version 1 would also match the start
    // of 12.
    const std::string ours = "\"VERSION\":" + std::to_string(saveformat::kVersion) + "}";
    // If the pattern were not found, the replacement below would change nothing and the test would
    // run on an ordinary save.
    ASSERT_NE(newer.find(ours), std::string::npos) << newer;
    ReplaceString(newer, ours, "\"VERSION\":" + std::to_string(saveformat::kVersion + 1) + "}");
    writeSlot(1, newer);
    launchGame();

    tapAt(kTitleLoad);  // the only slot in use is listed
    ASSERT_NE(shown<TitleNewGame>(), nullptr);
    std::string caption = text("SLOT_NEWER");
    ReplaceString(caption, "%1", "Neo Kim(26)");
    EXPECT_EQ(slotCaption(1), caption);
    tapAt(SlotButton(1));
    settle();
    // The tap must leave the player on the slot screen with a message, and no half-loaded game may
    // remain.
    EXPECT_NE(shown<TitleNewGame>(), nullptr);
    EXPECT_FALSE(GameState::getInstance()->IsExistGame());
    ASSERT_NE(shown<CustomMessageBox>(), nullptr);
    std::vector<std::string> said = labelTexts(shown<CustomMessageBox>());
    EXPECT_NE(std::find(said.begin(), said.end(), text("NEWER_SAVE")), said.end());
    EXPECT_EQ(readFile(slotPath(1)), newer);

    goTo(SceneManager::SCENE_TITLE_NEW_GAME, TitleNewGame::MODE_NEW_GAME);
    tapAt(SlotButton(1));
    settle();
    ASSERT_NE(shown<NewGame>(), nullptr);
    tapAt(kBarRight);  // START
    ASSERT_NE(shown<CustomMessageBox>(), nullptr);
    said = labelTexts(shown<CustomMessageBox>());
    EXPECT_NE(std::find(said.begin(), said.end(), text("REALLY_OVERWRITE_NEWER")), said.end());
    // NO must leave the newer file untouched, just as the refused load did.
    tapAt(kNo);
    EXPECT_EQ(readFile(slotPath(1)), newer);
}

TEST_F(FrontEndFlowTest, NewGameOverAUsedSlotAsksAtStartAndKeepsTheOldSaveUntilTheFirstSave) {
    saveGameIn(1, "Old");
    // Keeps the whole file text, so the later comparison notices any change to the old save and
    // not just a lost name.
    const std::string before = readFile(slotPath(1));
    launchGame();
    tapAt(kTitleNewGame);
    tapAt(SlotButton(1));  // no question here
    settle();
    ASSERT_NE(shown<NewGame>(), nullptr);

    tapAt(kBarRight);  // START
    ASSERT_NE(shown<CustomMessageBox>(), nullptr);
    tapAt(kNo);
    // The answered box is still in the scene until a frame has passed.
    stepFrames(1);
    EXPECT_EQ(shown<CustomMessageBox>(), nullptr);
    ASSERT_NE(shown<NewGame>(), nullptr) << "NO leaves the screen as it was";

    tapAt(kBarRight);
    tapAt(kYes);
    settle();
    ASSERT_NE(shown<Intro>(), nullptr);
    EXPECT_EQ(readFile(slotPath(1)), before) << "the old save stays until the new game first saves";
    tapAt(kBarRight);
    settle();
    ASSERT_NE(shown<MainMenu>(), nullptr);
    // Reaching the main screen makes the first save, and from then on the old head's name is gone
    // from the slot file.
    EXPECT_EQ(readFile(slotPath(1)).find("\"FIRST_NAME\":\"Old\""), std::string::npos);
}

TEST_F(FrontEndFlowTest, BackFromTheNewGameScreenReturnsToTheTitleUnsaved) {
    launchGame();
    tapAt(kTitleNewGame);
    tapAt(SlotButton(0));
    settle();
    ASSERT_NE(shown<NewGame>(), nullptr);
    tapAt(kBarLeft);
    // One frame is enough on the way back, where the steps forward wait with settle() for a fade.
    stepFrames(1);
    EXPECT_NE(shown<Title>(), nullptr);
    EXPECT_FALSE(slotExists(0));
}

// Opens the new-game screen directly, without title or slot screen, and calls the button handlers
// themselves instead of tapping.
class NewGameScreenTest : public FrontFixture {
protected:
    NewGame* open() {
        // Sets language, texts and slot. The CreateGame() that follows then replaces the game that
        // already has a head.
        startGame();
        GameState::getInstance()->CreateGame();  // as the slot screen leaves it: a game without a head
        goTo(SceneManager::SCENE_NEW_GAME);
        screen_ = shown<NewGame>();
        return screen_;
    }
    // The screen's own value labels (the bottom bar's buttons share some tags).
    std::string value(int tag) { return labelText(screen_->getChildByTag(tag)); }
    // Set by open() and not owned. value() reads through it, so open() must have succeeded first.
    NewGame* screen_ = nullptr;
};

TEST_F(NewGameScreenTest, EveryRollGivesMultiplesOfFiveSummingTo120) {
    NewGame* screen = open();
    ASSERT_NE(screen, nullptr);
    for (int roll = 0; roll < 50; ++roll) {
        int sum = 0;
        // Relies on the attribute tags being consecutive from TAG_POWER to TAG_CONVERSATION. The
        // first pass checks the values the screen opened with, before any roll made here.
        for (int tag = NewGame::TAG_POWER; tag <= NewGame::TAG_CONVERSATION; ++tag) {
            const int shownValue = std::stoi(value(tag));
            EXPECT_EQ(shownValue % 5, 0);
            sum += shownValue;
        }
        EXPECT_EQ(sum, 120);
        screen->RandomSetting(nullptr);
    }
}

TEST_F(NewGameScreenTest, JobAndHobbyChoicesWrapAround) {
    NewGame* screen = open();
    ASSERT_NE(screen, nullptr);
    const std::vector<Job*>& jobs = screen->GetJobChoices();
    ASSERT_GE(jobs.size(), 2u);
    EXPECT_EQ(std::string(jobs.back()->GetID()), "JOB_NONE");
    // "JOB_NONE" is the one choice allowed that is not a formal job, and it stands last.
    for (Job* job : jobs) EXPECT_TRUE(std::string(job->GetID()) == "JOB_NONE" || job->IsFormally());

    EXPECT_EQ(value(NewGame::TAG_JOB), jobs.front()->GetName());
    // Going back from index 0 lands on the last job, and one step forward returns to 0.
    screen->PreviousJob(nullptr);
    EXPECT_EQ(screen->GetJobIndex(), static_cast<int>(jobs.size()) - 1);
    EXPECT_EQ(value(NewGame::TAG_JOB), jobs.back()->GetName());
    screen->NextJob(nullptr);
    EXPECT_EQ(screen->GetJobIndex(), 0);

    EXPECT_EQ(value(NewGame::TAG_HOBBY), text("NONE"));
    // Hobbies run from -1 (none) to 3: back from -1 gives 3, and forward from 3 gives -1 again.
    screen->PreviousHobby(nullptr);
    EXPECT_EQ(screen->GetHobby(), 3);
    EXPECT_EQ(value(NewGame::TAG_HOBBY), Human::GetHobbyName(3));
    screen->NextHobby(nullptr);
    EXPECT_EQ(screen->GetHobby(), -1);
    EXPECT_EQ(value(NewGame::TAG_HOBBY), text("NONE"));
}

}  // namespace
