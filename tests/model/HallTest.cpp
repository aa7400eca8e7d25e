// The hall of past families: one row per story, kept in its own crash-safe
// file that no slot's save touches.
#include <gtest/gtest.h>

#include "app/SafeFile.h"
#include "model/Ancestor.h"
#include "model/Hall.h"
#include "tests/model/ModelFixture.h"

namespace modeltest {
namespace {

using HallTest = GameFixture;

HallEntry Story(const std::string& id, int generations) {
    HallEntry e;
    e.story = id;
    e.family = "Kim";
    e.generations = generations;
    e.end = Chronicle::END_DEATH;
    return e;
}

TEST_F(HallTest, EachStoryKeepsOneRowNewestFirstAcrossGamesInOneSlot) {
    NewGameWithHead();
    game()->Remember(Chronicle::BIRTH, "Kid", "Mum");
    game()->EndStory(Chronicle::END_NO_HEIR);
    Hall hall = Hall::Read();
    EXPECT_TRUE(hall.Entries().empty());
    hall.Add(HallEntry::Of(*game()));
    ASSERT_TRUE(hall.Write());

    // The same slot reloaded and played to its end again replaces its row;
    // a new game in that slot is a new story beside it.
    hall = Hall::Read();
    HallEntry again = HallEntry::Of(*game());
    again.years = 9;
    hall.Add(again);
    GameState::getInstance()->CreateGame();
    NewGameWithHead()->SetLastName("Park");
    game()->Remember(Chronicle::FOUNDED, "Park Head");
    game()->ForceSave();
    game()->EndStory(Chronicle::END_SPACE);
    hall.Add(HallEntry::Of(*game()));
    ASSERT_TRUE(hall.Write());

    const Hall read = Hall::Read();
    ASSERT_EQ(2u, read.Entries().size());
    EXPECT_EQ("Park", read.Entries()[0].family);
    EXPECT_EQ(Chronicle::END_SPACE, read.Entries()[0].end);
    EXPECT_EQ(9, read.Entries()[1].years);
    EXPECT_EQ(Chronicle::END_NO_HEIR, read.Entries()[1].end);
    EXPECT_EQ(1, read.Entries()[1].children);
    EXPECT_EQ(read.Text(), readFile(dataPath(Hall::kFileName)));
}

TEST_F(HallTest, TheFileIsWrittenSafelyAndReadBackWhateverIsOnDisk) {
    Hall hall;
    for (int i = 0; i < static_cast<int>(Hall::kMaxEntries) + 5; ++i) hall.Add(Story("s" + std::to_string(i), i));
    ASSERT_EQ(Hall::kMaxEntries, hall.Entries().size());
    EXPECT_EQ("s204", hall.Entries().front().story);
    ASSERT_TRUE(hall.Write());
    const std::string good = readFile(dataPath(Hall::kFileName));

    // A write that fails leaves the old file; a torn file reads its previous copy.
    safefile::SetFaultHook([](safefile::Step step, const std::string&) { return step != safefile::Step::Rename; });
    Hall more = Hall::Read();
    more.Add(Story("late", 1));
    EXPECT_FALSE(more.Write());
    safefile::SetFaultHook(nullptr);
    EXPECT_EQ(good, readFile(dataPath(Hall::kFileName)));
    ASSERT_TRUE(more.Write());
    writeData(Hall::kFileName, good.substr(0, good.size() / 2));
    EXPECT_EQ(Hall::kMaxEntries, Hall::Read().Entries().size());

    // Rows from anywhere are read in range.
    writeData(Hall::kFileName, R"([{"STORY":"x","FAMILY":7,"GENERATIONS":-4,"BEST_GOLD":1e99,"END":"NOWHERE"},3])");
    writeData(std::string(Hall::kFileName) + ".prev", "");
    const Hall odd = Hall::Read();
    ASSERT_EQ(1u, odd.Entries().size());
    EXPECT_EQ("", odd.Entries()[0].family);
    EXPECT_EQ(0, odd.Entries()[0].generations);
    EXPECT_EQ(GameData::kGoldMax, odd.Entries()[0].bestGold);
    EXPECT_EQ(Chronicle::END_NONE, odd.Entries()[0].end);
}

}  // namespace
}  // namespace modeltest
