// The two endings: the final vote and the rocket, played from a saved game
// to the title, and the slot they leave behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "model/Hall.h"
#include "screens/front/Title.h"
#include "screens/projects/Ending.h"
#include "screens/projects/LastElection.h"
#include "screens/projects/ProjectAnimation.h"
#include "screens/projects/ProjectMemberList.h"
#include "screens/tree/ChronicleText.h"
#include "screens/tree/Recap.h"
#include "tests/screens/projects/ProjectsFixture.h"
#include "ui/GameSound.h"
#include "ui/SceneManager.h"

namespace {

// The right-hand button of the bottom bar. NEXT on the vote, OK on the ending and the recap, and
// START on the team screen are all tapped at this point.
const engine::Vec2 kBarRight(574, 50);

// Plays the endings through real scenes and taps. game() must be asked again after saveAndReload,
// which replaces the game, so people fetched earlier must not be used past that call.
class EndingTest : public ProjectsFixture {
protected:
    void SetUp() override {
        ProjectsFixture::SetUp();
        // The sound service outlives tests: start each without a current track.
        GameSetting::getInstance()->musicOff = false;
        // Music is switched on first, so that the play and pause calls checked through lastMusic
        // are really made.
        GameSound::getInstance()->Init();
    }
    void TearDown() override {
        GameSound::getInstance()->StopMusic();
        ProjectsFixture::TearDown();
    }
    // The recap comes before the title, tells the ending, and puts the story in the hall.
    void leaveRecap(Chronicle::End end) {
        // A failed ASSERT leaves only this helper, and the calling test goes on. The hall must be
        // empty before the ending, since exactly one entry is expected after it.
        ASSERT_NE(shown<Recap>(), nullptr);
        const std::string ending = tree::FillId("RECAP_END", {tree::EndText(end)});
        EXPECT_NE(findLabelWithText(ending), nullptr) << ending;
        const Hall hall = Hall::Read();
        ASSERT_EQ(hall.Entries().size(), 1u);
        EXPECT_EQ(hall.Entries()[0].end, end);
        tap(kBarRight.x, kBarRight.y);  // OK
        settle();
    }
    // Head, two wives at home and one away, a married son away from home, a
    // grown daughter and a boy: 1 + 2 + 2 adults + 1 married = 6 supporters.
    void family() {
        addMember(Human::TYPE_WIFE, 40);
        addMember(Human::TYPE_WIFE, 38);
        addMember(Human::TYPE_WIFE, 35)->Leave();
        Human* son = addMember(Human::TYPE_SON, 25);
        son->Marry();
        son->Leave();
        addMember(Human::TYPE_DAUGHTER, 22);
        addMember(Human::TYPE_SON, 10);
        // Five won elections open the last row of the project list, the final vote.
        for (int i = 0; i < 5; ++i) game()->Clear();
    }
    // Saves the game as the main screen would and starts again from the slot.
    std::string saveAndReload() {
        game()->ForceSave();
        const std::string saved = readFile(slotPath(0));
        // The saved text is read before a fresh game replaces the running one, so the caller can
        // later compare the file with it. Load then fills the new game from the slot.
        GameState::getInstance()->CreateGame();
        game()->Load();
        return saved;
    }
    // The last music call the game made ("music play <path> [loop]", "music pause", ...).
    static std::string lastMusic() {
        // Later matches overwrite earlier ones, so the latest music entry remains; the result is
        // empty if there was none. rfind with position 0 tests for a prefix.
        std::string last;
        for (const std::string& entry : engine::Audio::instance().history())
            if (entry.rfind("music", 0) == 0) last = entry;
        return last;
    }
};

TEST_F(EndingTest, TheFinalVoteIsWonOnlyAboveAHundredAndFifty) {
    stubScene(SceneManager::SCENE_MAIN_MENU);
    struct Case {
        int fans;
        bool won;
    };
    // The family brings 6 votes. With 144 fans that makes 150, a tie with the 150 against, and the
    // vote is lost; 145 fans make 151 and win.
    for (const Case& c : {Case{144, false}, Case{145, true}}) {
        SCOPED_TRACE(c.fans);
        // Each case gets a new game, otherwise the relatives and fans of the first would count in
        // the second.
        startGame();
        family();
        game()->AddFan(c.fans);
        // The log of stubbed scenes outlives a single case, so it is emptied to let the count of
        // one below refer to this vote alone.
        stubbed().clear();
        goTo(SceneManager::SCENE_LAST_ELECTION);
        LastElection* vote = shown<LastElection>();
        ASSERT_NE(vote, nullptr);
        EXPECT_EQ(vote->IsWon(), c.won);
        const std::string ticket = text("TICKET");
        EXPECT_NE(findLabelWithText(text("OPPOSITE") + " 150" + ticket), nullptr);
        EXPECT_NE(findLabelWithText(text("AGREE") + " " + std::to_string(6 + c.fans) + ticket),
                  nullptr);
        // Of the three wives added, the one who left is not counted.
        EXPECT_NE(findLabelWithText(text("ME") + ": 1 / " + text("WIFE") + ": 2"), nullptr);
        EXPECT_NE(findLabelWithText(text("CHILD") + ": 2 / " + text("CHILD_IN_LAW") + ": 1"), nullptr);
        EXPECT_NE(findLabelWithText(text("FANATIC") + ": " + std::to_string(c.fans)), nullptr);

        tap(kBarRight.x, kBarRight.y);
        settle();
        if (c.won) {
            ASSERT_NE(shown<Ending>(), nullptr);
            std::string ending = text("ELECTION_ENDING");
            // Swaps the two characters of %1 for the head's name, giving the sentence the ending
            // should show.
            ending.replace(ending.find("%1"), 2, game()->GetMe()->GetName());
            EXPECT_NE(findLabelWithText(ending), nullptr);
        } else {
            ASSERT_EQ(stubbed().size(), 1u);
            EXPECT_EQ(stubbed()[0].scene, SceneManager::SCENE_MAIN_MENU);
        }
    }
}

TEST_F(EndingTest, ALostVoteCanBeTriedAgainTheSameYear) {
    stubScene(SceneManager::SCENE_MAIN_MENU);
    startGame();
    family();
    // With no fans the family has only its 6 votes, so each attempt is lost. The row must be
    // enabled again every time, which holds only if a lost vote does not use up the year.
    for (int attempt = 0; attempt < 3; ++attempt) {
        goTo(SceneManager::SCENE_PROJECT);
        ASSERT_TRUE(row(5)->isEnabled());
        tapRow(5);
        settle();
        ASSERT_NE(shown<LastElection>(), nullptr);
        tap(kBarRight.x, kBarRight.y);
        settle();
    }
    EXPECT_EQ(stubbed().size(), 3u);
    EXPECT_FALSE(game()->IsProjectDone());
}

TEST_F(EndingTest, TheFinalVoteFromASavedGameEndsAtTheTitleAndLeavesTheSaveAsItWas) {
    startGame();
    family();
    game()->AddFan(200);
    // Saved after the fans are added, so the reloaded game still has 206 votes and wins.
    const std::string saved = saveAndReload();

    goTo(SceneManager::SCENE_PROJECT);
    tapRow(5);
    settle();
    tap(kBarRight.x, kBarRight.y);  // NEXT
    settle();
    ASSERT_NE(shown<Ending>(), nullptr);
    // Taken before OK is tapped, as that tap adds a pause entry and the theme would no longer be
    // the last call.
    const std::string theme = lastMusic();
    EXPECT_EQ(theme.rfind("music play ", 0), 0u) << theme;
    EXPECT_NE(theme.find("common/sound/victory.mp3"), std::string::npos) << theme;
    EXPECT_EQ(theme.find(" loop"), std::string::npos) << "played once";
    tap(kBarRight.x, kBarRight.y);  // OK
    settle();
    EXPECT_EQ(lastMusic(), "music pause") << "the theme stops on OK";
    leaveRecap(Chronicle::END_ELECTION);
    EXPECT_NE(shown<Title>(), nullptr);
    // Compares the whole file, so a save written anywhere between the vote and the title would
    // show up unless it were identical.
    EXPECT_EQ(readFile(slotPath(0)), saved);
}

TEST_F(EndingTest, TheRocketFromASavedGameEndsAtTheTitleAndTheSaveResumesBeforeTheLaunch) {
    startGame();
    // Four times 600 is 2400, and the rocket's divisor of 20 turns that into 120.
    children(4, "JOB_RESEARCHER", 600);  // a rate of 120: a sure launch
    game()->AddPlayerGold(150000000);
    // Read back after the addition, so the later checks start from the real total, whatever the
    // game began with.
    const int gold = game()->GetPlayerGold();
    const std::string saved = saveAndReload();

    goTo(SceneManager::SCENE_PROJECT);
    tapRow(4);
    ASSERT_NE(shown<ProjectMemberList>(), nullptr);
    for (int n = 0; n < 4; ++n) tick(n);
    tap(kBarRight.x, kBarRight.y);  // START
    settle();
    ASSERT_NE(shown<ProjectAnimation>(), nullptr);
    EXPECT_EQ(game()->GetPlayerGold(), gold - 100000000);
    // The stamp and the departure follow one another, so both delays have to pass before the
    // ending can be shown.
    stepSeconds(ProjectAnimation::kStampDelay + ProjectAnimation::kLeaveDelay);
    settle();
    ASSERT_NE(shown<Ending>(), nullptr);
    // The success counts in the running game only; after the reload below it is 0 again, because
    // the slot dates from before the launch.
    EXPECT_EQ(game()->GetArchievement(ProjectKinds::PT_ROCKET), 1);
    tap(kBarRight.x, kBarRight.y);
    settle();
    leaveRecap(Chronicle::END_SPACE);
    EXPECT_NE(shown<Title>(), nullptr);
    EXPECT_EQ(readFile(slotPath(0)), saved) << "nothing is written on the way to the title";

    GameState::getInstance()->CreateGame();
    game()->Load();
    EXPECT_EQ(game()->GetPlayerGold(), gold);
    EXPECT_FALSE(game()->IsProjectDone());
    EXPECT_EQ(game()->GetArchievement(ProjectKinds::PT_ROCKET), 0);
    // The head and the four children.
    EXPECT_EQ(game()->GetFamily().size(), 5u);
}

}  // namespace
