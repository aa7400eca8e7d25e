/*
 * Writes a complete set of small JSON tables, so that tests can work out expected results by hand
 * instead of depending on the shipped data. The fixture says it has its own tables and then writes
 * each one through writeAsset, from languages, texts and names to jobs, places, items, staff and
 * luxuries. The tables point at one another by ID: places and staff name jobs, and jobs and items
 * name texts, so a renamed row must be changed wherever it is used. A few references lead nowhere,
 * which lets tests meet a failed lookup.
 */
#pragma once
// A hand-made asset tree small enough to reason about: a few jobs with known
// gains, places with edge-case conditions, items with every effect keyword
// and a luxury table with round numbers.
#include "tests/model/ModelFixture.h"

namespace modeltest {

class SmallTablesFixture : public GameFixture {
protected:
    bool UseOwnTables() const override { return true; }

    void WriteTables() override {
        // The adjacent raw strings join into one JSON array, so the comma that ends a piece is
        // what separates it from the next row.
        writeAsset("common/data/language.json", R"([{"ID":"KOREAN","NAME":"K","PATH":"korean/"},)"
                                                R"({"ID":"ENGLISH","NAME":"E","PATH":"english/"},)"
                                                R"({"ID":"JAPANESE","NAME":"J","PATH":"japanese/"}])");
        const std::string texts =
            R"([{"ID":"JOB_NONE","KOR":"none"},{"ID":"JOB_POWER","KOR":"power job"},)"
            R"({"ID":"IS_X","KOR":" is it"},{"ID":"YOU_ARE","KOR":"You are"},)"
            R"({"ID":"MAN_IS","KOR":" [son]"},{"ID":"WOMAN_IS","KOR":" [daughter]"},)"
            R"({"ID":"SIR_IS","KOR":" [sir]"},{"ID":"NONE","KOR":"no hobby"},)"
            R"({"ID":"HOBBY_CONVERSATION","KOR":"talking"},{"ID":"HABIT_NEGATIVE","KOR":"gloomy"},)"
            R"({"ID":"ADVANTAGE_FAITHFUL","KOR":"faithful"},{"ID":"HOME_0","KOR":"hut"},)"
            R"({"ID":"MONEY_UNIT2","KOR":"G"},{"ID":"MONEY_UNIT","KOR":"M"},{"ID":"MONEY_UNIT-1","KOR":"E"}])";
        writeAsset("korean/data/system.json", texts);
        // Both languages get the very same texts, so a test can not tell them apart by wording.
        writeAsset("english/data/system.json", texts);
        // The paths hold two, one or no # sign, so each of these forms is at hand.
        writeAsset(
            "common/data/resource.json",
            R"([{"ID":"MALE_HEAD","PATH":"male_#_#.png"},{"ID":"FEMALE_HEAD","PATH":"female_#.png"},)"
            R"({"ID":"SON_HEAD","PATH":"son.png"},{"ID":"DAUGHTER_HEAD","PATH":"daughter.png"},)"
            R"({"ID":"GRANDFA_HEAD","PATH":"grandfa.png"},{"ID":"GRANDMA_HEAD","PATH":"grandma.png"},)"
            R"({"ID":"CHARACTER_MALE","PATH":"body_#.png"},{"ID":"CHARACTER_MAID","PATH":"maid.png"},)"
            R"({"ID":"CHARACTER_SON","PATH":"body_son.png"},{"ID":"CHARACTER_GRANDMA","PATH":"granny.png"}])");
        // An empty array is still a valid table, only one without rows.
        writeAsset("korean/data/local_resource.json", "[]");
        writeAsset("english/data/local_resource.json", "[]");
        // Two given names for each sex and two family names leave just 2 x 2 = 4 full names for a
        // man and four for a woman.
        writeAsset("korean/data/name.json",
                   R"([{"MALE":"Minjun","FEMALE":"Seoyeon"},{"MALE":"Jiho","FEMALE":"Hana"}])");
        writeAsset("korean/data/lastname.json", R"([{"LAST_NAME":"Kim"},{"LAST_NAME":"Park"}])");

        // JOB_WOMAN is open to women only: its "MAN" is a small letter o.
        writeAsset(
            "common/data/job.json",
            R"([{"ID":"JOB_NONE","MAN":"O","WOMAN":"O"},)"
            R"({"ID":"JOB_BABY","MAN":"O","WOMAN":"O"},)"
            R"({"ID":"JOB_POWER","IS":"IS_X","MAN":"O","WOMAN":"O","FORMALLY":"O","SUCCEED":"O",)"
            R"("EXPENDITURE":300,"INCOME_MIN":1000,"POW_REVISION":10,"INT_REVISION":20,"CON_REVISION":30,)"
            R"("DEX_REIVISION":40,"ADD_POW":3,"RETIRE":60,"TRIAL":7},)"
            R"({"ID":"JOB_BOOK","MAN":"O","WOMAN":"O","FORMALLY":"O","ADD_INT":2},)"
            R"({"ID":"JOB_WOMAN","MAN":"o","WOMAN":"O","FORMALLY":"O","ADD_CON":1},)"
            R"({"ID":"JOB_DOCTOR","MAN":"O","WOMAN":"O","FORMALLY":"O","UNIVERSITY":"O","ADD_DEX":2},)"
            R"({"ID":"JOB_FOOLISH","MAN":"O","WOMAN":"O","ADD_POW":-3},)"
            R"({"ID":"JOB_TUTOR","INCOME_MIN":0,"EXPENDITURE":100},)"
            R"({"ID":"JOB_MAID","EXPENDITURE":50},{"ID":"JOB_LAWYER"},{"ID":"JOB_SLAVE"}])");
        // SPOT_A has equal ends for age, difficulty and marry condition, so each of these can have
        // only one value in range: 22, 5 and 1999. JOB_GONE has no row in the job table. SPOT_B
        // leaves out many columns, so it shows what a place is like without them.
        writeAsset(
            "common/data/spot.json",
            R"([{"NAME":"SPOT_A","IMAGE":"a.png","COST":100,"ENERGY":1,"CONDITION_MIN":20,)"
            R"("CONDITION_MAX":40,"AGE_MIN":22,"AGE_MAX":22,"EXPENDITURE_MIN":150,"EXPENDITURE_MAX":250,)"
            R"("DIFFICULT_MIN":5,"DIFFICULT_MAX":5,"MARRY_CONDITION_MIN":1999,"MARRY_CONDITION_MAX":1999,)"
            R"("JOB":"JOB_NONE JOB_GONE","CONDITION_JOB":"JOB_GONE"},)"
            R"({"NAME":"SPOT_B","CONDITION_MIN":0,"CONDITION_MAX":999,"AGE_MIN":20,"AGE_MAX":30,)"
            R"("JOB":"JOB_POWER JOB_WOMAN","CONDITION_JOB":"JOB_POWER"}])");
        // Between them the rows hold two effects in one text, negative values, DRUG with no value,
        // the unknown keyword MAGIC, and an AP at the very end with no number after it.
        writeAsset("common/data/item.json",
                   R"([{"ID":"ITEM_MIX","EFFECT":"AP 3 INCOME 100","COST":10},)"
                   R"({"ID":"ITEM_SANSAM","EFFECT":"HEALTH_MAX 1","COST":10000,"INFO":"NONE"},)"
                   R"({"ID":"ITEM_WEAK","EFFECT":"HEALTH_MAX -5"},)"
                   R"({"ID":"ITEM_DRUG","EFFECT":"DRUG EXPENDITURE -200 MAGIC 7"},)"
                   R"({"ID":"ITEM_BROKEN","EFFECT":"INCOME 5 AP"}])");
        // PAY repeats the EXPENDITURE of the same job above, 50 for JOB_MAID and 100 for
        // JOB_TUTOR. Keep the two equal.
        writeAsset("common/data/hire.json",
                   R"([{"ID":"JOB_MAID","COST":500,"PAY":50},{"ID":"JOB_TUTOR","COST":900,"PAY":100}])");
        std::string luxury = "[";
        for (int i = 0; i < 16; ++i) {
            // The comma goes before every row but the first, so none is left hanging before the
            // closing bracket.
            if (i) luxury += ",";
            // Rows 0 to 7 are cars and 8 to 15 are homes, each with levels 0 to 7. Row 11 is
            // therefore the home of level 3.
            const bool home = i >= 8;
            const int level = i % 8;
            // Row 11 gets cost 1001 x 3 = 3003, happiness 90 and charm 13; row 3, the car of the
            // same level, gets 300, 99 and 3. Homes and cars differ in each number above level 0,
            // so a mix-up of the two shows. The std::string around the first choice is needed
            // because two plain literals can not be joined with +.
            luxury += "{\"NAME\":\"" + std::string(home ? "HOME_" : "CAR_") + std::to_string(level) +
                      "\",\"FILENAME\":\"" + (home ? "home" : "car") + std::to_string(level) +
                      ".png\",\"COST\":" + std::to_string((home ? 1001 : 100) * level) +
                      ",\"HAPPY\":" + std::to_string(home ? 30 * level : 99) +
                      ",\"CHARM\":" + std::to_string(level + (home ? 10 : 0)) + "}";
        }
        writeAsset("common/data/luxury.json", luxury + "]");
    }
};

}  // namespace modeltest
