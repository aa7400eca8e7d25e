// A person's record in the save file.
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
const std::size_t kNameMaxBytes = 64;

Job* resolveJob(GameData* game, const std::string& id) {
    return game ? game->FindJob(id, true) : Job::Fallback();
}

// Valid UTF-8 (bad bytes become U+FFFD) of at most kNameMaxBytes, cut
// between characters.
std::string cutName(const Json::Value& record, const char* key) {
    std::u32string chars = engine::utf8::decode(fields::Text(record, key));
    std::string name;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        std::string one = engine::utf8::encode(chars, i, i + 1);
        if (name.size() + one.size() > kNameMaxBytes) break;
        name += one;
    }
    return name;
}

}  // namespace

std::string Human::RecordName(const Json::Value& record, const char* key) {
    return cutName(record, key);
}

bool Human::IsKnownRecord(const Json::Value& record) {
    const Json::Value& type = fields::Member(record, "TYPE");
    // A missing TYPE reads 0 like every missing number; a present one must name a kind.
    if (type.isNull()) return true;
    const bool integer = type.type() == Json::intValue || type.type() == Json::uintValue;
    const int kind = fields::AsInt(type);
    return integer && kind >= TYPE_HEAD && kind <= TYPE_SLAVE;
}

Human::Human(const Json::Value& record) {
    ReadRecord(record, GameState::getGame());
}

Human::Human(const Json::Value& record, GameData* game) {
    ReadRecord(record, game);
}

Json::Value Human::ToJsonData() {
    // Keys are literals: jsoncpp keeps a pointer instead of a copy of each.
    using Key = Json::StaticString;
    Json::Value record(Json::objectValue);
    record[Key("LAST_NAME")] = lastName_;
    record[Key("FIRST_NAME")] = firstName_;
    record[Key("TYPE")] = static_cast<int>(type_);
    record[Key("LIFE")] = life_;
    record[Key("SEX")] = sex_;
    record[Key("AGE")] = age_;
    record[Key("INCOME")] = income_;
    record[Key("EXPENDITURE")] = expenditure_;
    record[Key("MARRY_CONDITION")] = marryCondition_;
    record[Key("FACE")] = face_;
    record[Key("DIFFICULT")] = difficult_;
    record[Key("PREGNANCY")] = pregnancy_;
    record[Key("TWIN_LEVEL")] = twinLevel_;
    record[Key("PROPOSE_COUNT")] = proposeCount_;
    record[Key("HOBBY")] = hobby_;
    record[Key("ADVANTAGE")] = advantage_;
    record[Key("HABIT")] = habit_;
    record[Key("ATTR1")] = attr_[ATTR_POW];
    record[Key("ATTR2")] = attr_[ATTR_INT];
    record[Key("ATTR3")] = attr_[ATTR_CON];
    record[Key("ATTR4")] = attr_[ATTR_DEX];
    record[Key("TOGETHER")] = together_;
    record[Key("PASS")] = passed_;
    record[Key("MARRIED")] = married_;
    record[Key("DREAM")] = (dream_ ? dream_ : Job::Fallback())->GetID();
    record[Key("JOB")] = (job_ ? job_ : Job::Fallback())->GetID();
    record[Key("AGE_UNIVERSITY")] = ageUniversity_;
    record[Key("AGE_JOB")] = ageJob_;
    ClearChanged();
    return record;
}

void Human::ReadRecord(const Json::Value& record, GameData* game) {
    using fields::IntIn;
    lastName_ = cutName(record, "LAST_NAME");
    firstName_ = cutName(record, "FIRST_NAME");
    // Values that pick a picture, a text or a table row stay inside their
    // tables even when the file was damaged or written elsewhere. A kind that
    // cannot be known is refused by IsKnownRecord before it gets here.
    type_ = static_cast<TYPE>(IntIn(record, "TYPE", TYPE_HEAD, TYPE_SLAVE));
    life_ = IntIn(record, "LIFE", 0, kAmountMax);
    sex_ = fields::Bool(record, "SEX");
    age_ = IntIn(record, "AGE", 0, kAgeMax);
    income_ = IntIn(record, "INCOME", -kAmountMax, kAmountMax);
    expenditure_ = IntIn(record, "EXPENDITURE", -kAmountMax, kAmountMax);
    marryCondition_ = IntIn(record, "MARRY_CONDITION", -kCountMax, kCountMax);
    face_ = IntIn(record, "FACE", 0, kFaceMax);
    difficult_ = IntIn(record, "DIFFICULT", 0, DIFFICULT_MAX);
    pregnancy_ = IntIn(record, "PREGNANCY", 0, kPregnancyMax);
    twinLevel_ = IntIn(record, "TWIN_LEVEL", 0, kCountMax);
    proposeCount_ = IntIn(record, "PROPOSE_COUNT", 0, kCountMax);
    // No hobby is a real value; a number that names none reads as that.
    hobby_ = fields::Int(record, "HOBBY");
    if (hobby_ < HOBBY_NONE || hobby_ > HOBBY_MAX) hobby_ = HOBBY_NONE;
    // Everybody has one advantage and one habit; there is no "none" to fall back to.
    advantage_ = IntIn(record, "ADVANTAGE", 0, ADVANTAGE_MAX);
    habit_ = IntIn(record, "HABIT", 0, HABIT_MAX);
    static const char* const kAttrKeys[ATTR_COUNT] = {"ATTR1", "ATTR2", "ATTR3", "ATTR4"};
    for (int i = 0; i < ATTR_COUNT; ++i) attr_[i] = IntIn(record, kAttrKeys[i], 0, kAmountMax);
    together_ = fields::Bool(record, "TOGETHER");
    passed_ = fields::Bool(record, "PASS");
    married_ = fields::Bool(record, "MARRIED");
    dream_ = resolveJob(game, fields::Text(record, "DREAM"));
    job_ = resolveJob(game, fields::Text(record, "JOB"));
    ageUniversity_ = IntIn(record, "AGE_UNIVERSITY", -1, kAgeMax);
    ageJob_ = IntIn(record, "AGE_JOB", -1, kAgeMax);
    dataChanged_ = false;
}
