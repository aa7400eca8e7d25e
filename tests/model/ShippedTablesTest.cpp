// The game's own data tables keep the promises the rules rely on: draws that
// always end, a place for everyone, names for everyone, every text present.
#include <gtest/gtest.h>

#include <json/json.h>

#include <regex>
#include <set>

#include "app/StringUtil.h"
#include "model/Employee.h"
#include "model/Item.h"
#include "model/Job.h"
#include "model/Spot.h"
#include "tests/model/ModelFixture.h"

namespace modeltest {
namespace {

using ShippedTablesTest = GameFixture;

// A table that does not parse is recorded as a failure here, with its name, but the test goes on.
// A null value has no rows, so a caller's loop over it does nothing and the failure recorded here
// is what shows that nothing was checked.
Json::Value readAsset(const std::string& name) {
    Json::Value value;
    Json::Reader reader;
    EXPECT_TRUE(reader.parse(readFile(std::string(BRENVALE_SOURCE_DIR) + "/assets/" + name), value)) << name;
    return value;
}

TEST_F(ShippedTablesTest, EveryJobTheGameNamesExists) {
    // The IDs are looked up as written, so renaming a job means changing this list and the job
    // table together.
    const char* const named[] = {"JOB_NONE",           "JOB_BABY",
                                 "JOB_LOW_STUDENT",    "JOB_GOOD_LOW_STUDENT",
                                 "JOB_MIDDLE_STUDENT", "JOB_GOOD_MIDDLE_STUDENT",
                                 "JOB_HIGH_STUDENT",   "JOB_GOOD_HIGH_STUDENT",
                                 "JOB_UNDERGRADUATE",  "JOB_ENGINEER_STUDENT",
                                 "JOB_SPORTS_STUDENT", "JOB_REPEATER",
                                 "JOB_MONK",           "JOB_MAID",
                                 "JOB_TUTOR",          "JOB_LAWYER",
                                 "JOB_SLAVE",          "JOB_ENTERTAINER",
                                 "JOB_IDOL",           "JOB_GERNERAL",
                                 "JOB_SOLDIER",        "JOB_FAMER",
                                 "JOB_RESEARCHER"};
    for (const char* id : named) EXPECT_NE(nullptr, game()->FindJob(id, false)) << id;
    std::set<std::string> seen;
    // insert() reports false for an ID already in the set, so a second row with the same ID fails
    // here even though FindJob above would still find a job by that name.
    for (Job* job : game()->GetJobArray()) EXPECT_TRUE(seen.insert(job->GetID()).second) << job->GetID();
}

TEST_F(ShippedTablesTest, CareersForMenForWomenAndForBoth) {
    int formal = 0, menOnly = 0, womenOnly = 0, both = 0;
    for (Job* job : game()->GetJobArray()) {
        if (!job->IsFormally()) continue;
        ++formal;
        EXPECT_TRUE(job->IsSucceed()) << job->GetID() << ": a career that can not marry";
        // Each condition adds 0 or 1, and a job can meet at most one of the three. A career closed
        // to both sexes would raise only formal.
        menOnly += job->IsCanMan() && !job->IsCanWoman();
        womenOnly += !job->IsCanMan() && job->IsCanWoman();
        both += job->IsCanMan() && job->IsCanWoman();
    }
    // These are floors, not exact counts, so careers can be added freely. The three groups do not
    // overlap, so together they ask for at least 3 + 3 + 10 = 16 careers.
    EXPECT_GE(formal, 15);
    EXPECT_GE(menOnly, 3);
    EXPECT_GE(womenOnly, 3);
    EXPECT_GE(both, 10);
    // The project jobs are reachable as dreams or by choice.
    for (const char* id : {"JOB_ENTERTAINER", "JOB_GERNERAL", "JOB_SOLDIER", "JOB_FAMER", "JOB_RESEARCHER"})
        EXPECT_TRUE(game()->FindJob(id, false)->IsFormally()) << id;
}

TEST_F(ShippedTablesTest, EveryKindOfJobDrawFindsAJobForBothSexes) {
    // Without university: a child who never passed must still find work by
    // attribute and by hobby.
    for (Human::TYPE type : {Human::TYPE_SON, Human::TYPE_DAUGHTER}) {
        // A fresh Human with nothing but its type set, so the sex is the only thing that differs
        // between the two rounds.
        Owned<Human> child(new Human());
        child->SetType(type);
        for (int kind = 0; kind < 4; ++kind) {
            int found = 0;
            for (Job* job : game()->GetJobArray()) {
                const int gains[] = {job->GetAddPow(), job->GetAddInt(), job->GetAddCon(), job->GetAddDex()};
                // A job counts for every attribute it raises, so one with gains in both Pow and
                // Int helps kinds 0 and 1. A gain of zero or less does not count, nor does a job
                // that needs university.
                found += child->IsCanJob(job, true) && !job->IsNeedUniversity() && gains[kind] > 0;
            }
            // Two jobs are asked for in each of the 2 x 4 = 8 pairs of sex and attribute, so
            // removing a job from the table can break one pair while the others still pass.
            EXPECT_GE(found, 2) << "type " << type << " kind " << kind;
        }
    }
}

TEST_F(ShippedTablesTest, EveryPlaceOffersWorkForWomenAndForMen) {
    // With no places the loop below would pass without checking anything, so the test stops here.
    ASSERT_FALSE(game()->GetSpotArray().empty());
    Owned<Human> woman(new Human());
    woman->SetType(Human::TYPE_DAUGHTER);
    Owned<Human> man(new Human());
    man->SetType(Human::TYPE_SON);
    for (Spot* spot : game()->GetSpotArray()) {
        bool forWomen = false, forMen = false;
        for (Job* job : spot->GetJobArray()) {
            // One suitable job is enough for each sex, and the same job may serve both. The flags
            // start again for each place, so a place can not pass on the jobs of another.
            forWomen = forWomen || woman->IsCanJob(job, false);
            forMen = forMen || man->IsCanJob(job, false);
        }
        EXPECT_TRUE(forWomen) << spot->GetName();
        EXPECT_TRUE(forMen) << spot->GetName();  // a husband for a daughter
        EXPECT_LE(spot->GetConditionMin(), spot->GetConditionMax()) << spot->GetName();
        EXPECT_FALSE(spot->GetName().empty());
    }
    // Every identifier in a place's lists is a real job.
    for (const Json::Value& row : readAsset("common/data/spot.json"))
        for (const std::string key : {"JOB", "CONDITION_JOB"})
            for (const std::string& id : SplitString(row.get(key, "").asString())) {
                // The lists are read from the raw table, so each ID is checked as it is written
                // there. An empty piece left by the split names no job and is skipped.
                if (!id.empty()) {
                    EXPECT_NE(nullptr, game()->FindJob(id, false)) << id;
                }
            }
}

TEST_F(ShippedTablesTest, EveryAdultAgeHasAnOpenPlace) {
    Owned<Human> child(new Human());
    child->SetType(Human::TYPE_SON);
    // Both ends are included and each year is tried on its own, so a gap of a single year between
    // the age ranges of two places is found.
    for (int age = 20; age <= 150; ++age) {
        child->SetAge(age);
        // A new list for each age: places left over from the year before would hide an age that
        // has none.
        std::vector<Spot*> open;
        game()->GetEnableSpot(open, child.get());  // a family with none of the condition jobs
        EXPECT_FALSE(open.empty()) << age;
    }
    // A new head of 26 has several places to choose from.
    child->SetAge(26);
    std::vector<Spot*> open;
    game()->GetEnableSpot(open, child.get());
    EXPECT_GE(open.size(), 5u);
}

TEST_F(ShippedTablesTest, RangesAreInOrder) {
    for (const Json::Value& row : readAsset("common/data/spot.json")) {
        const std::string name = row["NAME"].asString();
        for (const char* range : {"AGE", "EXPENDITURE", "DIFFICULT", "MARRY_CONDITION"}) {
            // The prefix gives the two column names, so AGE is read as AGE_MIN and AGE_MAX. Equal
            // ends pass. A missing column reads as 0, so a row lacking only its _MAX fails as soon
            // as its _MIN is above 0.
            const std::string low = std::string(range) + "_MIN", high = std::string(range) + "_MAX";
            EXPECT_LE(row[low].asInt(), row[high].asInt()) << name << " " << range;
        }
        EXPECT_GE(row["AGE_MIN"].asInt(), 18) << name;
        // A met woman's life is 50 .. 200 less her age: at 50 she could be met dead.
        EXPECT_LT(row["AGE_MAX"].asInt(), 50) << name;
        EXPECT_GE(row["DIFFICULT_MIN"].asInt(), 0) << name;
        EXPECT_LE(row["DIFFICULT_MAX"].asInt(), 7) << name;
    }
}

TEST_F(ShippedTablesTest, StaffAreJobsWhosePayIsTheirCost) {
    ASSERT_EQ(3u, game()->GetEmployeeArray().size());
    for (Employee* kind : game()->GetEmployeeArray()) {
        Job* job = game()->FindJob(kind->GetID(), false);
        // This has to stop the test, since the next lines read through the pointer.
        ASSERT_NE(nullptr, job) << kind->GetID();
        // The same amount stands in two tables, the pay in one and the expenditure of the job in
        // the other. Changing a wage means editing both.
        EXPECT_EQ(kind->GetPay(), job->GetExpenditure()) << kind->GetID();
        EXPECT_FALSE(job->IsFormally());
    }
}

TEST_F(ShippedTablesTest, LuxuriesClimbAndStayAffordableInTheEnd) {
    // Sixteen rows make eight levels, 0 to 7, for homes and as many for cars. The loop below
    // relies on it when it asks for level 7.
    ASSERT_EQ(16u, readAsset("common/data/luxury.json").size());
    EXPECT_EQ(0, game()->GetHomeCost(0));
    EXPECT_EQ(0, game()->GetCarCost(0));
    for (int level = 1; level < 8; ++level) {
        // Each level is compared with the one before, so the whole ladder is in order once every
        // step is. Cost and charm must rise at each step, while the happiness of a home may also
        // stay the same.
        EXPECT_GT(game()->GetHomeCost(level), game()->GetHomeCost(level - 1)) << level;
        EXPECT_GT(game()->GetCarCost(level), game()->GetCarCost(level - 1)) << level;
        EXPECT_GE(game()->GetHomeHappy(level), game()->GetHomeHappy(level - 1)) << level;
        EXPECT_GT(game()->GetHomeCharm(level), game()->GetHomeCharm(level - 1)) << level;
        EXPECT_GT(game()->GetCarCharm(level), game()->GetCarCharm(level - 1)) << level;
    }
    // Costs rise with each level, so holding the top one to the limit holds all the lower ones
    // too.
    EXPECT_LE(game()->GetHomeCost(7), GameData::kGoldMax);
    EXPECT_LE(game()->GetCarCost(7), GameData::kGoldMax);
}

TEST_F(ShippedTablesTest, ItemEffectsAreWellFormed) {
    // The keywords that must be followed by a number. A new effect of that kind has to be added
    // here, or its first use stops the test.
    const std::set<std::string> withValue = {"HEALTH_MAX", "AP", "INCOME", "EXPENDITURE"};
    std::set<std::string> ids;
    for (const Json::Value& row : readAsset("common/data/item.json")) {
        ids.insert(row["ID"].asString());
        const std::vector<std::string> tokens = SplitString(row["EFFECT"].asString());
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i] == "DRUG") continue;
            ASSERT_EQ(1u, withValue.count(tokens[i])) << row["ID"].asString() << ": " << tokens[i];
            // Checked before the index moves on: without it, a keyword at the end of the text
            // would make the next line read past the last token.
            ASSERT_LT(i + 1, tokens.size()) << row["ID"].asString();
            // The ++i takes the value, and the loop's own step then reaches the next keyword. For
            // "AP 3 INCOME 100" the keywords are seen at 0 and 2, the values at 1 and 3. The whole
            // token must match, so "-5" passes but "+5" and "5.5" do not.
            EXPECT_TRUE(std::regex_match(tokens[++i], std::regex("-?[0-9]+"))) << row["ID"].asString();
        }
    }
    EXPECT_EQ(1u, ids.count("ITEM_SANSAM"));
}

TEST_F(ShippedTablesTest, NamesForEveryLanguage) {
    for (const char* language : {"korean", "english", "japanese"}) {
        const std::string folder = std::string(language) + "/data/";
        // Sets keep one copy of each name, so the floor of 40 below counts different names, not
        // rows.
        std::set<std::string> last, male, female;
        for (const Json::Value& row : readAsset(folder + "lastname.json"))
            last.insert(row["LAST_NAME"].asString());
        for (const Json::Value& row : readAsset(folder + "name.json")) {
            male.insert(row["MALE"].asString());
            female.insert(row["FEMALE"].asString());
        }
        for (const std::set<std::string>* list : {&last, &male, &female}) {
            EXPECT_GE(list->size(), 40u) << language;
            EXPECT_EQ(0u, list->count("")) << language;
            // size() counts bytes, not letters. A Hangul syllable takes three bytes in UTF-8, so
            // 15 bytes hold five of them, or fifteen plain Latin letters.
            for (const std::string& name : *list) EXPECT_LE(name.size(), 15u) << name;
        }
    }
}

TEST_F(ShippedTablesTest, EveryTableTextAndPictureIsNamed) {
    // Text IDs the tables use, and the image files named after their rows.
    std::set<std::string> textIds;
    // Paths are gathered from four tables and checked together at the end. The job table adds only
    // text IDs.
    std::vector<std::string> images;
    for (const Json::Value& row : readAsset("common/data/job.json")) {
        textIds.insert(row["ID"].asString());
        textIds.insert(row["IS"].asString());
    }
    for (const Json::Value& row : readAsset("common/data/spot.json")) {
        textIds.insert(row["NAME"].asString());
        images.push_back(row["IMAGE"].asString());
    }
    for (const Json::Value& row : readAsset("common/data/item.json")) {
        textIds.insert(row["NAME"].asString());
        textIds.insert(row["INFO"].asString());
        images.push_back(row["FILENAME"].asString());
    }
    for (const Json::Value& row : readAsset("common/data/hire.json")) {
        textIds.insert(row["ID"].asString());
        textIds.insert(row["INFO"].asString());
        images.push_back(row["FILENAME"].asString());
    }
    for (const Json::Value& row : readAsset("common/data/luxury.json")) {
        textIds.insert(row["NAME"].asString());
        images.push_back(row["FILENAME"].asString());
    }
    for (const char* language : {"korean", "english", "japanese"}) {
        std::set<std::string> defined;
        for (const Json::Value& row : readAsset(std::string(language) + "/data/system.json")) {
            // The text is read from the KOR column in every language's file, whatever the
            // language. A row with an empty text is left out, so a blank text fails below just
            // like a missing one.
            if (!row["KOR"].asString().empty()) defined.insert(row["ID"].asString());
        }
        for (const std::string& id : textIds) EXPECT_EQ(1u, defined.count(id)) << language << ": " << id;
    }
    // regex_match needs the whole path to fit: one of four folders, then small letters, digits and
    // underscores. A capital letter or a space fails. Only the form of the path is tested; no
    // image is opened.
    const std::regex pattern("common/images/(spot|item|hire|luxury)/[a-z0-9_]+\\.png");
    for (const std::string& image : images) EXPECT_TRUE(std::regex_match(image, pattern)) << image;
}

}  // namespace
}  // namespace modeltest
