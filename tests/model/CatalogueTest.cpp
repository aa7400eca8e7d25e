// Reading the data tables and the rules that belong to their records.
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Log.h"
#include "model/Employee.h"
#include "model/Item.h"
#include "model/Job.h"
#include "model/Spot.h"
#include "tests/model/SmallTables.h"

namespace modeltest {
namespace {

using CatalogueTest = SmallTablesFixture;

// Expected numbers here and below come from the small tables, so changing a row there means
// changing them here.
TEST_F(CatalogueTest, JobRowsKeepTheirOrderAndFields) {
    std::vector<Job*>& jobs = game()->GetJobArray();
    ASSERT_EQ(11u, jobs.size());
    EXPECT_STREQ("JOB_NONE", jobs[0]->GetID());
    EXPECT_STREQ("JOB_SLAVE", jobs[10]->GetID());
    Job* power = jobs[2];
    EXPECT_EQ("power job", power->GetName());
    // Both sexes and both flags are checked at once; a failure does not say which of the four was
    // wrong.
    EXPECT_TRUE(power->IsCanMan() && power->IsCanWoman() && power->IsFormally() && power->IsSucceed());
    EXPECT_FALSE(power->IsNeedUniversity());
    EXPECT_EQ(300, power->GetExpenditure());
    EXPECT_EQ(1000, power->GetIncomeMin());
    EXPECT_EQ(40, power->GetRevisionDex());
    EXPECT_EQ(3, power->GetAddPow());
    EXPECT_EQ(0, power->GetAddInt());
    EXPECT_EQ(60, power->GetRetireAge());
    EXPECT_EQ(7, power->GetTrailAdvantage());
    // Only a capital O opens a job.
    Job* woman = game()->FindJob("JOB_WOMAN", false);
    EXPECT_FALSE(woman->IsCanMan());
    EXPECT_TRUE(woman->IsCanWoman());
}

TEST_F(CatalogueTest, FindJobFallsBackOnlyWhenAsked) {
    // With true an unknown id gives the first row itself, not a copy, as the next line checks by
    // pointer. With false it gives null, for an empty id too.
    EXPECT_STREQ("JOB_NONE", game()->FindJob("JOB_NOWHERE", true)->GetID());
    EXPECT_EQ(game()->GetJobArray()[0], game()->FindJob("JOB_NOWHERE", true));
    EXPECT_EQ(nullptr, game()->FindJob("JOB_NOWHERE", false));
    EXPECT_EQ(nullptr, game()->FindJob("", false));
}

TEST_F(CatalogueTest, PlaceJobsAndConditions) {
    Spot* a = game()->GetSpotArray().at(0);
    ASSERT_EQ(2u, a->GetJobArray().size());
    EXPECT_STREQ("JOB_NONE", a->GetJobArray()[0]->GetID());
    // An unknown job in a place's list is kept as JOB_NONE, so the list still has two entries,
    // while an unknown condition job is dropped.
    EXPECT_STREQ("JOB_NONE", a->GetJobArray()[1]->GetID());  // unknown job
    EXPECT_TRUE(a->GetConditionJob().empty());               // unknown condition job
    EXPECT_EQ("a.png", a->GetImageFilename());
    EXPECT_EQ(100, a->GetCost());
    EXPECT_EQ(1, a->GetEnergy());
    Spot* b = game()->GetSpotArray().at(1);
    ASSERT_EQ(1u, b->GetConditionJob().size());
    EXPECT_STREQ("JOB_POWER", b->GetConditionJob()[0]->GetID());
}

TEST_F(CatalogueTest, OpenPlacesFollowAgeAndConditionJobs) {
    Human* head = NewGameWithHead();
    Spot* a = game()->GetSpotArray().at(0);
    Spot* b = game()->GetSpotArray().at(1);
    // One row: the head's age, whether a family member holds the power job, and the places
    // expected in table order.
    struct Case {
        int age;
        bool anyonePowerJob;
        std::vector<Spot*> open;
    };
    // Place a is open from 20 to 39 whatever the jobs. Place b needs the power job in the family:
    // at 39 with it both are open, at 45 just b, and at 40 without it none.
    const Case cases[] = {
        {19, false, {}}, {20, false, {a}},   {39, false, {a}},
        {40, false, {}}, {39, true, {a, b}}, {45, true, {b}},
    };
    // The job is given to the son while the head is the one asked about, which shows that the
    // condition looks at the whole family.
    Human* son = AddMember(Human::TYPE_SON, 5);
    for (const Case& c : cases) {
        head->SetAge(c.age);
        son->SetJob(std::string(c.anyonePowerJob ? "JOB_POWER" : "JOB_NONE"));
        std::vector<Spot*> open;
        game()->GetEnableSpot(open, head);
        EXPECT_EQ(c.open, open) << c.age << " " << c.anyonePowerJob;
    }
    std::vector<Spot*> none;
    // No person means no open places, and the list is left as it was.
    game()->GetEnableSpot(none, nullptr);
    EXPECT_TRUE(none.empty());
}

TEST_F(CatalogueTest, RandomValuesStayInTheirRanges) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(5, Spot::GetRandomValue(5, 5));
        int v = Spot::GetRandomValue(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
        int e = game()->GetSpotArray()[0]->GetRandomExpenditure();  // 150..250
        // The amount is cut down to whole hundreds: 150 to 199 give 100, 200 to 250 give 200.
        EXPECT_TRUE(e == 100 || e == 200) << e;
    }
    EXPECT_EQ(9, Spot::GetRandomValue(9, 2));  // a reversed range gives its minimum
}

TEST_F(CatalogueTest, SpouseForAChildComesFromAnOpenPlace) {
    NewGameWithHead();
    Human* daughter = AddMember(Human::TYPE_DAUGHTER, 25);
    Human* son = AddMember(Human::TYPE_SON, 25);
    for (int i = 0; i < 20; ++i) {
        // The caller owns the person returned, so Owned frees it at the end of the round.
        Owned<Human> husband(game()->RandomGirlFrined(daughter));
        ASSERT_NE(nullptr, husband.get());
        // The partner has the opposite type and sex of the child asked for. Repeated rounds are
        // needed because the choice is random.
        EXPECT_EQ(Human::TYPE_SON, husband->GetType());
        EXPECT_TRUE(husband->GetSex());
        EXPECT_EQ(22, husband->GetAge());  // only place A is open at 25
        Owned<Human> wife(game()->RandomGirlFrined(son));
        EXPECT_EQ(Human::TYPE_DAUGHTER, wife->GetType());
        EXPECT_FALSE(wife->GetSex());
    }
    // Nobody of 60 has an open place in these tables; a spouse comes all the same.
    son->SetAge(60);
    Owned<Human> late(game()->RandomGirlFrined(son));
    EXPECT_NE(nullptr, late.get());
}

TEST_F(CatalogueTest, ItemEffects) {
    Human* head = NewGameWithHead();
    // Looks an item up by id and gives null for an unknown one, so the ids used below must be in
    // the small item table.
    auto item = [&](const std::string& id) -> Item* {
        for (Item* i : game()->GetMyItem())  // the whole catalogue after a new game
            if (i->GetID() == id) return i;
        return nullptr;
    };
    const int ap = game()->GetPlayerAP();
    // One item can carry several effects: this one adds 3 action points and 100 income.
    item("ITEM_MIX")->Effect();
    EXPECT_EQ(ap + 3, game()->GetPlayerAP());
    EXPECT_EQ(100, head->GetIncomeData());

    game()->SetArchievement(3, 2);
    item("ITEM_SANSAM")->Effect();
    EXPECT_EQ(103, head->GetLife());
    item("ITEM_WEAK")->Effect();
    // Life falls by 5 from the 103 left by the item before; these steps build on each other and
    // cannot be reordered.
    EXPECT_EQ(98, head->GetLife());

    game()->SetPlayerHealth(10);
    item("ITEM_DRUG")->Effect();  // unknown words are skipped
    EXPECT_EQ(108, game()->GetPlayerHealth());
    EXPECT_EQ(800, head->GetExpenditureData());

    item("ITEM_BROKEN")->Effect();  // a keyword without its value ends the effect
    // The part before the broken keyword has already been applied, taking income from 100 to 105.
    EXPECT_EQ(105, head->GetIncomeData());

    game()->SetArchievement(3, INT_MAX);  // as a damaged save may hold it
    item("ITEM_SANSAM")->Effect();
    // The sum stops at INT_MAX; plain addition would overflow a signed int, which is undefined in
    // C++.
    EXPECT_EQ(INT_MAX, head->GetLife());
}

TEST_F(CatalogueTest, StaffAndLuxuryTables) {
    ASSERT_EQ(2u, game()->GetEmployeeArray().size());
    Employee* maid = game()->GetEmployeeArray()[0];
    EXPECT_EQ("JOB_MAID", maid->GetID());
    EXPECT_EQ(500, maid->GetCost());
    EXPECT_EQ(50, maid->GetPay());
    // The argument is a level used as an index, and 7 is the last one in the table.
    EXPECT_EQ(700, game()->GetCarCost(7));
    EXPECT_EQ(7007, game()->GetHomeCost(7));
    EXPECT_EQ(17, game()->GetHomeCharm(7));
    EXPECT_EQ(7, game()->GetCarCharm(7));
    EXPECT_EQ(90, game()->GetHomeHappy(3));
    EXPECT_EQ("home2.png", game()->GetHomeImageFilename(2));
    EXPECT_EQ("hut", game()->GetHomeName(0));
    // Half of 7007 is 3503.5, and integer division drops the fraction.
    EXPECT_EQ("3503G", game()->GetHomeSellCostText(7));  // half, rounded down
    // Levels outside the table read as nothing rather than past its end.
    EXPECT_EQ(0, game()->GetHomeCost(8));
    EXPECT_EQ("", game()->GetCarName(-1));
}

// Tables that are missing or hold the wrong things leave empty catalogues.
class BrokenTablesTest : public SmallTablesFixture {
protected:
    void WriteTables() override {
        // The good tables are written first, then some are overwritten, so files not named below
        // keep their valid rows.
        SmallTablesFixture::WriteTables();
        // A single object where an array of rows is expected gives no jobs at all.
        writeAsset("common/data/job.json", R"({"ID":"JOB_NONE"})");
        // Elements that are not objects are passed over, so one place remains, and its JOB is a
        // number instead of text.
        writeAsset("common/data/spot.json", R"([1, "two", [3], {"NAME":"SPOT_A","JOB":7}])");
        // Text in a cost reads as 0, and a number too large for an int is held at INT_MAX.
        writeAsset("common/data/luxury.json", R"([{"COST":"free"}, {"COST":1e300}])");
        writeAsset("common/data/item.json", "[");
        // Cut short after a whole row: the row before the break counts for nothing.
        writeAsset("common/data/hire.json", R"([{"ID":"JOB_MAID","COST":5},{"ID":)");
        writeAsset("korean/data/name.json", "[]");
    }
};

TEST_F(BrokenTablesTest, GameStillRuns) {
    EXPECT_TRUE(game()->GetJobArray().empty());
    ASSERT_EQ(1u, game()->GetSpotArray().size());
    ASSERT_EQ(1u, game()->GetSpotArray()[0]->GetJobArray().size());  // no text: one empty id
    // Even with no job rows there is a JOB_NONE to hand out, so a place's job can be used without
    // a null check.
    EXPECT_STREQ("JOB_NONE", game()->GetSpotArray()[0]->GetJobArray()[0]->GetID());
    // Refilling from an empty catalogue must leave an empty list.
    game()->RestoreItem();
    EXPECT_TRUE(game()->GetMyItem().empty());
    EXPECT_TRUE(game()->GetEmployeeArray().empty());
    EXPECT_EQ(0, game()->GetCarCost(0));
    EXPECT_EQ(INT_MAX, game()->GetCarCost(1));
    EXPECT_EQ(0, game()->GetHomeCost(0));
    EXPECT_EQ("", game()->RandomMaleName());

    Human* head = NewGameWithHead();
    // The head's job is dereferenced at once, so people too must get a job object when the table
    // is empty.
    EXPECT_STREQ("JOB_NONE", head->GetJob()->GetID());
    // These three calls have no expectation of their own: they pass by returning although there
    // are no jobs to choose from.
    head->RandomDream();
    head->RandomJob(0);
    head->BeOld();
    Human* child = game()->BornChild(head);
    EXPECT_STREQ("JOB_NONE", child->GetJob()->GetID());
    // With no names to draw from, a child is still born, with an empty first name.
    EXPECT_EQ("", child->GetFirstName());
    EXPECT_GE(game()->GetHappy(), 0);
    // Saving must also cope with a family whose jobs and names came from empty tables.
    game()->ForceSave();
}

}  // namespace
}  // namespace modeltest
