// Hostile save files: cut short, wrong types, extreme numbers, bad names,
// huge, binary, headless, enormous families. Each one loads, is refused, or
// falls back to the previous copy; none crashes, none overflows in a year of
// play afterwards, and the file on disk is left exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "model/Ancestor.h"
#include "tests/model/ModelFixture.h"

namespace modeltest {
namespace {

enum class Outcome { Loads, Refused, FallsBack };

class HostileSaveTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::setLogEcho(false);
        // A real game with someone in every list the file keeps.
        Human* head = NewGameWithHead();
        head->SetJob(std::string("JOB_DOCTOR"));
        Human* wife = AddMember(Human::TYPE_WIFE, 30);
        wife->SetPregnaancy(2);
        game()->BornChild(wife)->SetType(Human::TYPE_SON);
        AddMember(Human::TYPE_MAID, 40);
        game()->AddGirlfriend(new Human(Human::TYPE_WIFE));
        auto* old = new Ancestor(0, 5000, 1, 2, 3, 4);
        old->Copy(head);
        game()->AddAncestor(old);
        game()->ForceSave();
        real_ = readFile(dataPath("save.json"));
        std::filesystem::remove(dataPath("save.json"));
        std::filesystem::remove(dataPath("save.json.prev"));
    }
    void TearDown() override {
        engine::setLogEcho(true);
        GameFixture::TearDown();
    }

    Json::Value realDocument() const {
        Json::Value document;
        Json::Reader().parse(real_, document);
        return document;
    }

    // Writes the file, reads the slot as the slot screen and a load do, plays
    // a year's arithmetic on what loaded, and checks that nothing on disk moved.
    void expect(Outcome outcome, const std::string& what, const std::string& bytes,
                bool withPrevious = false) {
        SCOPED_TRACE(what);
        writeData("save.json", bytes);
        if (withPrevious) writeData("save.json.prev", real_);
        const GameData::SlotState state = GameData::GetSlotState();
        std::string summary;
        const bool listed = GameData::LoadInfo(summary);
        GameState::getInstance()->CreateGame();
        game()->Load();
        switch (outcome) {
            case Outcome::Loads:
                EXPECT_EQ(GameData::SLOT_SAVED, state);
                break;
            case Outcome::Refused:
                EXPECT_EQ(GameData::SLOT_DAMAGED, state);
                EXPECT_EQ(nullptr, game()->GetMe());
                break;
            case Outcome::FallsBack:
                EXPECT_EQ(GameData::SLOT_PREVIOUS, state);
                EXPECT_EQ("FamilyHead(26)", summary);
                break;
        }
        EXPECT_EQ(outcome != Outcome::Refused, listed);
        EXPECT_TRUE(engine::utf8::isValid(summary)) << summary;
        if (game()->GetMe()) playAYear();
        EXPECT_EQ(bytes, readFile(dataPath("save.json")));
        EXPECT_EQ(withPrevious, std::filesystem::exists(dataPath("save.json.prev")));
        std::filesystem::remove(dataPath("save.json.prev"));
    }

    // What a year end does to the numbers, without the screens.
    void playAYear() {
        GameData* g = game();
        for (Human* h : g->GetFamily()) {
            h->BeOld();
            h->GetPureIncome();
            EXPECT_TRUE(engine::utf8::isValid(h->GetName()));
        }
        for (Human* h : g->GetGirlfriend()) h->BeOld();
        g->AddPlayerGold(g->GetTotalIncome());
        g->GetHappy();
        g->RecoverPlayerHealth();
        g->RecoverPlayerAP();
        g->IncreaseYears();
        g->AddFan(1);
        EXPECT_LE(g->GetPlayerGold(), GameData::kGoldMax);
        EXPECT_GE(g->GetPlayerHealth(), 0);
    }

    static std::string write(const Json::Value& document) { return Json::FastWriter().write(document); }

    std::string real_;
};

TEST_F(HostileSaveTest, CutShortAtEveryTenthRefusedOrFallsBack) {
    for (int tenth = 0; tenth < 10; ++tenth) {
        const std::string cut = real_.substr(0, real_.size() * tenth / 10);
        const std::string what = "cut at " + std::to_string(tenth * 10) + "%";
        expect(Outcome::Refused, what, cut);
        expect(Outcome::FallsBack, what + ", previous copy there", cut, true);
    }
}

TEST_F(HostileSaveTest, EveryFieldWithTheWrongType) {
    const Json::Value document = realDocument();
    // (A null reads like a missing key, which the reading rules cover.)
    const Json::Value wrong[] = {Json::Value("x"), Json::Value(Json::objectValue), Json::Value(2.5)};
    // One record of each kind is enough: the readers are shared.
    std::vector<std::string> seen;
    for (Json::ArrayIndex r = 0; r < document.size(); ++r) {
        const std::string kind = document[r]["DATA_ID"].asString();
        if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
        seen.push_back(kind);
        for (const std::string& key : document[r].getMemberNames()) {
            if (key == "DATA_ID") continue;
            for (const Json::Value& value : wrong) {
                Json::Value changed = document;
                changed[r][key] = value;
                // A head whose TYPE names no kind is skipped; the next member leads.
                expect(Outcome::Loads, kind + "." + key + " = " + write(value), write(changed));
                EXPECT_NE(nullptr, game()->GetMe());
            }
        }
    }
    EXPECT_EQ(7u, seen.size());
}

TEST_F(HostileSaveTest, NumbersAtAndBeyondTheEnds) {
    const Json::Value document = realDocument();
    const Json::Value extremes[] = {Json::Value(2147483647),
                                    Json::Value(-2147483647 - 1),
                                    Json::Value(Json::Int64(9223372036854775807LL)),
                                    Json::Value(Json::UInt64(18446744073709551615ULL)),
                                    Json::Value(1e300),
                                    Json::Value(-1e300)};
    for (const Json::Value& extreme : extremes) {
        Json::Value changed = document;
        // (A huge format version is a newer version's save: SaveFileTest.)
        for (Json::Value& record : changed)
            for (const std::string& key : record.getMemberNames())
                if (record[key].isNumeric() && key != "TYPE" && key != "VERSION") record[key] = extreme;
        expect(Outcome::Loads, "every number " + write(extreme), write(changed));
        ASSERT_NE(nullptr, game()->GetMe());
        // AGE 2147483647 used to overflow at the next birthday.
        EXPECT_LE(game()->GetMe()->GetAge(), Human::AGE_MAX + 1);
        for (int year = 0; year < 3; ++year) playAYear();
    }
}

TEST_F(HostileSaveTest, NamesThatAreNotTextOrTooLong) {
    const Json::Value document = realDocument();
    struct Case {
        const char* what;
        std::string name;
        std::size_t maxBytes;
    };
    const Case cases[] = {
        {"invalid bytes", "\xff\xfe\x80 Kim", 64},
        {"overlong and surrogate forms", "\xc0\xaf\xed\xa0\x80", 64},
        {"cut in the middle of a character", std::string("\xea\xb9\x80", 2), 64},
        {"10,000 characters", std::string(10000, 'a'), 64},
        {"10,000 Hangul",
         [] {
             std::string s;
             for (int i = 0; i < 10000; ++i) s += "\xea\xb9\x80";
             return s;
         }(),
         64},
        {"a NUL inside", std::string("Ki\0m", 4), 64},
    };
    for (const Case& c : cases) {
        Json::Value changed = document;
        for (Json::Value& record : changed)
            if (record.isMember("FIRST_NAME")) record["FIRST_NAME"] = c.name;
        expect(Outcome::Loads, c.what, write(changed));
        Human* head = game()->GetMe();
        ASSERT_NE(nullptr, head);
        EXPECT_TRUE(engine::utf8::isValid(head->GetFirstName()));
        EXPECT_LE(head->GetFirstName().size(), c.maxBytes);
    }
}

TEST_F(HostileSaveTest, FilesThatAreNoSaveAtAll) {
    std::string binary;
    for (int i = 0; i < 65536; ++i) binary.push_back(static_cast<char>((i * 7919 + 13) & 0xff));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"binary", binary},
        {"5 MB of a real save's text",
         std::string(real_.begin(), real_.end() - 2) + "," + std::string(5u << 20, ' ') + "]"},
        {"no head", R"([{"DATA_ID":"PLAYER","GOLD":5},{"DATA_ID":"GIRL_FRIEND","FIRST_NAME":"x"}])"},
        {"only heads of no kind", R"([{"DATA_ID":"FAMILY","TYPE":8},{"DATA_ID":"FAMILY","TYPE":-1}])"},
        {"deep nesting", "[" + std::string(300, '[') + std::string(301, ']')},
        {"an object", R"({"DATA_ID":"FAMILY"})"},
        {"UTF-8 byte order mark and junk", "\xef\xbb\xbf[{\"DATA_ID\":\"FAM"},
    };
    for (const auto& c : cases) {
        expect(Outcome::Refused, c.what, c.bytes);
        expect(Outcome::FallsBack, std::string(c.what) + ", previous copy there", c.bytes, true);
    }
}

// A family far beyond what a slot can hold (the reader takes files up to
// kMaxJsonFileBytes) is refused quickly, and a game that large is never
// written as a file that would then be refused.
TEST_F(HostileSaveTest, TenThousandFamilyMembers) {
    Json::Value document = realDocument();
    Json::Value member;
    for (const Json::Value& record : document)
        if (record["DATA_ID"] == "FAMILY" && record["TYPE"] == Human::TYPE_SON) member = record;
    ASSERT_FALSE(member.isNull());
    for (int i = 0; i < 10000; ++i) document.append(member);
    const std::string big = write(document);
    ASSERT_GT(big.size(), kMaxJsonFileBytes);
    expect(Outcome::Refused, "10,000 sons", big);
    expect(Outcome::FallsBack, "10,000 sons, previous copy there", big, true);

    // Within the limit the same family loads whole.
    while (write(document).size() > kMaxJsonFileBytes) document.resize(document.size() - 100);
    const auto started = std::chrono::steady_clock::now();
    expect(Outcome::Loads, "as many sons as fit", write(document));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
    std::size_t members = 0;
    for (const Json::Value& record : document) members += record["DATA_ID"] == "FAMILY";
    EXPECT_EQ(members, game()->GetFamily().size());

    writeData("save.json", real_);
    for (int i = 0; i < 10000; ++i) game()->AddFamily(new Human(Human::TYPE_SLAVE));
    game()->ForceSave();
    EXPECT_TRUE(game()->IsSaveFailed());
    EXPECT_EQ(real_, readFile(dataPath("save.json")));
}

}  // namespace
}  // namespace modeltest
