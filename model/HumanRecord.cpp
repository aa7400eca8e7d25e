// A person's record in the save file.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/GameState.h"
#include "engine/base/Utf8.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Job.h"
#include "model/JsonFields.h"

namespace {

const int kFaceMax = 3;  // four pictures per sex
// Each pregnancy queues a birth at the year end. Conception rounds cost
// health, which items can raise without limit, so a busy year may bring far
// more than one game's three; the cap only keeps a damaged count from
// queueing millions of births.
const int kPregnancyMax = 1000;
// Far beyond any life a game can reach, and far enough from the int range
// that a year of ageing, pay rises and habits cannot overflow.
const int kAgeMax = Human::AGE_MAX;
const int kCountMax = 1000000;
const int kAmountMax = GameData::kGoldMax;
// Longer names cannot be typed; a file's longer name would only overflow
// every label it is shown in.
const std::size_t kNameMaxBytes = Human::kNameMaxBytes;

Job* resolveJob(GameData* game, std::string_view id) {
    return game ? game->FindJob(std::string(id), true) : Job::Fallback();
}

std::string_view jobId(const Job* job) {
    return (job ? job : Job::Fallback())->GetID();
}

// Valid UTF-8 (bad bytes become U+FFFD) of at most kNameMaxBytes, cut
// between characters.
std::string cutText(std::string_view chars8) {
    std::string text(chars8);
    // The common case, a name the game wrote itself, is kept as it is.
    if (text.size() <= kNameMaxBytes && engine::utf8::isValid(text)) return text;
    std::u32string chars = engine::utf8::decode(text);
    std::string name;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        std::string one = engine::utf8::encode(chars, i, i + 1);
        if (name.size() + one.size() > kNameMaxBytes) break;
        name += one;
    }
    return name;
}

std::string cutName(const Json::Value& record, const char* key) {
    return cutText(fields::TextOf(record, key));
}

}  // namespace

std::string Human::RecordName(const Json::Value& record, const char* key) {
    return cutName(record, key);
}

std::string Human::CutName(std::string_view text) {
    return cutText(text);
}

namespace {

// A missing TYPE reads 0 like every missing number; a present one must name a kind.
bool isKnownType(const Json::Value& type) {
    if (type.isNull()) return true;
    const bool integer = type.type() == Json::intValue || type.type() == Json::uintValue;
    const int kind = fields::AsInt(type);
    return integer && kind >= Human::TYPE_HEAD && kind <= Human::TYPE_SLAVE;
}

}  // namespace

bool Human::IsKnownRecord(const Json::Value& record) {
    return isKnownType(fields::Member(record, "TYPE"));
}

Human::Human(const Json::Value& record) : Human(Record(record), GameState::getGame()) {}

Human::Human(const Json::Value& record, GameData* game) : Human(Record(record), game) {}

Human::Human(const Record& record, GameData* game) {
    ReadRecord(record, game);
}

// A person's record: every member once, with how it is read back. Values that
// pick a picture, a text or a table row stay inside their tables even when the
// file was damaged or written elsewhere; numbers are bounded so a year's
// arithmetic cannot overflow. A kind that cannot be known is refused by
// IsKnownRecord before a record is read.
std::vector<records::Field<Human>> Human::RecordFields() {
    using F = records::Field<Human>;
    using V = const Json::Value&;
    using fields::AsBool;
    using fields::AsIntIn;
    using fields::AsText;
    // clang-format off
    return {
        F::Text("LAST_NAME", [](const Human& h) -> std::string_view { return h.lastName_; },
                [](Human& h, V v, GameData*) { h.lastName_ = cutText(AsText(v)); }),
        F::Text("FIRST_NAME", [](const Human& h) -> std::string_view { return h.firstName_; },
                [](Human& h, V v, GameData*) { h.firstName_ = cutText(AsText(v)); }),
        F::Int("TYPE", [](const Human& h) { return static_cast<int>(h.type_); },
               [](Human& h, V v, GameData*) { h.type_ = static_cast<TYPE>(AsIntIn(v, TYPE_HEAD, TYPE_SLAVE)); }),
        F::Int("LIFE", [](const Human& h) { return h.life_; },
               [](Human& h, V v, GameData*) { h.life_ = AsIntIn(v, 0, kAmountMax); }),
        F::Flag("SEX", [](const Human& h) { return int{h.sex_}; },
                [](Human& h, V v, GameData*) { h.sex_ = AsBool(v); }),
        F::Int("AGE", [](const Human& h) { return h.age_; },
               [](Human& h, V v, GameData*) { h.age_ = AsIntIn(v, 0, kAgeMax); }),
        F::Int("INCOME", [](const Human& h) { return h.income_; },
               [](Human& h, V v, GameData*) { h.income_ = AsIntIn(v, -kAmountMax, kAmountMax); }),
        F::Int("EXPENDITURE", [](const Human& h) { return h.expenditure_; },
               [](Human& h, V v, GameData*) { h.expenditure_ = AsIntIn(v, -kAmountMax, kAmountMax); }),
        F::Int("MARRY_CONDITION", [](const Human& h) { return h.marryCondition_; },
               [](Human& h, V v, GameData*) { h.marryCondition_ = AsIntIn(v, -kCountMax, kCountMax); }),
        F::Int("FACE", [](const Human& h) { return h.face_; },
               [](Human& h, V v, GameData*) { h.face_ = AsIntIn(v, 0, kFaceMax); }),
        F::Int("DIFFICULT", [](const Human& h) { return h.difficult_; },
               [](Human& h, V v, GameData*) { h.difficult_ = AsIntIn(v, 0, DIFFICULT_MAX); }),
        F::Int("PREGNANCY", [](const Human& h) { return h.pregnancy_; },
               [](Human& h, V v, GameData*) { h.pregnancy_ = AsIntIn(v, 0, kPregnancyMax); }),
        F::Int("TWIN_LEVEL", [](const Human& h) { return h.twinLevel_; },
               [](Human& h, V v, GameData*) { h.twinLevel_ = AsIntIn(v, 0, kCountMax); }),
        F::Int("PROPOSE_COUNT", [](const Human& h) { return h.proposeCount_; },
               [](Human& h, V v, GameData*) { h.proposeCount_ = AsIntIn(v, 0, kCountMax); }),
        // No hobby is a real value; a number that names none reads as that.
        F::Int("HOBBY", [](const Human& h) { return h.hobby_; },
               [](Human& h, V v, GameData*) {
                   h.hobby_ = fields::AsInt(v);
                   if (h.hobby_ < HOBBY_NONE || h.hobby_ > HOBBY_MAX) h.hobby_ = HOBBY_NONE;
               }),
        // Everybody has one advantage and one habit; there is no "none" to fall back to.
        F::Int("ADVANTAGE", [](const Human& h) { return h.advantage_; },
               [](Human& h, V v, GameData*) { h.advantage_ = AsIntIn(v, 0, ADVANTAGE_MAX); }),
        F::Int("HABIT", [](const Human& h) { return h.habit_; },
               [](Human& h, V v, GameData*) { h.habit_ = AsIntIn(v, 0, HABIT_MAX); }),
        F::Int("ATTR1", [](const Human& h) { return h.attr_[ATTR_POW]; },
               [](Human& h, V v, GameData*) { h.attr_[ATTR_POW] = AsIntIn(v, 0, kAmountMax); }),
        F::Int("ATTR2", [](const Human& h) { return h.attr_[ATTR_INT]; },
               [](Human& h, V v, GameData*) { h.attr_[ATTR_INT] = AsIntIn(v, 0, kAmountMax); }),
        F::Int("ATTR3", [](const Human& h) { return h.attr_[ATTR_CON]; },
               [](Human& h, V v, GameData*) { h.attr_[ATTR_CON] = AsIntIn(v, 0, kAmountMax); }),
        F::Int("ATTR4", [](const Human& h) { return h.attr_[ATTR_DEX]; },
               [](Human& h, V v, GameData*) { h.attr_[ATTR_DEX] = AsIntIn(v, 0, kAmountMax); }),
        F::Flag("TOGETHER", [](const Human& h) { return int{h.together_}; },
                [](Human& h, V v, GameData*) { h.together_ = AsBool(v); }),
        F::Flag("PASS", [](const Human& h) { return int{h.passed_}; },
                [](Human& h, V v, GameData*) { h.passed_ = AsBool(v); }),
        F::Flag("MARRIED", [](const Human& h) { return int{h.married_}; },
                [](Human& h, V v, GameData*) { h.married_ = AsBool(v); }),
        // Jobs are saved by their ID and found again in the game's catalogue.
        F::Text("DREAM", [](const Human& h) -> std::string_view { return jobId(h.dream_); },
                [](Human& h, V v, GameData* game) { h.dream_ = resolveJob(game, AsText(v)); }),
        F::Text("JOB", [](const Human& h) -> std::string_view { return jobId(h.job_); },
                [](Human& h, V v, GameData* game) { h.job_ = resolveJob(game, AsText(v)); }),
        F::Int("AGE_UNIVERSITY", [](const Human& h) { return h.ageUniversity_; },
               [](Human& h, V v, GameData*) { h.ageUniversity_ = AsIntIn(v, -1, kAgeMax); }),
        F::Int("AGE_JOB", [](const Human& h) { return h.ageJob_; },
               [](Human& h, V v, GameData*) { h.ageJob_ = AsIntIn(v, -1, kAgeMax); }),
    };
    // clang-format on
}

const records::Table<Human>& Human::RecordTable() {
    // Never freed: a save made while the program ends still finds it.
    static const records::Table<Human>* const table = [] {
        auto* made = new records::Table<Human>(RecordFields());
        // Human::Record keeps one value per member, DATA_ID among them.
        if (made->Members() != Record::kMembers) std::abort();
        return made;
    }();
    return *table;
}

void Human::WriteRecord(Json::Value& record) const {
    RecordTable().Write(record, *this, nullptr);
}

Json::Value Human::ToJsonData() {
    Json::Value record(Json::objectValue);
    WriteRecord(record);
    ClearChanged();
    return record;
}

namespace {

std::size_t memberOf(std::string_view key) {
    return Human::RecordTable().IndexOf(key);
}

}  // namespace

Human::Record::Record(const Json::Value& record) : record_(record) {
    RecordTable().Collect(record, members_);
}

std::string_view Human::Record::DataId() const {
    static const std::size_t at = memberOf("DATA_ID");
    return fields::AsText(*members_[at]);
}

bool Human::Record::IsKnown() const {
    static const std::size_t at = memberOf("TYPE");
    return isKnownType(*members_[at]);
}

void Human::ReadRecord(const Record& record, GameData* game) {
    RecordTable().Read(*this, record.members_, game);
    dataChanged_ = false;
}
