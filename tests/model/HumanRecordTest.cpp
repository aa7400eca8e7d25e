// The person record: limits of the accessors, derived values, names, pictures.
#include <gtest/gtest.h>

#include <string>

#include "model/Job.h"
#include "tests/model/SmallTables.h"

namespace modeltest {
namespace {

using HumanRecordTest = SmallTablesFixture;

// Both ways of writing a value share the floor: adding a negative amount and setting one directly.
// 40 - 500 would be -460, but the stored life stops at 0, and 0 already counts as dead.
TEST_F(HumanRecordTest, LifeAndAttributesNeverGoBelowZero) {
    Owned<Human> h(new Human());
    h->SetLife(40);
    h->AddLife(-500);
    EXPECT_EQ(0, h->GetLife());
    EXPECT_TRUE(h->IsDead());

    h->SetAttr(1, 3);
    h->AddAttr(1, -10);
    EXPECT_EQ(0, h->GetAttr(1));
    h->SetAttr(2, -1);
    EXPECT_EQ(0, h->GetAttr(2));
    // Two additions of 2000000000 come to 4000000000, past the 2147483647 a 32-bit int can hold; a
    // wrapped sum would be negative and fail. The check asks just for more than 2000000000, so it
    // leaves the exact result open.
    h->AddAttr(3, 2000000000);
    h->AddAttr(3, 2000000000);  // no upper limit, but no overflow either
    EXPECT_GT(h->GetAttr(3), 2000000000);
}

TEST_F(HumanRecordTest, DifficultyStopsAtSevenWithoutMarkingTheRecord) {
    Owned<Human> h(new Human());
    h->SetDifficult(6);
    // Called for its side effect; the returned record is dropped. Without it, a mark left by an
    // earlier change could satisfy the check after the step from 6 to 7.
    h->ToJsonData();  // clears the changed flag
    h->IncreaseDifficult();
    EXPECT_EQ(7, h->GetDifficult());
    EXPECT_TRUE(h->IsDataChanged());
    h->ToJsonData();
    // At 7 the call has nothing to change, so the flag cleared just above has to stay down.
    h->IncreaseDifficult();
    EXPECT_EQ(7, h->GetDifficult());
    EXPECT_FALSE(h->IsDataChanged());
}

TEST_F(HumanRecordTest, SettersMarkTheRecordAndPlainFieldsDoNot) {
    Owned<Human> h(new Human());
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(Human*);
        bool marks;
    };
    const Case cases[] = {
        {"SetAge", [](Human* p) { p->SetAge(3); }, true},
        {"AddIncome", [](Human* p) { p->AddIncome(5); }, true},
        {"SetHobby", [](Human* p) { p->SetHobby(1); }, true},
        {"AddPregnancy", [](Human* p) { p->AddPregnancy(); }, true},
        {"Leave", [](Human* p) { p->Leave(); }, true},
        {"SetJob by id", [](Human* p) { p->SetJob(std::string("JOB_POWER")); }, true},
        {"SetFace", [](Human* p) { p->SetFace(2); }, false},
        {"SetAdvantage", [](Human* p) { p->SetAdvantage(1); }, false},
        {"SetHabit", [](Human* p) { p->SetHabit(1); }, false},
        {"IncreaseProposeCount", [](Human* p) { p->IncreaseProposeCount(); }, false},
    };
    for (const Case& c : cases) {
        // Clears the mark left by the previous row. The flag stays up until a save, so without
        // this the four rows expecting false, which follow six that mark, would all fail.
        h->ToJsonData();
        c.change(h.get());
        EXPECT_EQ(c.marks, h->IsDataChanged()) << c.what;
    }
}

TEST_F(HumanRecordTest, HeadTypeMakesMale) {
    Owned<Human> h(new Human(Human::TYPE_MAID));
    EXPECT_FALSE(h->GetSex());
    // The constructor's TYPE_MAID gives false; changing the type alone flips the sex, with no
    // separate call to set it.
    h->SetType(Human::TYPE_HEAD);
    EXPECT_TRUE(h->GetSex());
}

TEST_F(HumanRecordTest, IncomeAtHomeComesFromTheJobAndAwayOnlyFromTheExtra) {
    Owned<Human> h(new Human());
    h->SetJob(std::string("JOB_POWER"));
    // Four different values against four different weights: swapping two attributes would change
    // the sum, for example 1*20 + 2*10 = 40 instead of 50.
    for (int i = 0; i < 4; ++i) h->SetAttr(i, i + 1);  // 1, 2, 3, 4
    h->SetIncome(5);
    h->SetExpenditure(1000);
    // 1000 + 1*10 + 2*20 + 3*30 + 4*40 + 5
    EXPECT_EQ(1305, h->GetIncome());
    // The pure income is the difference of the two, 1305 - 1300 = 5.
    EXPECT_EQ(1300, h->GetExpenditure());
    EXPECT_EQ(5, h->GetPureIncome());
    // Leaving changes what the getters report: the job's share drops out, so just the 5 from
    // SetIncome remains, and the expenditure reads 0 although 1000 was set.
    h->Leave();
    EXPECT_EQ(5, h->GetIncome());
    EXPECT_EQ(0, h->GetExpenditure());
}

// Each check holds when its own attribute is no lower than the other two, so several can be true
// at once. With 9, 9, 1 both study and sports hold, and a caller asking one after the other gets
// whichever it asks first.
TEST_F(HumanRecordTest, AttributeTypesPreferTheEarlierTestOnTies) {
    struct Case {
        int pow, intel, dex;
        bool study, engineer, sports;
    };
    const Case cases[] = {
        {5, 5, 5, true, true, true},   {9, 5, 5, false, false, true}, {5, 9, 5, true, false, false},
        {5, 5, 9, false, true, false}, {9, 9, 1, true, false, true},
    };
    Owned<Human> h(new Human());
    for (const Case& c : cases) {
        h->SetAttr(Human::ATTR_POW, c.pow);
        h->SetAttr(Human::ATTR_INT, c.intel);
        h->SetAttr(Human::ATTR_DEX, c.dex);
        h->SetAttr(Human::ATTR_CON, 99);  // conversation never counts
        EXPECT_EQ(c.study, h->IsStudyType()) << c.pow << c.intel << c.dex;
        EXPECT_EQ(c.engineer, h->IsEngineerType()) << c.pow << c.intel << c.dex;
        EXPECT_EQ(c.sports, h->IsSportsType()) << c.pow << c.intel << c.dex;
    }
}

TEST_F(HumanRecordTest, DifficultyMarks) {
    Owned<Human> h(new Human());
    // The difficulty is the index into this string: 0 reads F, 6 reads S and 7 reads X.
    const std::string marks = "FEDCBASX";
    for (int d = 0; d < 8; ++d) {
        h->SetDifficult(d);
        EXPECT_EQ(marks[d], h->GetDifficultMark());
    }
    // SetDifficult does not pull 8 back to 7, or the mark would be X; the stop at 7 belongs to
    // IncreaseDifficult. Values on either side of the range read as a zero character.
    h->SetDifficult(8);
    EXPECT_EQ('\0', h->GetDifficultMark());
    h->SetDifficult(-1);
    EXPECT_EQ('\0', h->GetDifficultMark());
}

TEST_F(HumanRecordTest, NameOrderFollowsTheLanguage) {
    Owned<Human> h(new Human());
    h->SetLastName("A");
    h->SetFirstName("B");
    EXPECT_EQ("AB", h->GetName());
    // No name is set again after the switch: GetName puts the parts together by the language in
    // force at the call.
    GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_ENGLISH);
    EXPECT_EQ("B A", h->GetName());
    EXPECT_EQ("B", Human::ShownName("", "B"));  // no space beside a missing name
    EXPECT_EQ("A", Human::ShownName("A", ""));
    GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_JAPANESE);
    EXPECT_EQ("AB", h->GetName());
    // The setting is a shared instance that outlives this test's record, so the language is put
    // back.
    GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_KOREAN);
}

TEST_F(HumanRecordTest, LongNamesAreCutAtACharacterBoundary) {
    struct Case {
        std::string last, first, shown;
    };
    const std::string ga = "\xea\xb0\x80";  // one Korean syllable, 3 bytes
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += ga;  // 30 bytes
    // The limit is 30 bytes for the joined name, not for each part, and the first name loses its
    // tail: 20 + 20 keeps 20 x and 10 y. In the fourth row 1 + 30 = 31 bytes; a cut at 30 would
    // fall inside the tenth syllable, so nine stay and the name has 28 bytes.
    const Case cases[] = {
        {std::string(20, 'x'), std::string(20, 'y'), std::string(20, 'x') + std::string(10, 'y')},
        {std::string(15, 'x'), std::string(15, 'y'), std::string(15, 'x') + std::string(15, 'y')},
        // 29 bytes of ASCII and a 3-byte syllable: the syllable would be split, so it goes.
        {std::string(29, 'x'), ga, std::string(29, 'x')},
        {"x", ten, "x" + ten.substr(0, 27)},
        {ten, "", ten},
    };
    Owned<Human> h(new Human());
    for (const Case& c : cases) {
        h->SetLastName(c.last);
        h->SetFirstName(c.first);
        EXPECT_EQ(c.shown, h->GetName()) << c.last << "|" << c.first;
        EXPECT_LE(h->GetName().size(), 30u);
    }
}

TEST_F(HumanRecordTest, NameWithSubjectEnding) {
    Owned<Human> h(new Human());
    h->SetLastName("Kim");
    h->SetFirstName("Jiho");
    struct Case {
        Human::TYPE type;
        int age;
        std::string expected;
    } const cases[] = {
        {Human::TYPE_HEAD, 40, "You are"},
        {Human::TYPE_SON, 19, "KimJiho [son]"},
        {Human::TYPE_DAUGHTER, 7, "KimJiho [daughter]"},
        // Grown children are addressed like any adult.
        {Human::TYPE_SON, 20, "KimJiho [sir]"},
        {Human::TYPE_DAUGHTER, 31, "KimJiho [sir]"},
        {Human::TYPE_WIFE, 25, "KimJiho [sir]"},
        {Human::TYPE_LAWYER, 19, "KimJiho [sir]"},
    };
    // One record serves all rows, so the ending must follow the current type and age. Age matters
    // just for a son or daughter, with 20 as the first adult year: a lawyer of 19 is already
    // addressed as an adult, and the head gets no name at all.
    for (const Case& c : cases) {
        h->SetType(c.type);
        h->SetAge(c.age);
        EXPECT_EQ(c.expected, h->GetNameIs()) << c.age;
    }
}

// For hobbies -1 is a valid value with its own text, so the first bad index below is -2. For
// habits 10 and 11 stand on either side of the table's end.
TEST_F(HumanRecordTest, TraitNamesOutsideTheirTablesReadError) {
    EXPECT_EQ("no hobby", Human::GetHobbyName(-1));
    EXPECT_EQ("talking", Human::GetHobbyName(2));
    EXPECT_EQ("Error", Human::GetHobbyName(4));
    EXPECT_EQ("Error", Human::GetHobbyName(-2));
    EXPECT_EQ("gloomy", Human::GetHabitName(10));
    EXPECT_EQ("Error", Human::GetHabitName(11));
    EXPECT_EQ("faithful", Human::GetAdvantageName(0));
    EXPECT_EQ("Error", Human::GetAdvantageName(7));
    // A key without a text is an empty text, not an error.
    EXPECT_EQ("", Human::GetHabitName(0));
}

TEST_F(HumanRecordTest, PicturesByAgeSexAndType) {
    Owned<Human> h(new Human());
    h->SetType(Human::TYPE_SON);
    h->SetFace(2);
    // The pairs sit on both sides of each age limit. The chosen face 2 shows from 20 to 59; at 19
    // and at 60 the picture ignores it. The # is part of the returned name.
    const std::pair<int, std::string> faces[] = {
        {19, "son.png"}, {20, "male_2_#.png"}, {59, "male_2_#.png"}, {60, "grandfa.png"}};
    for (const auto& [age, file] : faces) {
        h->SetAge(age);
        EXPECT_EQ(file, h->GetFaceFilename()) << age;
    }
    h->SetAge(30);
    EXPECT_EQ("body_2.png", h->GetCharacterFilename());
    h->SetAge(5);
    EXPECT_EQ("body_son.png", h->GetCharacterFilename());

    // Face and body follow different rules: at 70 the maid's face is already the old woman's,
    // while her body picture still depends on her type.
    Owned<Human> maid(new Human(Human::TYPE_MAID));
    maid->SetFace(1);
    maid->SetAge(70);
    EXPECT_EQ("grandma.png", maid->GetFaceFilename());
    EXPECT_EQ("maid.png", maid->GetCharacterFilename());  // staff look the same at any age
    // Still 70 years old, so the type alone turns the body picture into the old woman's.
    maid->SetType(Human::TYPE_WIFE);
    EXPECT_EQ("granny.png", maid->GetCharacterFilename());
    maid->SetAge(25);
    EXPECT_EQ("female_1.png", maid->GetFaceFilename());
}

TEST_F(HumanRecordTest, JobsByIdentifierFallBackToNone) {
    Owned<Human> h(new Human());
    // A new person already has a job and a dream, both JOB_NONE, so the identifier can be read
    // without a null check.
    EXPECT_STREQ("JOB_NONE", h->GetJob()->GetID());
    EXPECT_STREQ("JOB_NONE", h->GetDream()->GetID());
    h->SetJob(std::string("JOB_POWER"));
    EXPECT_STREQ("JOB_POWER", h->GetJob()->GetID());
    EXPECT_EQ("power job is it", h->GetJob()->GetNameIs());
    h->SetDream(std::string("JOB_MISSING"));
    EXPECT_STREQ("JOB_NONE", h->GetDream()->GetID());
    // The cast names the pointer overload of SetJob. Even after a null job GetJob has to return an
    // object; which one is not checked here.
    h->SetJob(static_cast<Job*>(nullptr));
    ASSERT_NE(nullptr, h->GetJob());
}

}  // namespace
}  // namespace modeltest
