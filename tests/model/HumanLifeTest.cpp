// How persons are made, age and choose their way.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/Job.h"
#include "model/Spot.h"
#include "tests/model/SmallTables.h"

namespace modeltest {
namespace {

using HumanLifeTest = SmallTablesFixture;

// A person with known traits, living at home with the given job.
Human* person(int age, int hobby, int advantage, int habit, const char* job = "JOB_NONE") {
    // The constructor draws life, attributes and traits at random, so everything the tests compute
    // with is overwritten here. The caller owns the result and wraps it in Owned.
    Human* h = new Human();
    h->SetType(Human::TYPE_SON);
    h->SetAge(age);
    h->SetHobby(hobby);
    h->SetAdvantage(advantage);
    h->SetHabit(habit);
    h->SetLife(100);
    h->SetJob(std::string(job));
    for (int i = 0; i < 4; ++i) h->SetAttr(i, 10);
    return h;
}

TEST_F(HumanLifeTest, PersonalityNeverDrawsAnExcludedPair) {
    const std::set<std::pair<int, int>> excluded = {{0, 8}, {1, 0}, {3, 6}, {4, 2}, {5, 10}, {6, 9}};
    Owned<Human> h(new Human());
    std::set<std::pair<int, int>> seen;
    // There are 7 x 11 - 6 = 71 permitted pairs, so 3000 draws give about 42 for each on average.
    // That is enough to require that every one of them turns up.
    for (int i = 0; i < 3000; ++i) {
        h->RandomPersonality();
        std::pair<int, int> pair{h->GetAdvantage(), h->GetHabit()};
        ASSERT_EQ(0u, excluded.count(pair)) << pair.first << "/" << pair.second;
        ASSERT_GE(pair.first, 0);
        ASSERT_LE(pair.first, 6);
        ASSERT_GE(pair.second, 0);
        ASSERT_LE(pair.second, 10);
        seen.insert(pair);
    }
    EXPECT_EQ(7u * 11u - excluded.size(), seen.size());  // every other pair does come up
}

TEST_F(HumanLifeTest, NewPersonStartsFromTheDefaults) {
    // Life and attributes are random, so one person would prove little about their ranges; the
    // fixed defaults are checked along with them on every round.
    for (int i = 0; i < 200; ++i) {
        Owned<Human> h(new Human());
        ASSERT_GE(h->GetLife(), 50);
        ASSERT_LE(h->GetLife(), 200);
        for (int a = 0; a < 4; ++a) ASSERT_LE(h->GetAttr(a), 50);
        ASSERT_EQ(1000, h->GetExpenditureData());
        ASSERT_EQ(2, h->GetTwinLevel());
        ASSERT_EQ(-1, h->GetHobby());
        ASSERT_EQ(20, h->GetMyAgeUniversity());
        // Minus one means that no age for starting work has been set yet. Passing or finally
        // giving up university fills it in.
        ASSERT_EQ(-1, h->GetMyAgeJob());
        ASSERT_TRUE(h->IsTogether());
        // Filling in the defaults must not count as a change to the person's data.
        ASSERT_FALSE(h->IsDataChanged());
    }
}

TEST_F(HumanLifeTest, AgeingLearnsFromHobbyAndJob) {
    struct Case {
        const char* what;
        int age, hobby, advantage, habit;
        const char* job;
        int pow, intel, con;  // attributes after one year (from 10 each)
    };
    // Advantage 5 and habit 3 leave learning alone and serve as the plain traits. JOB_POWER gives
    // 3 points: doubled 16, halved 3 / 2 = 1 and so 11. A loss of 3 halves to -1, not -2, because
    // integer division drops the fraction, hence 9.
    const Case cases[] = {
        {"no hobby learns nothing", 10, -1, 5, 3, "JOB_NONE", 10, 10, 10},
        {"talking hobby from age 5", 4, 2, 5, 3, "JOB_NONE", 10, 10, 11},
        {"no hobby practice before 5", 3, 2, 5, 3, "JOB_NONE", 10, 10, 10},
        {"job gain", 30, -1, 5, 3, "JOB_POWER", 13, 10, 10},
        {"genius doubles", 30, -1, Human::ADVANTAGE_GENIUS, 3, "JOB_POWER", 16, 10, 10},
        {"fool halves", 30, -1, 5, Human::HABIT_FOOL, "JOB_POWER", 11, 10, 10},
        {"fool halves losses toward zero", 30, -1, 5, Human::HABIT_FOOL, "JOB_FOOLISH", 9, 10, 10},
        {"losses", 30, -1, 5, 3, "JOB_FOOLISH", 7, 10, 10},
    };
    for (const Case& c : cases) {
        Owned<Human> h(person(c.age, c.hobby, c.advantage, c.habit, c.job));
        // The age goes up before the hobby is looked at, so a child of 4 turns 5 and already
        // practises, while one of 3 turns 4 and does not.
        h->BeOld();
        EXPECT_EQ(c.age + 1, h->GetAge()) << c.what;
        EXPECT_EQ(c.pow, h->GetAttr(0)) << c.what;
        EXPECT_EQ(c.intel, h->GetAttr(1)) << c.what;
        EXPECT_EQ(c.con, h->GetAttr(2)) << c.what;
    }
}

TEST_F(HumanLifeTest, GeniusFoolGainIsDoubledThenHalved) {
    // The only pair of its kind: a genius can not be a fool by draw, but a
    // loaded or edited record can.
    Owned<Human> h(person(30, -1, Human::ADVANTAGE_GENIUS, Human::HABIT_FOOL, "JOB_POWER"));
    // Doubling has to come before halving: 3 x 2 / 2 = 3 gives 13. The other way round, 3 / 2 = 1
    // and then 2 would give 12.
    h->BeOld();
    EXPECT_EQ(13, h->GetAttr(0));
}

TEST_F(HumanLifeTest, AgeingCostsLifeMoneyAndDifficulty) {
    struct Case {
        const char* what;
        int advantage, habit, age;
        int life, income, expenditure, difficult;
    };
    // A year costs 2 life, 3 when ill and 1 when healthy, from the 100 everyone starts with. The
    // banker's 100 goes to the stored extra income, but not at 8 turning 9. Luxury raises the
    // yearly expenditure from 1000 to 1100.
    const Case cases[] = {
        {"plain", 5, 3, 30, 98, 0, 1000, 0},
        {"ill", 5, Human::HABIT_ILL, 30, 97, 0, 1000, 0},
        {"healthy", Human::ADVANTAGE_HEALTH, 3, 30, 99, 0, 1000, 0},
        {"banker", Human::ADVANTAGE_BANK, 3, 30, 98, 100, 1000, 0},
        {"banker too young", Human::ADVANTAGE_BANK, 3, 8, 98, 0, 1000, 0},
        {"luxury", 5, Human::HABIT_LUXURY, 30, 98, 0, 1100, 0},
        {"every fifth year", 5, 3, 34, 98, 0, 1000, 1},
    };
    for (const Case& c : cases) {
        Owned<Human> h(person(c.age, -1, c.advantage, c.habit));
        h->BeOld();
        EXPECT_EQ(c.life, h->GetLife()) << c.what;
        EXPECT_EQ(c.income, h->GetIncomeData()) << c.what;
        EXPECT_EQ(c.expenditure, h->GetExpenditureData()) << c.what;
        EXPECT_EQ(c.difficult, h->GetDifficult()) << c.what;
    }
}

TEST_F(HumanLifeTest, DifficultyRisesOnEveryFifthBirthdayUpToSeven) {
    // Turning 35 adds one and then limits the result to 7, so 9 + 1 also ends at 7. Turning 36
    // does not touch the value, which is why a 9 may stay there.
    const struct {
        int age, before, after;
    } cases[] = {
        {34, 0, 1}, {34, 6, 7}, {34, 7, 7}, {34, 9, 7},  // set above the marks: back to the hardest
        {35, 3, 3}, {35, 9, 9},
    };
    for (const auto& c : cases) {
        Owned<Human> h(person(c.age, -1, 5, 3));
        h->SetDifficult(c.before);
        h->BeOld();
        EXPECT_EQ(c.after, h->GetDifficult()) << c.age << " from " << c.before;
    }
}

TEST_F(HumanLifeTest, DyingPersonNeitherAgesNorLearns) {
    Owned<Human> h(person(30, 2, 5, 3, "JOB_POWER"));
    // The year's cost is taken first and ends the ageing when nothing is left. Otherwise the job
    // would have raised attribute 0 and the hobby attribute 2.
    h->SetLife(1);
    h->BeOld();
    EXPECT_TRUE(h->IsDead());
    EXPECT_EQ(30, h->GetAge());
    EXPECT_EQ(10, h->GetAttr(0));
    EXPECT_EQ(10, h->GetAttr(2));
}

TEST_F(HumanLifeTest, HeadAgeingCountsTheYearAndKeepsHisLife) {
    Human* head = NewGameWithHead();
    // The head differs from other persons in two ways: his birthday advances the game's year even
    // when he is dead, and ageing takes no life from him, as the 5 below shows.
    head->SetLife(0);
    const int years = game()->GetYears();
    head->BeOld();
    EXPECT_EQ(years + 1, game()->GetYears());
    EXPECT_EQ(0, head->GetLife());
    EXPECT_EQ(26, head->GetAge());  // dead: no ageing
    head->SetLife(5);
    head->BeOld();
    EXPECT_EQ(5, head->GetLife());
    EXPECT_EQ(27, head->GetAge());
}

TEST_F(HumanLifeTest, TutorsTeachChildrenUpToNineteen) {
    NewGameWithHead();
    AddMember(Human::TYPE_TUTOR, 30);
    AddMember(Human::TYPE_TUTOR, 31);
    // The tutors' points are checked through the sum, so the test does not depend on which
    // attribute receives them: 40 + 2 = 42.
    auto sum = [](Human* h) { return h->GetAttr(0) + h->GetAttr(1) + h->GetAttr(2) + h->GetAttr(3); };
    // The pupil is not in the family; the tutors are found through the running game, so he is
    // taught all the same.
    Owned<Human> pupil(person(18, -1, 5, 3));
    pupil->BeOld();  // 19: two tutors, two points
    EXPECT_EQ(42, sum(pupil.get()));
    pupil->BeOld();  // 20: too old
    EXPECT_EQ(42, sum(pupil.get()));
}

TEST_F(HumanLifeTest, UniversityAttempts) {
    Owned<Human> h(person(20, -1, 5, 3));
    EXPECT_TRUE(h->IsUniversityAge());
    // A failure moves the next attempt to the following year, so he is not of university age again
    // until his birthday.
    h->Flunk();
    EXPECT_EQ(21, h->GetMyAgeUniversity());
    EXPECT_FALSE(h->IsUniversityAge());
    h->SetAge(21);
    h->Pass();
    EXPECT_TRUE(h->HasPass());
    // Work begins four years after passing, here at 21 + 4.
    EXPECT_EQ(25, h->GetMyAgeJob());

    // Another attempt each year until 35; then he gives up.
    Owned<Human> late(person(20, -1, 5, 3));
    for (int age = 20; age < 35; ++age) {
        late->SetAge(age);
        late->Flunk();
    }
    late->SetAge(35);
    EXPECT_EQ(35, late->GetMyAgeUniversity());
    EXPECT_TRUE(late->IsUniversityAge());
    // The failure at 35 sets an age for work instead of another attempt, which is why none of the
    // later ages opens the university again.
    late->Flunk();
    EXPECT_EQ(36, late->GetMyAgeJob());
    for (int age = 36; age < 40; ++age) {
        late->SetAge(age);
        EXPECT_FALSE(late->IsUniversityAge()) << age;
    }
    late->SetAge(36);
    EXPECT_TRUE(late->IsJobAge());
}

// MyRand() is (age + attributes) x 199; attributes of 0 and a chosen age
// give a chosen remainder by 101.
Human* wishing(int age, int attr0, int advantage, int habit) {
    // With all four attributes at zero except the first, the sum inside MyRand() is just age plus
    // attr0, and a test can aim at an exact remainder.
    Human* h = person(age, -1, advantage, habit);
    for (int i = 0; i < 4; ++i) h->SetAttr(i, 0);
    h->SetAttr(0, attr0);
    return h;
}

int attrForRemainder(int age, int remainder) {
    // 199 shares no factor with 101, so each remainder from 0 to 100 is reached within the first
    // 101 values and the -1 is not returned for them. For age 26 and remainder 0 the answer is 75,
    // since 26 + 75 = 101.
    for (int a = 0; a < 1000; ++a)
        if ((age + a) * 199 % 101 == remainder) return a;
    return -1;
}

TEST_F(HumanLifeTest, WishToMarryThresholds) {
    struct Case {
        int age, remainder, advantage, habit;
        bool wants;
    };
    // The remainder plus the bonuses must reach a limit that depends on age: 58 at 20, 40 at 26.
    // Rows come in pairs on either side of it. Beauty lifts 0 to 50, and the ugly habit drops 89
    // to 39. The betray habit defeats even the highest remainder, 100.
    const Case cases[] = {
        {20, 57, 5, 3, false},
        {20, 58, 5, 3, true},
        {26, 39, 5, 3, false},
        {26, 40, 5, 3, true},
        {32, 58, 5, 3, true},
        {26, 0, Human::ADVANTAGE_BEAUTY, 3, true},  // +50
        {26, 9, Human::ADVANTAGE_SEX, 3, false},    // +30 = 39
        {26, 10, Human::ADVANTAGE_SEX, 3, true},
        {26, 89, 5, Human::HABIT_UGLY, false},  // -50 = 39
        {26, 100, 5, Human::HABIT_BETRAY, false},
    };
    for (const Case& c : cases) {
        Owned<Human> h(wishing(c.age, attrForRemainder(c.age, c.remainder), c.advantage, c.habit));
        // Guards the helper: if the formula in MyRand() changes, this stops the test before the
        // thresholds are judged on wrong numbers.
        ASSERT_EQ(c.remainder, h->MyRand() % 101);
        EXPECT_EQ(c.wants, h->IsWantToMarry()) << c.age << " " << c.remainder;
    }
    // Even the highest remainder with the beauty bonus does not help at 19, so age is a bar of its
    // own and not part of the sum.
    Owned<Human> young(wishing(19, attrForRemainder(19, 100), Human::ADVANTAGE_BEAUTY, 3));
    EXPECT_FALSE(young->IsWantToMarry());
}

TEST_F(HumanLifeTest, JobRulesBySex) {
    Job* power = game()->FindJob("JOB_POWER", false);
    Job* woman = game()->FindJob("JOB_WOMAN", false);
    Job* none = game()->FindJob("JOB_NONE", false);
    struct Case {
        Human::TYPE type;
        bool power, woman, noneAny, noneFormal;
    };
    // The second argument of IsCanJob asks for a formal job, which JOB_NONE is not. Wives and
    // daughters may take both real jobs, the head and sons only JOB_POWER, and staff none at all,
    // not even JOB_NONE.
    const Case cases[] = {
        {Human::TYPE_HEAD, true, false, true, false},   {Human::TYPE_SON, true, false, true, false},
        {Human::TYPE_WIFE, true, true, true, false},    {Human::TYPE_DAUGHTER, true, true, true, false},
        {Human::TYPE_MAID, false, false, false, false}, {Human::TYPE_SLAVE, false, false, false, false},
    };
    Owned<Human> h(new Human());
    for (const Case& c : cases) {
        h->SetType(c.type);
        EXPECT_EQ(c.power, h->IsCanJob(power, true)) << c.type;
        EXPECT_EQ(c.woman, h->IsCanJob(woman, true)) << c.type;
        EXPECT_EQ(c.noneAny, h->IsCanJob(none, false)) << c.type;
        EXPECT_EQ(c.noneFormal, h->IsCanJob(none, true)) << c.type;
    }
    h->SetType(Human::TYPE_SON);
    h->SetJob(power);
    EXPECT_TRUE(h->IsCanMarryJob());
    h->SetJob(none);
    EXPECT_FALSE(h->IsCanMarryJob());
    h->SetJob(power);
    // JOB_POWER retires its holder at exactly 60; the limit belongs to the job, so the same age
    // means nothing once he has none.
    h->SetAge(59);
    EXPECT_FALSE(h->IsRetireAge());
    h->SetAge(60);
    EXPECT_TRUE(h->IsRetireAge());
    h->SetJob(none);
    EXPECT_FALSE(h->IsRetireAge());  // no retirement age
}

TEST_F(HumanLifeTest, JobDrawsByKind) {
    Owned<Human> son(person(20, -1, 5, 3));
    struct Case {
        int kind;
        bool passed;
        std::set<std::string> allowed;
    };
    // Kind -1 draws across all kinds, yet JOB_DOCTOR is not among its results because he has not
    // passed university at that point.
    const Case cases[] = {
        {Human::ATTR_POW, false, {"JOB_POWER"}},
        {Human::ATTR_INT, false, {"JOB_BOOK"}},
        {Human::ATTR_CON, false, {"JOB_NONE"}},  // the only conversation job is for women
        {Human::ATTR_DEX, false, {"JOB_NONE"}},  // needs university
        {-1, false, {"JOB_POWER", "JOB_BOOK"}},
        {Human::ATTR_DEX, true, {"JOB_DOCTOR"}},  // passing is for good: keep it last
    };
    for (const Case& c : cases) {
        if (c.passed) son->Pass();
        for (int age = 20; age < 40; ++age) {
            son->SetAge(age);
            // A kind without a suitable job has to reset him to JOB_NONE. He enters the third row
            // still holding JOB_BOOK from the second, and keeping it would fail.
            son->RandomJob(c.kind);
            EXPECT_EQ(1u, c.allowed.count(son->GetJob()->GetID())) << c.kind << " " << son->GetJob()->GetID();
        }
    }
}

TEST_F(HumanLifeTest, StrongestAttributeChoosesTheKindWithPowerFirst) {
    Owned<Human> son(person(20, -1, 5, 3));  // all four equal
    // On a tie the first attribute wins, so power is chosen at 10 each; a single point more is
    // enough to tip the choice to another kind.
    son->RandomJobByAttr();
    EXPECT_STREQ("JOB_POWER", son->GetJob()->GetID());
    son->SetAttr(Human::ATTR_INT, 11);
    son->RandomJobByAttr();
    EXPECT_STREQ("JOB_BOOK", son->GetJob()->GetID());
    // The intelligence attribute is still the highest at 11, so JOB_POWER below shows that this
    // draw follows the hobby and ignores the attributes.
    son->SetHobby(Human::ATTR_POW);
    son->RandomJobByHobby();
    EXPECT_STREQ("JOB_POWER", son->GetJob()->GetID());
}

TEST_F(HumanLifeTest, DreamsAreFormalJobsForTheSexOrNone) {
    Owned<Human> son(person(11, -1, 5, 3));
    Owned<Human> daughter(person(11, -1, 5, 3));
    daughter->SetType(Human::TYPE_DAUGHTER);
    std::set<std::string> sonDreams, daughterDreams;
    // The sets are compared for equality, so every permitted dream must come up at least once, and
    // 400 draws leave ample room for that.
    for (int i = 0; i < 400; ++i) {
        son->RandomDream();
        daughter->RandomDream();
        sonDreams.insert(son->GetDream()->GetID());
        daughterDreams.insert(daughter->GetDream()->GetID());
    }
    // JOB_DOCTOR is among the dreams although neither child has passed university: a dream checks
    // the sex and not the schooling. JOB_FOOLISH is in the tables but is never dreamt of.
    EXPECT_EQ((std::set<std::string>{"JOB_POWER", "JOB_BOOK", "JOB_DOCTOR", "JOB_NONE"}), sonDreams);
    EXPECT_EQ((std::set<std::string>{"JOB_POWER", "JOB_BOOK", "JOB_WOMAN", "JOB_DOCTOR", "JOB_NONE"}),
              daughterDreams);
}

TEST_F(HumanLifeTest, ChildrenLieBetweenNothingAndTheParentsMean) {
    Human* head = NewGameWithHead();
    head->SetLastName("Park");
    Owned<Human> mother(new Human());
    // The parents differ in each attribute, which gives the limits (40 + 10 x i) / 2 = 20, 25, 30
    // and 35. A mix-up between attributes would show.
    for (int i = 0; i < 4; ++i) {
        head->SetAttr(i, 40);
        mother->SetAttr(i, 10 * i);
    }
    int sons = 0;
    for (int n = 0; n < 300; ++n) {
        Owned<Human> child(new Human());
        // Called on the person directly, this does not add the child to the family, so the test
        // owns each one and frees it at the end of the round.
        child->BornChild(head, mother.get());
        ASSERT_EQ(1, child->GetAge());
        ASSERT_STREQ("JOB_BABY", child->GetJob()->GetID());
        ASSERT_EQ("Park", child->GetLastName());
        ASSERT_TRUE(child->IsChild());
        ASSERT_EQ(child->GetType() == Human::TYPE_SON, child->GetSex());
        for (int i = 0; i < 4; ++i) ASSERT_LE(child->GetAttr(i), (40 + 10 * i) / 2);
        sons += child->GetType() == Human::TYPE_SON;
    }
    // With even chances about 150 of 300 are sons, and the limits lie more than five standard
    // deviations away, so a chance failure is very unlikely.
    EXPECT_GT(sons, 100);
    EXPECT_LT(sons, 200);
}

TEST_F(HumanLifeTest, StaffByKind) {
    struct Case {
        Human::TYPE type;
        const char* job;
        int minAge, difficult;
    };
    const Case cases[] = {{Human::TYPE_MAID, "JOB_MAID", 20, 0},
                          {Human::TYPE_TUTOR, "JOB_TUTOR", 25, 2},
                          {Human::TYPE_LAWYER, "JOB_LAWYER", 30, 4},
                          {Human::TYPE_SLAVE, "JOB_SLAVE", 20, 0}};
    for (const Case& c : cases) {
        Owned<Human> h(new Human(c.type));
        EXPECT_EQ(c.type, h->GetType());
        EXPECT_STREQ(c.job, h->GetJob()->GetID());
        EXPECT_GE(h->GetAge(), c.minAge);
        // Each kind is drawn from five consecutive ages, so a tutor is 25 to 29.
        EXPECT_LE(h->GetAge(), c.minAge + 4);
        EXPECT_EQ(c.difficult, h->GetDifficult());
        EXPECT_FALSE(h->GetSex());
        // Staff do not take the default expenditure of 1000 that other new persons start with.
        EXPECT_EQ(0, h->GetExpenditureData());
        EXPECT_TRUE(h->IsEmployee());
        // Attributes have a floor of half the age, rounded down: a maid of 20 has at least 10 in
        // each, a lawyer of 33 at least 16.
        for (int i = 0; i < 4; ++i) EXPECT_GE(h->GetAttr(i), h->GetAge() / 2);
        EXPECT_LT(h->GetFace(), 4);
    }
}

TEST_F(HumanLifeTest, WomenMetAtAPlaceTakeItsRanges) {
    Spot* a = game()->GetSpotArray().at(0);
    for (int n = 0; n < 50; ++n) {
        Owned<Human> woman(a->MeetHuman());
        EXPECT_EQ(Human::TYPE_WIFE, woman->GetType());
        EXPECT_FALSE(woman->GetSex());
        EXPECT_EQ(22, woman->GetAge());
        EXPECT_TRUE(woman->GetExpenditureData() == 100 || woman->GetExpenditureData() == 200);
        EXPECT_EQ(5, woman->GetDifficult());
        EXPECT_EQ(1900, woman->GetMarryCondition());
        EXPECT_STREQ("JOB_NONE", woman->GetJob()->GetID());
        // Life is drawn from the usual 50 to 200 and then reduced by the age, giving 28 to 178 for
        // a woman of 22.
        EXPECT_GE(woman->GetLife(), 50 - 22);
        EXPECT_LE(woman->GetLife(), 200 - 22);
    }
    // A husband for a daughter from a place whose jobs only a woman can hold
    // (besides JOB_POWER): the draw keeps to jobs open to men.
    Spot* b = game()->GetSpotArray().at(1);
    for (int n = 0; n < 50; ++n) {
        Owned<Human> man(new Human(b, Human::TYPE_SON));
        EXPECT_TRUE(man->GetSex());
        EXPECT_STREQ("JOB_POWER", man->GetJob()->GetID());
        // The first name follows the sex as well: a man met here gets one of the two male names in
        // the tables.
        EXPECT_TRUE(man->GetFirstName() == "Minjun" || man->GetFirstName() == "Jiho") << man->GetFirstName();
    }
}

TEST_F(HumanLifeTest, PlaceWithNoSuitableJobLeavesNone) {
    // A slave-type person counts as neither sex: no job of any place suits,
    // and the draw must end anyway.
    Spot* b = game()->GetSpotArray().at(1);
    // Even JOB_POWER, which this place offers to both sexes, is refused to this type. A draw that
    // simply repeated until a job fitted would never return.
    Owned<Human> nobody(new Human(b, Human::TYPE_SLAVE));
    EXPECT_STREQ("JOB_NONE", nobody->GetJob()->GetID());
}

TEST_F(HumanLifeTest, CopyTakesEverySavedField) {
    // The values set here are meant to differ from a new person's defaults, such as twin level 5
    // against 2. A field left at its default would compare equal even if Copy() skipped it, so a
    // new saved field needs a line of its own here.
    Owned<Human> from(person(33, 2, 4, 7, "JOB_POWER"));
    from->SetLastName("Lee");
    from->SetFirstName("Jiho");
    from->SetIncome(12);
    from->SetExpenditure(34);
    from->SetMarryCondition(56);
    from->SetFace(3);
    from->SetDifficult(6);
    from->SetPregnaancy(2);
    from->SetTwinLevel(5);
    from->IncreaseProposeCount();
    from->SetDream(std::string("JOB_BOOK"));
    from->Pass();
    from->Marry();
    from->Leave();
    Owned<Human> to(new Human());
    to->Copy(from.get());
    Json::Value a = from->ToJsonData();
    Json::Value b = to->ToJsonData();
    // Comparing the saved form covers every field that is written to the file without naming each
    // one.
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace modeltest
