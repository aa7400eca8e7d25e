// A person's record in the save file.
#include <algorithm>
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

namespace {

// A value written over an existing member allocates nothing unless it is a
// text that differs, so a record kept between saves is refreshed cheaply.
void Put(Json::Value& record, const char* key, const std::string& text) {
    Json::Value& member = record[Json::StaticString(key)];
    const char* begin = nullptr;
    const char* end = nullptr;
    if (member.isString() && member.getString(&begin, &end) &&
        static_cast<std::size_t>(end - begin) == text.size() &&
        std::memcmp(begin, text.data(), text.size()) == 0)
        return;
    member = text;
}

template <class T>
void Put(Json::Value& record, const char* key, T value) {
    record[Json::StaticString(key)] = value;
}

}  // namespace

void Human::WriteRecord(Json::Value& record) const {
    Put(record, "LAST_NAME", lastName_);
    Put(record, "FIRST_NAME", firstName_);
    Put(record, "TYPE", static_cast<int>(type_));
    Put(record, "LIFE", life_);
    Put(record, "SEX", sex_);
    Put(record, "AGE", age_);
    Put(record, "INCOME", income_);
    Put(record, "EXPENDITURE", expenditure_);
    Put(record, "MARRY_CONDITION", marryCondition_);
    Put(record, "FACE", face_);
    Put(record, "DIFFICULT", difficult_);
    Put(record, "PREGNANCY", pregnancy_);
    Put(record, "TWIN_LEVEL", twinLevel_);
    Put(record, "PROPOSE_COUNT", proposeCount_);
    Put(record, "HOBBY", hobby_);
    Put(record, "ADVANTAGE", advantage_);
    Put(record, "HABIT", habit_);
    Put(record, "ATTR1", attr_[ATTR_POW]);
    Put(record, "ATTR2", attr_[ATTR_INT]);
    Put(record, "ATTR3", attr_[ATTR_CON]);
    Put(record, "ATTR4", attr_[ATTR_DEX]);
    Put(record, "TOGETHER", together_);
    Put(record, "PASS", passed_);
    Put(record, "MARRIED", married_);
    Put(record, "DREAM", std::string((dream_ ? dream_ : Job::Fallback())->GetID()));
    Put(record, "JOB", std::string((job_ ? job_ : Job::Fallback())->GetID()));
    Put(record, "AGE_UNIVERSITY", ageUniversity_);
    Put(record, "AGE_JOB", ageJob_);
}

Json::Value Human::ToJsonData() {
    Json::Value record(Json::objectValue);
    WriteRecord(record);
    ClearChanged();
    return record;
}

namespace {

// The keys of a person's record in jsoncpp's own order, matched against the
// record's members in one walk (fields::Collect).
enum Field {
    F_ADVANTAGE,
    F_AGE,
    F_AGE_JOB,
    F_AGE_UNIVERSITY,
    F_ATTR1,
    F_ATTR2,
    F_ATTR3,
    F_ATTR4,
    F_DATA_ID,
    F_DIFFICULT,
    F_DREAM,
    F_EXPENDITURE,
    F_FACE,
    F_FIRST_NAME,
    F_HABIT,
    F_HOBBY,
    F_INCOME,
    F_JOB,
    F_LAST_NAME,
    F_LIFE,
    F_MARRIED,
    F_MARRY_CONDITION,
    F_PASS,
    F_PREGNANCY,
    F_PROPOSE_COUNT,
    F_SEX,
    F_TOGETHER,
    F_TWIN_LEVEL,
    F_TYPE,
    F_COUNT
};

constexpr std::string_view kFieldKeys[F_COUNT] = {
    "ADVANTAGE",     "AGE",        "AGE_JOB",  "AGE_UNIVERSITY",  "ATTR1",  "ATTR2",
    "ATTR3",         "ATTR4",      "DATA_ID",  "DIFFICULT",       "DREAM",  "EXPENDITURE",
    "FACE",          "FIRST_NAME", "HABIT",    "HOBBY",           "INCOME", "JOB",
    "LAST_NAME",     "LIFE",       "MARRIED",  "MARRY_CONDITION", "PASS",   "PREGNANCY",
    "PROPOSE_COUNT", "SEX",        "TOGETHER", "TWIN_LEVEL",      "TYPE"};
static_assert(fields::InMemberOrder(kFieldKeys), "a person's keys must be in jsoncpp's member order");
static_assert(static_cast<int>(F_COUNT) == static_cast<int>(Human::Record::kMembers),
              "Human::Record holds one value per key");

}  // namespace

Human::Record::Record(const Json::Value& record) : record_(record) {
    fields::Collect(record, kFieldKeys, members_);
}

std::string_view Human::Record::DataId() const {
    return fields::AsText(*members_[F_DATA_ID]);
}

bool Human::Record::IsKnown() const {
    return isKnownType(*members_[F_TYPE]);
}

void Human::ReadRecord(const Record& record, GameData* game) {
    using fields::AsBool;
    using fields::AsIntIn;
    const Json::Value* const* f = record.members_;
    lastName_ = cutText(fields::AsText(*f[F_LAST_NAME]));
    firstName_ = cutText(fields::AsText(*f[F_FIRST_NAME]));
    // Values that pick a picture, a text or a table row stay inside their
    // tables even when the file was damaged or written elsewhere. A kind that
    // cannot be known is refused by IsKnownRecord before it gets here.
    type_ = static_cast<TYPE>(AsIntIn(*f[F_TYPE], TYPE_HEAD, TYPE_SLAVE));
    life_ = AsIntIn(*f[F_LIFE], 0, kAmountMax);
    sex_ = AsBool(*f[F_SEX]);
    age_ = AsIntIn(*f[F_AGE], 0, kAgeMax);
    income_ = AsIntIn(*f[F_INCOME], -kAmountMax, kAmountMax);
    expenditure_ = AsIntIn(*f[F_EXPENDITURE], -kAmountMax, kAmountMax);
    marryCondition_ = AsIntIn(*f[F_MARRY_CONDITION], -kCountMax, kCountMax);
    face_ = AsIntIn(*f[F_FACE], 0, kFaceMax);
    difficult_ = AsIntIn(*f[F_DIFFICULT], 0, DIFFICULT_MAX);
    pregnancy_ = AsIntIn(*f[F_PREGNANCY], 0, kPregnancyMax);
    twinLevel_ = AsIntIn(*f[F_TWIN_LEVEL], 0, kCountMax);
    proposeCount_ = AsIntIn(*f[F_PROPOSE_COUNT], 0, kCountMax);
    // No hobby is a real value; a number that names none reads as that.
    hobby_ = fields::AsInt(*f[F_HOBBY]);
    if (hobby_ < HOBBY_NONE || hobby_ > HOBBY_MAX) hobby_ = HOBBY_NONE;
    // Everybody has one advantage and one habit; there is no "none" to fall back to.
    advantage_ = AsIntIn(*f[F_ADVANTAGE], 0, ADVANTAGE_MAX);
    habit_ = AsIntIn(*f[F_HABIT], 0, HABIT_MAX);
    const Field attrs[ATTR_COUNT] = {F_ATTR1, F_ATTR2, F_ATTR3, F_ATTR4};
    for (int i = 0; i < ATTR_COUNT; ++i) attr_[i] = AsIntIn(*f[attrs[i]], 0, kAmountMax);
    together_ = AsBool(*f[F_TOGETHER]);
    passed_ = AsBool(*f[F_PASS]);
    married_ = AsBool(*f[F_MARRIED]);
    dream_ = resolveJob(game, fields::AsText(*f[F_DREAM]));
    job_ = resolveJob(game, fields::AsText(*f[F_JOB]));
    ageUniversity_ = AsIntIn(*f[F_AGE_UNIVERSITY], -1, kAgeMax);
    ageJob_ = AsIntIn(*f[F_AGE_JOB], -1, kAgeMax);
    dataChanged_ = false;
}
