// Every member of every kind of save record survives a save and a load on its
// own: changed alone, saved, loaded into a new game, and found changed. The
// members are listed here from the save format, not from the code's tables,
// so a member the reader, the writer or the kept-text snapshot forgets fails.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/Ancestor.h"
#include "tests/model/ModelFixture.h"

namespace modeltest {
namespace {

struct Member {
    const char* key;
    Json::Value before;
    Json::Value after;
};

Json::Value flags(unsigned count, int on = -1) {
    Json::Value list(Json::arrayValue);
    for (unsigned i = 0; i < count; ++i) list.append(static_cast<int>(i) == on);
    return list;
}

Json::Value numbers(unsigned count, int bumped = -1) {
    Json::Value list(Json::arrayValue);
    for (unsigned i = 0; i < count; ++i)
        list.append(static_cast<int>(i * 3) + (static_cast<int>(i) == bumped));
    return list;
}

// A woman's record (she may be a wife, a girlfriend or, by TYPE, a daughter).
const std::vector<Member>& personMembers() {
    static const std::vector<Member> members = {
        {"LAST_NAME", "이", "박"},
        {"FIRST_NAME", "서연", "하은"},
        {"TYPE", 1, 3},
        {"LIFE", 70, 55},
        {"SEX", false, true},
        {"AGE", 31, 44},
        {"INCOME", 100, 2500},
        {"EXPENDITURE", 50, 75},
        {"MARRY_CONDITION", 3000, 4000},
        {"FACE", 1, 2},
        {"DIFFICULT", 2, 5},
        {"PREGNANCY", 1, 3},
        {"TWIN_LEVEL", 2, 4},
        {"PROPOSE_COUNT", 1, 2},
        {"HOBBY", 0, 3},
        {"ADVANTAGE", 1, 4},
        {"HABIT", 2, 7},
        {"ATTR1", 10, 11},
        {"ATTR2", 20, 21},
        {"ATTR3", 30, 31},
        {"ATTR4", 40, 41},
        {"TOGETHER", true, false},
        {"PASS", false, true},
        {"MARRIED", false, true},
        {"DREAM", "JOB_NONE", "JOB_DOCTOR"},
        {"JOB", "JOB_NURSE", "JOB_DOCTOR"},
        {"AGE_UNIVERSITY", 20, 22},
        {"AGE_JOB", -1, 25},
    };
    return members;
}

const std::vector<Member>& ancestorMembers() {
    static const std::vector<Member> members = [] {
        std::vector<Member> all = personMembers();
        const std::vector<Member> totals = {
            {"GENERATION", 1, 2},
            {"GOLD", 5000, -7000},
            {"CLEAR", 1, 3},
            {"WIFE", 2, 3},
            {"SON", 1, 4},
            {"DAUGHTER", 0, 2},
            {"ACHIEVEMENT", flags(9), flags(9, 4)},
        };
        all.insert(all.end(), totals.begin(), totals.end());
        return all;
    }();
    return members;
}

const std::vector<Member>& playerMembers() {
    static const std::vector<Member> members = {
        {"GOLD", 5000, -200},
        {"AP", 10, 7},
        {"HEALTH", 100, 61},
        {"HOME_LV", 1, 2},
        {"CAR_LV", 0, 3},
        {"ART_COUNT", 2, 5},
        {"SPERM_POWER", 1, 2},
        {"SPERM_SPEED", 2, 3},
        {"SPERM_SHIELD", 3, 4},
        {"TUTORIAL", flags(10, 0), flags(10, 9)},
        {"ACHIEVEMENT", numbers(9), numbers(9, 5)},
        {"PROJECT_DONE", false, true},
        {"CLEAR", 0, 1},
        {"GENERATION", 1, 2},
        {"YEARS", 3, 4},
        {"FAN", 0, 9},
    };
    return members;
}

Json::Value record(const char* dataId, const std::vector<Member>& members, const char* changed = nullptr) {
    Json::Value out(Json::objectValue);
    out["DATA_ID"] = dataId;
    for (const Member& m : members)
        out[m.key] = changed && std::string(changed) == m.key ? m.after : m.before;
    return out;
}

Json::Value headRecord() {
    Json::Value head = record("FAMILY", personMembers());
    head["TYPE"] = 0;
    head["SEX"] = true;
    return head;
}

// The player, the head, one wife, one girlfriend and one ancestor; `changed`
// names one member of the record of kind `kind` that holds its other value.
Json::Value save(const std::string& kind = "", const char* changed = nullptr) {
    auto pick = [&](const char* k) { return kind == k ? changed : nullptr; };
    Json::Value list(Json::arrayValue);
    list.append(record("PLAYER", playerMembers(), pick("PLAYER")));
    list.append(headRecord());
    list.append(record("FAMILY", personMembers(), pick("FAMILY")));
    list.append(record("GIRL_FRIEND", personMembers(), pick("GIRL_FRIEND")));
    list.append(record("ANCESTOR", ancestorMembers(), pick("ANCESTOR")));
    return list;
}

std::string text(const Json::Value& document) {
    Json::FastWriter writer;
    return writer.write(document);
}

std::set<std::string> keysOf(const Json::Value& object) {
    const std::vector<std::string> names = object.getMemberNames();
    return std::set<std::string>(names.begin(), names.end());
}

class RecordEveryFieldTest : public GameFixture {
protected:
    // A new game read from the slot holding `saveText`.
    void LoadNewGame(const std::string& saveText) {
        writeData("save.json", saveText);
        StartGame(GameSetting::LANGUAGE_KOREAN);
        game()->Load();
    }

    // The record of `kind` the game would save now, with its DATA_ID.
    Json::Value Saved(const std::string& kind) {
        const Json::Value document = game()->BuildSaveDocument();
        Json::Value found;
        int seen = 0;
        for (const Json::Value& r : document) {
            if (r["DATA_ID"].asString() != kind) continue;
            // The family's second record is the wife; the head comes first.
            if (kind == "FAMILY" && seen++ == 0) continue;
            found = r;
            break;
        }
        return found;
    }
};

struct Kind {
    const char* dataId;
    const std::vector<Member>& (*members)();
};
const Kind kKinds[] = {
    {"PLAYER", playerMembers},
    {"FAMILY", personMembers},
    {"GIRL_FRIEND", personMembers},
    {"ANCESTOR", ancestorMembers},
};

// The lists above are every member the game writes, no more and no fewer.
TEST_F(RecordEveryFieldTest, EveryFieldIsListedHere) {
    LoadNewGame(text(save()));
    for (const Kind& kind : kKinds) {
        std::set<std::string> listed{"DATA_ID"};
        for (const Member& m : kind.members()) listed.insert(m.key);
        EXPECT_EQ(keysOf(Saved(kind.dataId)), listed) << kind.dataId;
        EXPECT_EQ(Saved(kind.dataId), record(kind.dataId, kind.members()))
            << kind.dataId << " read as written";
    }
}

// A person already saved once keeps the text of that save; a member changed
// alone must still reach the file (the kept text's snapshot sees it) and come
// back from it (the reader reads it).
TEST_F(RecordEveryFieldTest, EveryFieldOfAPersonChangedAloneIsSavedAndLoaded) {
    for (const char* kind : {"FAMILY", "GIRL_FRIEND"}) {
        for (const Member& m : personMembers()) {
            SCOPED_TRACE(std::string(kind) + " " + m.key);
            LoadNewGame(text(save()));
            game()->BuildSaveText();  // every person now keeps the text of this save
            Human* person =
                std::string(kind) == "FAMILY" ? game()->GetFamily()[1] : game()->GetGirlfriend()[0];
            Owned<Human> changed(new Human(record(kind, personMembers(), m.key), game()));
            person->Copy(changed.get());
            LoadNewGame(game()->BuildSaveText());
            EXPECT_EQ(Saved(kind)[m.key], m.after);
            EXPECT_EQ(Saved(kind), record(kind, personMembers(), m.key));
        }
    }
}

// Records written afresh at every save: a member read from the file is the
// member written to the next one.
TEST_F(RecordEveryFieldTest, EveryFieldOfThePlayerAndAnAncestorSurvivesALoadAndASave) {
    for (const Kind& kind : kKinds) {
        if (std::string(kind.dataId) != "PLAYER" && std::string(kind.dataId) != "ANCESTOR") continue;
        for (const Member& m : kind.members()) {
            SCOPED_TRACE(std::string(kind.dataId) + " " + m.key);
            LoadNewGame(text(save(kind.dataId, m.key)));
            LoadNewGame(game()->BuildSaveText());
            EXPECT_EQ(Saved(kind.dataId)[m.key], m.after);
            EXPECT_EQ(Saved(kind.dataId), record(kind.dataId, kind.members(), m.key));
        }
    }
}

}  // namespace
}  // namespace modeltest
