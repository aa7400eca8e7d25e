// The save file: its exact form, a full round trip, when it is written, and
// slot files that are damaged, cut short, foreign or hostile.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "engine/base/Log.h"
#include "model/Ancestor.h"
#include "model/Employee.h"
#include "model/Item.h"
#include "model/Job.h"
#include "model/SaveFormat.h"
#include "model/Spot.h"
#include "tests/model/ModelFixture.h"

namespace modeltest {
namespace {

using SaveFileTest = GameFixture;

// Spreads values derived from age over the person, so two people of different ages rarely match
// and a mixed-up field shows. Age 26 gives advantage 26 % 7 = 5, habit 26 % 11 = 4, hobby 26 % 5 -
// 1 = 0 and attributes 26 to 29, the numbers spelled out in SmallSaveHasItsExactForm. A multiple
// of five, such as the son's 25, gives hobby -1.
void setTraits(Human* h, const char* last, const char* first, int age, const char* job) {
    h->SetLastName(last);
    h->SetFirstName(first);
    h->SetAge(age);
    h->SetJob(std::string(job));
    h->SetDream(std::string("JOB_DOCTOR"));
    h->SetAdvantage(age % 7);
    h->SetHabit(age % 11);
    h->SetHobby(age % 5 - 1);
    for (int i = 0; i < 4; ++i) h->SetAttr(i, age + i);
}

// A family with something in every list the file keeps.
void buildRichGame(GameData* g) {
    // The order in which people are added matters to the tests: head, wife, the wife who left,
    // then the son at index 3 of the family, where the round trip looks for him. Put new members
    // after the son or adjust that index.
    Human* head = new Human();
    head->SetType(Human::TYPE_HEAD);
    setTraits(head, "김", "민준", 41, "JOB_DOCTOR");
    head->SetLife(88);
    g->AddFamily(head);
    g->NewGame();

    Human* wife = new Human();
    wife->SetType(Human::TYPE_WIFE);
    setTraits(wife, "이", "서연", 37, "JOB_NURSE");
    wife->SetPregnaancy(2);
    wife->SetTwinLevel(3);
    wife->SetDifficult(6);
    wife->SetFace(3);
    g->AddFamily(wife);
    Human* away = new Human();
    away->SetType(Human::TYPE_WIFE);
    setTraits(away, "박", "하은", 35, "JOB_NONE");
    away->Leave();
    g->AddFamily(away);

    // BornChild lists the child in the family itself, so there is no AddFamily call for the son or
    // the daughter. Their type is set afterwards, which fixes it whatever BornChild chose.
    Human* son = g->BornChild(wife);
    setTraits(son, "김", "도윤", 25, "JOB_ENGINEER");
    son->SetType(Human::TYPE_SON);
    son->Pass();
    son->Marry();
    son->SetIncome(4321);
    son->Leave();
    Human* daughter = g->BornChild(wife);
    setTraits(daughter, "김", "지우", 12, "JOB_GOOD_LOW_STUDENT");
    daughter->SetType(Human::TYPE_DAUGHTER);
    daughter->Flunk();
    g->AddFamily(new Human(Human::TYPE_MAID));
    g->AddFamily(new Human(Human::TYPE_LAWYER));

    // This friend carries two proposals and the next one none, so the two girlfriend records
    // differ in more than what the spots gave them.
    Human* friend1 = g->GetSpotArray()[0]->MeetHuman();
    friend1->IncreaseProposeCount();
    friend1->IncreaseProposeCount();
    g->AddGirlfriend(friend1);
    g->AddGirlfriend(g->GetSpotArray()[1]->MeetHuman());

    for (int generation = 0; generation < 2; ++generation) {
        // The second pass builds the ancestor that is checked field by field after loading:
        // generation 1, gold 123456 * 2 = 246912, one clear, then 3 wives, 4 sons and 5 daughters.
        // Achievements 1 and 8 are on; 8 is the last of the nine.
        Ancestor* old = new Ancestor(generation, 123456 * (generation + 1), generation, 3, 4, 5);
        old->AchievementOn(generation);
        old->AchievementOn(8);
        old->Copy(head);
        // Set after Copy, so this name stands whatever Copy takes over from the head.
        old->SetFirstName(generation ? "할아버지" : "증조부");
        g->AddAncestor(old);
    }

    // Takes an entry out of the stock and of the staff, so a load that merely kept a new game's
    // lists would not match. It needs at least two items and one employee to be there, or the
    // erase is undefined.
    g->GetMyItem().erase(g->GetMyItem().begin() + 1);
    g->GetMyEmployee().erase(g->GetMyEmployee().begin());
    // The first 1000 cancels the gold a new game starts with, so the balance is 1000 - 1000 -
    // 76543 = -76543, the figure expected after loading.
    g->AddPlayerGold(-1000 - 76543);  // in debt
    g->AddPlayerAP(-3);
    g->SetPlayerHealth(61);
    g->IncreaseHomeLevel();
    g->IncreaseHomeLevel();
    g->IncreaseCarLevel();
    g->SetArtCount(4);
    g->SetSpermPower(3);
    g->SetSpermSpeed(4);
    g->SetSpermShield(5);
    // The first and the last of the ten flags, so a list that is shifted or cut short by one is
    // noticed.
    g->TutorialOK(0);
    g->TutorialOK(9);
    // Nine different values, 0 to 16, so that two swapped entries can not pass for each other.
    for (int i = 0; i < 9; ++i) g->SetArchievement(i, i * 2);
    g->SetProjectDone(true);
    g->Clear();
    g->Clear();
    g->IncreaseGeneration();
    for (int i = 0; i < 15; ++i) g->IncreaseYears();
    g->AddFan(5);
    // Both entries are noted after IncreaseGeneration, so they belong to generation 1. That gives
    // the file one LINEAGE and two CHRONICLE records, and Find(1) counts one project.
    g->Remember(Chronicle::BIRTH, "김지우", "이서연");
    g->Remember(Chronicle::PROJECT, std::string(), std::string(), "PROJECT_IDOL", 1);
    g->NoteYearEnd();
}

// Takes each person's record as a value of its own, which can still be compared once CreateGame
// has put another game in place. Json::Value compares by content, so one == covers every key in
// the record.
std::vector<Json::Value> records(const std::vector<Human*>& people) {
    std::vector<Json::Value> out;
    for (Human* h : people) out.push_back(h->ToJsonData());
    return out;
}

// Works for items and employees alike, as both have GetID. The texts are copied and stay in list
// order, so comparing two results checks the order as well.
template <class T>
std::vector<std::string> ids(const std::vector<T*>& list) {
    std::vector<std::string> out;
    for (T* t : list) out.push_back(t->GetID());
    return out;
}

// Saves the rich game, checks the order of its records, loads it into a fresh game and compares,
// then saves again and expects the same bytes. A field added to the save should get a value other
// than its default in buildRichGame, or this test can not tell whether it was read back.
TEST_F(SaveFileTest, RichGameComesBackFieldByField) {
    buildRichGame(game());
    game()->ForceSave();
    const std::string written = readFile(dataPath("save.json"));
    // Stops the test here on an empty text, because back() on an empty string is undefined.
    ASSERT_FALSE(written.empty());
    EXPECT_EQ('\n', written.back());

    // Everything a second game can compare with after loading.
    GameData* before = game();
    // From here to the story everything is copied out of the first game. Nothing uses its pointer
    // again once CreateGame has run.
    const std::vector<Json::Value> family = records(before->GetFamily());
    const std::vector<Json::Value> girls = records(before->GetGirlfriend());
    std::vector<Json::Value> ancestors;
    for (Ancestor* a : before->GetAncestor()) ancestors.push_back(a->ToJsonData());
    const std::vector<std::string> items = ids(before->GetMyItem());
    const std::vector<std::string> staff = ids(before->GetMyEmployee());
    const int ap = before->GetPlayerAP();
    const std::string story = before->GetChronicle().Story();

    // Records come in a fixed order: the player, the family (head first), the
    // girlfriends, the items on sale, the ancestors, the staff on offer, and
    // last the format's own record.
    Json::Value document;
    ASSERT_TRUE(Json::Reader().parse(written, document));
    std::vector<std::string> kinds;
    for (const Json::Value& record : document) kinds.push_back(record["DATA_ID"].asString());
    std::vector<std::string> expected = {"PLAYER"};
    expected.insert(expected.end(), family.size(), "FAMILY");
    expected.insert(expected.end(), girls.size(), "GIRL_FRIEND");
    expected.insert(expected.end(), items.size(), "ITEM");
    expected.insert(expected.end(), ancestors.size(), "ANCESTOR");
    expected.insert(expected.end(), staff.size(), "EMPLOYEE");
    expected.push_back("FORMAT");
    // The family's history comes after the format: its story, one record per
    // generation, one per entry.
    expected.insert(expected.end(), {"STORY", "LINEAGE", "CHRONICLE", "CHRONICLE"});
    EXPECT_EQ(expected, kinds);
    // Record 0 is the player, so record 1 is the first of the family, and type 0 is the head.
    EXPECT_EQ(0, document[1]["TYPE"].asInt());

    GameState::getInstance()->CreateGame();
    GameData* after = game();
    after->Load();
    // Filling the game from a file must not count as a change, or the next Save would rewrite a
    // file that was just read.
    EXPECT_FALSE(after->IsSaveChanged());
    EXPECT_FALSE(after->IsHumanDataChange());
    EXPECT_EQ(-76543, after->GetPlayerGold());
    EXPECT_EQ(ap, after->GetPlayerAP());
    EXPECT_EQ(61, after->GetPlayerHealth());
    EXPECT_EQ(2, after->GetHomeLevel());
    EXPECT_EQ(1, after->GetCarLevel());
    EXPECT_EQ(4, after->GetArtCount());
    EXPECT_EQ(3, after->GetSpermPower());
    EXPECT_EQ(4, after->GetSpermSpeed());
    EXPECT_EQ(5, after->GetSpermShield());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(i == 0 || i == 9, after->IsTutorialOK(i)) << i;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(i * 2, after->GetArchievement(i)) << i;
    EXPECT_TRUE(after->IsProjectDone());
    EXPECT_EQ(2, after->GetClear());
    EXPECT_EQ(1, after->GetGeneration());
    EXPECT_EQ(15, after->GetYears());
    EXPECT_EQ(5, after->GetFan());

    EXPECT_EQ(family, records(after->GetFamily()));
    EXPECT_EQ(girls, records(after->GetGirlfriend()));
    // The loop below indexes both lists by the first one's size, so a shorter list has to end the
    // test here.
    ASSERT_EQ(ancestors.size(), after->GetAncestor().size());
    for (std::size_t i = 0; i < ancestors.size(); ++i)
        EXPECT_EQ(ancestors[i], after->GetAncestor()[i]->ToJsonData()) << i;
    Ancestor* grandpa = after->GetAncestor()[1];
    EXPECT_EQ(1, grandpa->GetGeneration());
    EXPECT_EQ(246912, grandpa->GetGold());
    EXPECT_EQ(1, grandpa->GetClear());
    EXPECT_EQ(3, grandpa->GetWife());
    EXPECT_EQ(4, grandpa->GetSon());
    EXPECT_EQ(5, grandpa->GetDaughter());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(i == 1 || i == 8, grandpa->GetAchievement(i)) << i;
    EXPECT_EQ(items, ids(after->GetMyItem()));
    EXPECT_EQ(staff, ids(after->GetMyEmployee()));
    ASSERT_EQ(2u, after->GetChronicle().Entries().size());
    EXPECT_EQ("이서연", after->GetChronicle().Entries()[0].other);
    EXPECT_EQ("PROJECT_IDOL", after->GetChronicle().Entries()[1].id);
    ASSERT_NE(nullptr, after->GetChronicle().Find(1));
    EXPECT_EQ(1, after->GetChronicle().Find(1)->Count(Chronicle::PROJECT));
    EXPECT_EQ(story, after->GetChronicle().Story());

    // The jobs point into the new game's catalogue again.
    EXPECT_EQ(after->FindJob("JOB_ENGINEER", false), after->GetFamily()[3]->GetJob());
    EXPECT_TRUE(after->GetFamily()[3]->IsMarried());
    EXPECT_FALSE(after->GetFamily()[3]->IsTogether());

    // The same bytes must come out again. This catches a key that is written but not read back,
    // even when no check above names it, as long as its value differs from the default.
    after->ForceSave();
    EXPECT_EQ(written, readFile(dataPath("save.json")));

    // Loading again replaces everything; nothing is listed twice.
    after->Load();
    EXPECT_EQ(family.size(), after->GetFamily().size());
    EXPECT_EQ(ancestors.size(), after->GetAncestor().size());
    EXPECT_EQ(items.size(), after->GetMyItem().size());
}

// Pins the file byte for byte, so a renamed key, a changed default or a new field fails here.
// Values such as AGE_UNIVERSITY 20, AGE_JOB -1 and TWIN_LEVEL 2 are not set by the test and come
// from the game's own defaults.
TEST_F(SaveFileTest, SmallSaveHasItsExactForm) {
    Human* head = new Human();
    head->SetType(Human::TYPE_HEAD);
    setTraits(head, "Kim", "Jiho", 26, "JOB_CLERK");
    // The expected text spells out these five values, so they are set here instead of being left
    // to whatever a new Human holds.
    head->SetLife(100);
    head->SetExpenditure(1000);
    head->SetMarryCondition(0);
    head->SetFace(0);
    head->SetDifficult(0);
    game()->AddFamily(head);
    game()->NewGame();
    // Cuts both lists to their first entry to keep the text short. If a list were empty, resize
    // would add a null pointer instead.
    game()->GetMyItem().resize(1);
    game()->GetMyEmployee().resize(1);
    game()->ForceSave();
    // The keys stand in alphabetical order because jsoncpp keeps an object's members sorted. The
    // version comes from the constant, so raising it does not break this text. Nothing was
    // remembered and no year end noted, and the file ends at FORMAT without STORY, LINEAGE or
    // CHRONICLE.
    const std::string expected =
        "[{\"ACHIEVEMENT\":[0,0,0,0,0,0,0,0,0],\"AP\":10,\"ART_COUNT\":0,\"CAR_LV\":0,\"CLEAR\":0,"
        "\"DATA_ID\":\"PLAYER\",\"FAN\":0,\"GENERATION\":0,\"GOLD\":1000,\"HEALTH\":100,\"HOME_LV\":0,"
        "\"PROJECT_DONE\":false,\"SPERM_POWER\":1,\"SPERM_SHIELD\":1,\"SPERM_SPEED\":1,"
        "\"TUTORIAL\":[false,false,false,false,false,false,false,false,false,false],\"YEARS\":0},"
        "{\"ADVANTAGE\":5,\"AGE\":26,\"AGE_JOB\":-1,\"AGE_UNIVERSITY\":20,\"ATTR1\":26,\"ATTR2\":27,"
        "\"ATTR3\":28,\"ATTR4\":29,\"DATA_ID\":\"FAMILY\",\"DIFFICULT\":0,\"DREAM\":\"JOB_DOCTOR\","
        "\"EXPENDITURE\":1000,\"FACE\":0,\"FIRST_NAME\":\"Jiho\",\"HABIT\":4,\"HOBBY\":0,\"INCOME\":0,"
        "\"JOB\":\"JOB_CLERK\",\"LAST_NAME\":\"Kim\",\"LIFE\":100,\"MARRIED\":false,"
        "\"MARRY_CONDITION\":0,\"PASS\":false,\"PREGNANCY\":0,\"PROPOSE_COUNT\":0,\"SEX\":true,"
        "\"TOGETHER\":true,\"TWIN_LEVEL\":2,\"TYPE\":0},"
        "{\"DATA_ID\":\"ITEM\",\"ID\":\"ITEM_SANSAM\"},{\"DATA_ID\":\"EMPLOYEE\",\"ID\":\"JOB_MAID\"},"
        "{\"DATA_ID\":\"FORMAT\",\"VERSION\":" + std::to_string(saveformat::kVersion) + "}]\n";
    EXPECT_EQ(expected, readFile(dataPath("save.json")));
}

TEST_F(SaveFileTest, OnlyChangesAreWritten) {
    buildRichGame(game());
    game()->ForceSave();
    for (Human* h : game()->GetFamily()) EXPECT_FALSE(h->IsDataChanged());
    for (Human* h : game()->GetGirlfriend()) EXPECT_FALSE(h->IsDataChanged());

    GameState::getInstance()->CreateGame();
    game()->Load();
    // With the file gone, its presence after Save tells whether anything was written.
    std::filesystem::remove(dataPath("save.json"));
    game()->Save();  // loaded, nothing changed: nothing written
    EXPECT_FALSE(std::filesystem::exists(dataPath("save.json")));

    // Nothing is set on the game itself, so Save has to notice the mark on the person, here one
    // outside the family.
    game()->GetGirlfriend()[0]->AddLife(-1);  // a person's own change is enough
    game()->Save();
    EXPECT_TRUE(std::filesystem::exists(dataPath("save.json")));
    EXPECT_FALSE(game()->IsSaveChanged());
}

// The file is put together from each person's kept record text; it must be
// FastWriter's output for the whole list, byte for byte, after any change a
// game makes between saves.
TEST_F(SaveFileTest, KeptRecordTextsWriteWhatTheWholeListWould) {
    // Compares two ways to the same text: BuildSaveText, which uses the kept record texts, and
    // FastWriter run over the full document. A change to a person that fails to renew the kept
    // text makes them differ.
    buildRichGame(game());
    auto whole = [this] { return Json::FastWriter().write(game()->BuildSaveDocument()); };
    auto check = [&](const char* after) {
        // Built before whole() runs, so nothing BuildSaveDocument does can freshen a stale text
        // first.
        const std::string text = game()->BuildSaveText();
        EXPECT_EQ(text, whole()) << after;
    };
    check("the first save");
    // The second call in a row, with no change between, is the case in which kept texts are used
    // again.
    check("nothing changed");
    Human* head = game()->GetMe();
    head->SetAge(head->GetAge() + 1);
    head->SetFirstName("Jun");
    check("the head changed");
    // Names are quoted as jsoncpp quotes them, whatever bytes they hold.
    const std::string names[] = {
        "\xEC\xA7\x80\xED\x98\xB8",  "say \"hi\"",  "back\\slash", "tab\there", "del\x7F",
        std::string("nul\0byte", 8), "cut\xED\x98", "</b>"};
    // Each name replaces the last one on the same person, so every pass needs a new text. They
    // cover quotes, a backslash, control characters, a zero byte and a UTF-8 character missing its
    // last byte.
    for (const std::string& name : names) {
        head->SetLastName(name);
        // The name is just a label here. The one with a zero byte is shown as "nul", while the
        // person got all eight bytes.
        check(name.c_str());
    }
    Human* bride = game()->GetGirlfriend()[0];
    // Her record moves from the GIRL_FRIEND group to the FAMILY group and changes its type, so a
    // text kept from before would be wrong. She is used after the erase, which therefore must not
    // free her.
    game()->EraseGirlfriend(bride);
    bride->SetType(Human::TYPE_WIFE);
    game()->AddFamily(bride);
    check("a girlfriend moved into the family");
    Human* leaver = game()->GetFamily().back();
    game()->EraseFamily(leaver);
    check("someone left");
    // Erasing took the person off the list without freeing them, so the test gives up the
    // reference itself.
    leaver->release();
    for (Human* member : game()->GetFamily()) member->BeOld();
    check("a year went by");
    // Uses the names with quotes and with the zero byte, so the chronicle's records meet the same
    // quoting rules as the people's.
    game()->Remember(Chronicle::GIRLFRIEND, names[1], names[5]);
    game()->NoteYearEnd();
    check("the chronicle grew");

    // The checks so far compared texts in memory; this one covers the bytes that reach the disk.
    game()->ForceSave();
    EXPECT_EQ(readFile(dataPath("save.json")), whole());
}

TEST_F(SaveFileTest, FailedWriteKeepsTheGameMarkedAndTheOldFile) {
    buildRichGame(game());
    game()->ForceSave();
    const std::string good = readFile(dataPath("save.json"));
    // The slot can not be replaced: another slot name that is a folder.
    GameState::getInstance()->SetSaveSlot(1);
    std::filesystem::create_directories(dataPath("save2.json"));
    engine::LogCapture log;
    // A real change, so that Save has something to write and meets the folder.
    game()->AddPlayerGold(1);
    game()->Save();
    EXPECT_TRUE(game()->IsSaveChanged());
    EXPECT_EQ(1, log.count("save failed"));
    std::filesystem::remove(dataPath("save2.json"));
    // No new change is made before this call. It writes because the failed save left the game
    // marked.
    game()->Save();
    EXPECT_FALSE(game()->IsSaveChanged());
    EXPECT_TRUE(std::filesystem::is_regular_file(dataPath("save2.json")));
    EXPECT_EQ(good, readFile(dataPath("save.json")));
    // Nothing is left behind beside the slots.
    for (const auto& entry : std::filesystem::directory_iterator(dataPath("")))
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp")) << entry.path();
}

// Covers what the reader does with repeated, unknown, missing and mistyped records and keys in a
// file that is otherwise well formed.
TEST_F(SaveFileTest, ReadingRules) {
    writeData("save.json",
              R"([{"DATA_ID":"PLAYER","GOLD":5,"TUTORIAL":[true,true,true,true,true],"ACHIEVEMENT":[4]},)"
              R"({"DATA_ID":"FAMILY","LAST_NAME":"A","FIRST_NAME":"B","AGE":34,"JOB":"JOB_GONE_NOW",)"
              R"("LIFE":9,"TOGETHER":true},)"
              R"({"DATA_ID":"ITEM","ID":"ITEM_NOT_SOLD"},{"DATA_ID":"ITEM","ID":"ITEM_SANSAM"},)"
              R"({"DATA_ID":"EMPLOYEE","ID":"JOB_NOBODY"},{"DATA_ID":"SOMETHING_ELSE"},)"
              R"({"DATA_ID":"PLAYER","GOLD":7,"AP":2}])");
    ASSERT_TRUE(GameData::IsLoadAble());
    // LoadInfo adds to the text it is given, so the prefix must survive. For the same reason the
    // summary is cleared before each later use.
    std::string summary = "slot: ";
    EXPECT_TRUE(GameData::LoadInfo(summary));
    EXPECT_EQ("slot: AB(34)", summary);
    GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_ENGLISH);
    summary.clear();
    EXPECT_TRUE(GameData::LoadInfo(summary));
    EXPECT_EQ("B A(34)", summary);  // the slot reads as the game's cards do
    // The setting is shared by the whole process, so it is put back before anything else depends
    // on it.
    GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_KOREAN);
    game()->Load();
    EXPECT_EQ(7, game()->GetPlayerGold());  // the later record wins
    EXPECT_EQ(2, game()->GetPlayerAP());
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(game()->IsTutorialOK(i));  // the later record had none
    ASSERT_EQ(1u, game()->GetFamily().size());
    // The file names a job the catalogue lacks and gives no dream at all; both become JOB_NONE,
    // not null.
    EXPECT_STREQ("JOB_NONE", game()->GetMe()->GetJob()->GetID());
    EXPECT_STREQ("JOB_NONE", game()->GetMe()->GetDream()->GetID());
    EXPECT_EQ(0, game()->GetMe()->GetIncomeData());  // missing numbers read 0
    EXPECT_EQ(std::vector<std::string>{"ITEM_SANSAM"}, ids(game()->GetMyItem()));
    EXPECT_TRUE(game()->GetMyEmployee().empty());
    // Unknown goods and staff were dropped while reading, yet that does not mark the game as
    // changed.
    EXPECT_FALSE(game()->IsSaveChanged());

    // A single player record this time, so its five flags are not reset by a later one. The list
    // is shorter than ten, and the flags it does not reach read false.
    writeData("save.json", R"([{"DATA_ID":"PLAYER","TUTORIAL":[true,true,true,true,true]},)"
                           R"({"DATA_ID":"FAMILY","LAST_NAME":12,"FIRST_NAME":"B","AGE":34}])");
    GameState::getInstance()->CreateGame();
    game()->Load();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(i < 5, game()->IsTutorialOK(i)) << i;
    summary.clear();
    EXPECT_TRUE(GameData::LoadInfo(summary));
    EXPECT_EQ("B(34)", summary);  // a last name that is not a text is left out
}

// A save of a newer version is neither loaded nor written over by a load:
// its slot says so and keeps its bytes. Older saves (no FORMAT record, or a
// version not above ours) load as ever.
TEST_F(SaveFileTest, SavesFromNewerVersionsAreLeftAlone) {
    const std::string head = R"([{"DATA_ID":"PLAYER","GOLD":5},{"DATA_ID":"FAMILY","FIRST_NAME":"B","AGE":3})";
    const std::string ours = std::to_string(saveformat::kVersion);
    const std::string next = std::to_string(saveformat::kVersion + 1);
    // The tail completes the open list in head, and newer tells whether the slot must then be
    // refused. A version given as text or as a fraction is ignored, one too big for an int still
    // counts as newer, and a later FORMAT record can make the save newer after an earlier one did
    // not.
    struct Case {
        std::string tail;
        bool newer;
    };
    const Case cases[] = {
        {"]", false},  // version 0: every save written before the record
        {R"(,{"DATA_ID":"FORMAT","VERSION":)" + ours + "}]", false},
        {R"(,{"DATA_ID":"FORMAT","VERSION":"9"}])", false},  // says nothing
        {R"(,{"DATA_ID":"FORMAT","VERSION":2.5}])", false},
        {R"(,{"DATA_ID":"FORMAT","VERSION":)" + next + R"(},{"DATA_ID":"CHRONICLE","X":1}])", true},
        {R"(,{"DATA_ID":"FORMAT","VERSION":0},{"DATA_ID":"FORMAT","VERSION":)" + next + "}]", true},
        {R"(,{"DATA_ID":"FORMAT","VERSION":1e300}])", true},
    };
    for (const Case& c : cases) {
        const std::string text = head + c.tail;
        writeData("save.json", text);
        GameState::getInstance()->CreateGame();
        EXPECT_EQ(c.newer ? GameData::SLOT_NEWER : GameData::SLOT_SAVED, GameData::GetSlotState()) << text;
        EXPECT_EQ(!c.newer, GameData::IsLoadAble()) << text;
        std::string summary;
        // The summary is shown for a newer save too, although it can not be loaded.
        EXPECT_TRUE(GameData::LoadInfo(summary)) << text;
        EXPECT_EQ("B(3)", summary) << text;
        game()->Load();
        // front() is evaluated just for the saves that load; for a newer one the family stays
        // empty and must not be touched.
        EXPECT_EQ(c.newer ? nullptr : game()->GetFamily().front(), game()->GetMe()) << text;
        // Neither kind may be written here: the newer save was not loaded, and the older one was
        // loaded without a change.
        game()->Save();
        EXPECT_EQ(text, readFile(dataPath("save.json"))) << text;
        EXPECT_EQ(c.newer, GameData::IsNewerFile(dataPath("save.json"))) << text;
    }
    // A newer save missing its file is still that version's, not ours to load.
    std::filesystem::rename(dataPath("save.json"), dataPath("save.json.prev"));
    // The loop's last case was a newer save, and that file is now the previous copy. With the
    // slot's own file unreadable, the answer comes from the copy and must still be newer. Keep a
    // newer case last in the list.
    writeData("save.json", "torn");
    EXPECT_EQ(GameData::SLOT_NEWER, GameData::GetSlotState());
}

TEST_F(SaveFileTest, MissingSlot) {
    EXPECT_FALSE(GameData::IsLoadAble());
    std::string summary;
    EXPECT_FALSE(GameData::LoadInfo(summary));
    EXPECT_EQ("", summary);
    game()->Load();
    EXPECT_TRUE(game()->GetFamily().empty());
    EXPECT_EQ(nullptr, game()->GetMe());
}

// Gives a valid list nested to the given depth: 2 gives "[[]]".
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(SaveFileTest, UnusableSlotFilesAreNotOffered) {
    buildRichGame(game());
    // Saved just once, so there is no previous copy. With a second save the game would fall back
    // on that copy, and the broken files below would load after all.
    game()->ForceSave();
    const std::string good = readFile(dataPath("save.json"));
    struct Case {
        const char* what;
        std::string text;
    };
    // Several of these are well-formed JSON, so parsing alone does not rule them out. The last two
    // even hold a family record and must be refused for their depth and for their size, 5 << 20 =
    // 5242880 spaces. The cut before the head ends inside the head's record, ahead of its DATA_ID.
    // The junk is given its length because it contains zero bytes.
    const Case cases[] = {
        {"empty file", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"cut before the head", good.substr(0, good.find("\"FAMILY\"") - 20)},
        {"object, not a list", R"({"DATA_ID":"FAMILY","AGE":3})"},
        {"no head", R"([{"DATA_ID":"PLAYER","GOLD":5},{"DATA_ID":"GIRL_FRIEND"}])"},
        {"foreign list", R"([1,2,"three",null,{"name":"x"}])"},
        {"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
        {"deep nesting", nested(100000)},
        {"deep nesting in a record", "[{\"DATA_ID\":\"FAMILY\",\"X\":" + nested(5000) + "}]"},
        {"too large", "[" + std::string(5 << 20, ' ') + "{\"DATA_ID\":\"FAMILY\"}]"},
    };
    for (const Case& c : cases) {
        writeData("save.json", c.text);
        EXPECT_FALSE(GameData::IsLoadAble()) << c.what;
        std::string summary;
        EXPECT_FALSE(GameData::LoadInfo(summary)) << c.what;
        EXPECT_EQ("", summary) << c.what;
        // A fresh game each time, so a missing head is the result of this load and not of an
        // earlier one.
        GameState::getInstance()->CreateGame();
        game()->Load();  // never crashes; the slot screen would not have offered it
        EXPECT_EQ(nullptr, game()->GetMe()) << c.what;
    }
}

// Puts wrong types, huge numbers and unknown kinds into one file. Levels and counts are moved to
// the nearest allowed value, values of the wrong type read as zero, empty or false, and records of
// an unknown kind are dropped.
TEST_F(SaveFileTest, HostileValuesStayInRange) {
    writeData("save.json",
              R"(["junk", 7, {"DATA_ID":7}, {"DATA_ID":"PLAYER","HOME_LV":99,"CAR_LV":-5,"GOLD":1e30,)"
              R"("SPERM_POWER":11,"SPERM_SPEED":-4,"SPERM_SHIELD":1e12,"CLEAR":2000000000,)"
              R"("AP":-1e30,"TUTORIAL":{"a":true},"ACHIEVEMENT":"many","ART_COUNT":"lots","YEARS":[1]},)"
              R"({"DATA_ID":"FAMILY","TYPE":99,"FIRST_NAME":"of no kind"},)"
              R"({"DATA_ID":"FAMILY","AGE":"old","LAST_NAME":5,"FIRST_NAME":["x"],"TYPE":7,"FACE":-7,)"
              R"("HOBBY":12,"ADVANTAGE":1e300,"HABIT":-1e300,"DIFFICULT":10000000000,"DREAM":{},"JOB":3,)"
              R"("ATTR1":-5,"ATTR2":4294967296,"LIFE":true,"SEX":"yes","TOGETHER":1,"PREGNANCY":2147483647,)"
              R"("INCOME":2147483647,"EXPENDITURE":-2147483648,"AGE_JOB":2147483647},)"
              R"({"DATA_ID":"GIRL_FRIEND","TYPE":-3,"FIRST_NAME":"of no kind"},)"
              R"({"DATA_ID":"GIRL_FRIEND","TYPE":"1"},)"
              R"({"DATA_ID":"GIRL_FRIEND","FACE":4,"HOBBY":-9,"DIFFICULT":-2,"PREGNANCY":-4,"MARRIED":0},)"
              R"({"DATA_ID":"ANCESTOR","ACHIEVEMENT":[true,"x",1,2,true,true,true,true,true,true,true],)"
              R"("GENERATION":"first","GOLD":-1e99,"CLEAR":-8},)"
              R"({"DATA_ID":"ANCESTOR","GENERATION":-4,"WIFE":-1,"SON":-2e10,"DAUGHTER":-3},)"
              R"({"DATA_ID":"ITEM","ID":["ITEM_SANSAM"]},{"DATA_ID":"EMPLOYEE","ID":{"x":1}}])");
    ASSERT_TRUE(GameData::IsLoadAble());  // it has a head, odd as he is
    std::string summary;
    EXPECT_TRUE(GameData::LoadInfo(summary));
    // The first family record has type 99 and is passed over, so its name does not appear. The
    // second is the head; his names and age are of the wrong type, which leaves just "(0)".
    EXPECT_EQ("(0)", summary);
    game()->Load();
    EXPECT_EQ(7, game()->GetHomeLevel());
    EXPECT_EQ(0, game()->GetCarLevel());
    EXPECT_EQ(6, game()->GetSpermPower());  // 11 would divide by zero in the minigame
    EXPECT_EQ(0, game()->GetSpermSpeed());
    EXPECT_EQ(6, game()->GetSpermShield());
    EXPECT_EQ(5, game()->GetClear());  // the status bar draws one mark per presidency
    EXPECT_EQ(2000000000, game()->GetPlayerGold());
    EXPECT_EQ(-GameData::kSaveCountMax, game()->GetPlayerAP());
    EXPECT_EQ(0, game()->GetArtCount());
    EXPECT_EQ(0, game()->GetYears());
    EXPECT_FALSE(game()->IsTutorialOK(0));
    EXPECT_EQ(0, game()->GetArchievement(0));

    Human* head = game()->GetMe();
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(Human::TYPE_SLAVE, head->GetType());
    EXPECT_EQ(0, head->GetAge());
    EXPECT_EQ("", head->GetLastName());
    EXPECT_EQ("", head->GetFirstName());
    EXPECT_EQ(0, head->GetFace());
    EXPECT_EQ(Human::HOBBY_NONE, head->GetHobby());  // a number that names no hobby
    // Unlike the hobby, which falls back to none, the advantage is held at the end of its range:
    // 1e300 becomes 6.
    EXPECT_EQ(6, head->GetAdvantage());
    EXPECT_EQ(0, head->GetHabit());
    EXPECT_EQ(7, head->GetDifficult());
    EXPECT_EQ(1000, head->GetPregnancy());  // each one queues a birth at the year end
    EXPECT_STREQ("JOB_NONE", head->GetJob()->GetID());
    EXPECT_STREQ("JOB_NONE", head->GetDream()->GetID());
    EXPECT_EQ(0, head->GetAttr(0));
    // 4294967296 is two to the power of 32, which would turn into 0 if it were cut to 32 bits. It
    // has to be limited before it is narrowed.
    EXPECT_EQ(GameData::kGoldMax, head->GetAttr(1));
    EXPECT_EQ(1, head->GetLife());
    EXPECT_FALSE(head->GetSex());
    EXPECT_TRUE(head->IsTogether());  // 1 is a flag
    EXPECT_EQ(GameData::kGoldMax, head->GetIncomeData());
    EXPECT_EQ(-GameData::kGoldMax, head->GetExpenditureData());
    EXPECT_NE("Error", head->GetHabitName());

    // Records whose kind is unknown are left out, not turned into another kind.
    ASSERT_EQ(1u, game()->GetFamily().size());
    // Of three records, those with type -3 and with the text "1" are dropped. The one without any
    // type stays.
    ASSERT_EQ(1u, game()->GetGirlfriend().size());
    Human* girl = game()->GetGirlfriend().at(0);
    EXPECT_EQ(Human::TYPE_HEAD, girl->GetType());  // a missing TYPE reads 0
    EXPECT_FALSE(girl->IsMarried());
    EXPECT_EQ(3, girl->GetFace());
    EXPECT_EQ(-1, girl->GetHobby());
    EXPECT_EQ(0, girl->GetDifficult());
    EXPECT_EQ(0, girl->GetPregnancy());

    // The list has eleven entries for nine achievements; the extra two are ignored. Using at()
    // makes a missing ancestor throw instead of reading past the end.
    Ancestor* old = game()->GetAncestor().at(0);
    EXPECT_TRUE(old->GetAchievement(0));
    EXPECT_FALSE(old->GetAchievement(1));
    EXPECT_TRUE(old->GetAchievement(2));  // 1 is a flag, as some writers put it
    EXPECT_FALSE(old->GetAchievement(3));  // 2 is not
    EXPECT_TRUE(old->GetAchievement(8));
    EXPECT_EQ(0, old->GetGeneration());
    EXPECT_EQ(-GameData::kGoldMax, old->GetGold());
    EXPECT_EQ(0, old->GetClear());
    Ancestor* counted = game()->GetAncestor().at(1);
    EXPECT_EQ(0, counted->GetGeneration());
    EXPECT_EQ(0, counted->GetWife());
    EXPECT_EQ(0, counted->GetSon());
    EXPECT_EQ(0, counted->GetDaughter());
    EXPECT_TRUE(game()->GetMyItem().empty());
    EXPECT_TRUE(game()->GetMyEmployee().empty());

    // The odd game can be played on and written again.
    head->GetIncome();
    game()->GetHappy();
    game()->GetTotalIncome();
    game()->RecoverPlayerAP();
    for (int i = 0; i < 3; ++i) head->BeOld();  // no overflow under UBSan
    // Writes the corrected values and reads them back, so a level of 99 that was loaded as 7 must
    // still be 7 afterwards.
    game()->ForceSave();
    GameState::getInstance()->CreateGame();
    game()->Load();
    EXPECT_EQ(7, game()->GetHomeLevel());
}

}  // namespace
}  // namespace modeltest
