// What a real year end writes into the family's chronicle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "tests/screens/year/YearFixture.h"

namespace {

using Kinds = std::vector<Chronicle::Kind>;

// Reduces the chronicle to its kinds in the order written, so one comparison catches missing,
// extra and misplaced entries.
Kinds KindsOf(const Chronicle& chronicle) {
    Kinds kinds;
    for (const Chronicle::Entry& e : chronicle.Entries()) kinds.push_back(e.kind);
    return kinds;
}

}  // namespace

// The case lambdas call these helpers through a ChronicleYearTest reference. Inside a test body,
// which belongs to a derived class, C++ refuses protected members on that path, so they are made
// public here.
class ChronicleYearTest : public YearFixture {
public:
    using YearFixture::addGirlfriend;
    using YearFixture::addMember;
    using YearFixture::makeMiserable;
};

// Each case starts a game of its own, prepares one event and plays the year to the main screen.
// The list of kinds must match exactly, so an arrangement that sets off a second event fails.
TEST_F(ChronicleYearTest, EachHouseholdEventIsRemembered) {
    struct Case {
        const char* what;
        int headAge;
        std::function<void(ChronicleYearTest&)> arrange;
        Kinds kinds;
        std::string name;  // of the first entry
        std::string other;
    } cases[] = {
        {"a birth",
         31,
         [](ChronicleYearTest& t) { t.addMember(Human::TYPE_WIFE, 25, "Amy")->AddPregnancy(); },
         {Chronicle::BIRTH},
         "",
         "Amy"},
        {"a girlfriend marries someone else",
         31,
         [](ChronicleYearTest& t) {
             Human* girl = t.addGirlfriend(25, "Bea");
             girl->SetHabit(Human::HABIT_LUXURY);
             girl->SetAdvantage(Human::ADVANTAGE_BEAUTY);
         },
         {Chronicle::GIRLFRIEND_LOST},
         "Bea",
         ""},
        {"a son weds and sets up house",
         31,
         [](ChronicleYearTest& t) {
             // One wedding makes two entries in the same year, the marriage before the move, and
             // the name is checked on the marriage.
             Human* son = t.addMember(Human::TYPE_SON, 25, "Cal");
             son->SetJob("JOB_CLERK");
             son->SetAdvantage(Human::ADVANTAGE_BEAUTY);
         },
         {Chronicle::CHILD_MARRIAGE, Chronicle::MOVED_OUT},
         "Cal",
         ""},
        {"a betrayer walks out",
         31,
         [](ChronicleYearTest& t) {
             t.addMember(Human::TYPE_DAUGHTER, 15, "Eve")->SetHabit(Human::HABIT_BETRAY);
             t.makeMiserable();
         },
         {Chronicle::LEFT_HOME},
         "Eve",
         ""},
        {"a wife dies",
         31,
         [](ChronicleYearTest& t) { t.addMember(Human::TYPE_WIFE, 60, "Fay")->SetLife(1); },
         {Chronicle::DEATH},
         "Fay",
         ""},
        {"an election is won",
         40,
         [](ChronicleYearTest& t) {
             // A head of 40 makes this an election year, which the 31 of the other cases does not.
             // With six wives at home he wins it.
             for (int i = 0; i < 6; ++i) t.addMember(Human::TYPE_WIFE, 30, "Wife" + std::to_string(i));
         },
         {Chronicle::ELECTION},
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startGame(c.headAge);
        c.arrange(*this);
        beginYear();
        finishYear();
        ASSERT_TRUE(atMainMenu());
        const Chronicle& chronicle = game()->GetChronicle();
        // Stops the test on a mismatch, since front() below must not be called on an empty list.
        ASSERT_EQ(c.kinds, KindsOf(chronicle));
        const Chronicle::Entry& first = chronicle.Entries().front();
        EXPECT_NE(std::string::npos, first.name.find(c.name)) << first.name;
        EXPECT_NE(std::string::npos, first.other.find(c.other)) << first.other;
        EXPECT_EQ(0, first.generation);
        // Stamped with the year that is ending; the generation has lived one year.
        EXPECT_EQ(1, first.year);
        ASSERT_NE(nullptr, chronicle.Find(0));
        EXPECT_EQ(1, chronicle.Find(0)->Years());
        EXPECT_EQ(1, chronicle.Find(0)->Count(c.kinds.front()));
    }
}

// A son of 3 is enough for the line to go on: the story then ends with the head's death and not
// for want of an heir.
TEST_F(ChronicleYearTest, TheHeadsDeathEndsTheStory) {
    struct Case {
        const char* what;
        bool son;
        Chronicle::End end;
    } cases[] = {{"with a son", true, Chronicle::END_DEATH},
                 {"the last of the line", false, Chronicle::END_NO_HEIR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Human* head = startGame(70);
        if (c.son) addMember(Human::TYPE_SON, 3, "Gus");
        // A year's ageing takes more than this one point, so the head dies at this year end.
        head->SetLife(1);
        beginYear();
        finishYear();
        EXPECT_EQ(c.end, game()->GetStoryEnd());
        EXPECT_EQ((Kinds{Chronicle::DEATH, Chronicle::ENDING}), KindsOf(game()->GetChronicle()));
        // The ending is kept twice, for the game and in the record of generation 0, and both must
        // agree.
        EXPECT_EQ(c.end, game()->GetChronicle().Find(0)->end);
    }
}
