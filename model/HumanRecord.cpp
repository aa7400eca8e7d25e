// A person's record in the save file.
#include "app/GameState.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Job.h"
#include "model/JsonFields.h"

namespace {

const int kFaceMax = 3;  // four pictures per sex
// One conception game gives at most three; each pregnancy queues a birth at
// the year end, so a damaged count must not queue millions of them.
const int kPregnancyMax = 9;

Job* resolveJob(GameData* game, const std::string& id) {
    return game ? game->FindJob(id, true) : Job::Fallback();
}

}  // namespace

Human::Human(const Json::Value& record) {
    ReadRecord(record, GameState::getGame());
}

Human::Human(const Json::Value& record, GameData* game) {
    ReadRecord(record, game);
}

Json::Value Human::ToJsonData() {
    Json::Value record(Json::objectValue);
    record["LAST_NAME"] = lastName_;
    record["FIRST_NAME"] = firstName_;
    record["TYPE"] = static_cast<int>(type_);
    record["LIFE"] = life_;
    record["SEX"] = sex_;
    record["AGE"] = age_;
    record["INCOME"] = income_;
    record["EXPENDITURE"] = expenditure_;
    record["MARRY_CONDITION"] = marryCondition_;
    record["FACE"] = face_;
    record["DIFFICULT"] = difficult_;
    record["PREGNANCY"] = pregnancy_;
    record["TWIN_LEVEL"] = twinLevel_;
    record["PROPOSE_COUNT"] = proposeCount_;
    record["HOBBY"] = hobby_;
    record["ADVANTAGE"] = advantage_;
    record["HABIT"] = habit_;
    record["ATTR1"] = attr_[ATTR_POW];
    record["ATTR2"] = attr_[ATTR_INT];
    record["ATTR3"] = attr_[ATTR_CON];
    record["ATTR4"] = attr_[ATTR_DEX];
    record["TOGETHER"] = together_;
    record["PASS"] = passed_;
    record["MARRIED"] = married_;
    record["DREAM"] = (dream_ ? dream_ : Job::Fallback())->GetID();
    record["JOB"] = (job_ ? job_ : Job::Fallback())->GetID();
    record["AGE_UNIVERSITY"] = ageUniversity_;
    record["AGE_JOB"] = ageJob_;
    ClearChanged();
    return record;
}

void Human::ReadRecord(const Json::Value& record, GameData* game) {
    using fields::Clamp;
    lastName_ = fields::Text(record, "LAST_NAME");
    firstName_ = fields::Text(record, "FIRST_NAME");
    // Values that pick a picture, a text or a table row stay inside their
    // tables even when the file was damaged or written elsewhere.
    type_ = static_cast<TYPE>(Clamp(fields::Int(record, "TYPE"), TYPE_HEAD, TYPE_SLAVE));
    life_ = fields::Int(record, "LIFE");
    sex_ = fields::Bool(record, "SEX");
    age_ = fields::Int(record, "AGE");
    income_ = fields::Int(record, "INCOME");
    expenditure_ = fields::Int(record, "EXPENDITURE");
    marryCondition_ = fields::Int(record, "MARRY_CONDITION");
    face_ = Clamp(fields::Int(record, "FACE"), 0, kFaceMax);
    difficult_ = Clamp(fields::Int(record, "DIFFICULT"), 0, DIFFICULT_MAX);
    pregnancy_ = Clamp(fields::Int(record, "PREGNANCY"), 0, kPregnancyMax);
    twinLevel_ = fields::Int(record, "TWIN_LEVEL");
    proposeCount_ = fields::Int(record, "PROPOSE_COUNT");
    hobby_ = Clamp(fields::Int(record, "HOBBY"), HOBBY_NONE, HOBBY_MAX);
    advantage_ = Clamp(fields::Int(record, "ADVANTAGE"), 0, ADVANTAGE_MAX);
    habit_ = Clamp(fields::Int(record, "HABIT"), 0, HABIT_MAX);
    static const char* const kAttrKeys[ATTR_COUNT] = {"ATTR1", "ATTR2", "ATTR3", "ATTR4"};
    for (int i = 0; i < ATTR_COUNT; ++i) {
        int v = fields::Int(record, kAttrKeys[i]);
        attr_[i] = v < 0 ? 0 : v;
    }
    together_ = fields::Bool(record, "TOGETHER");
    passed_ = fields::Bool(record, "PASS");
    married_ = fields::Bool(record, "MARRIED");
    dream_ = resolveJob(game, fields::Text(record, "DREAM"));
    job_ = resolveJob(game, fields::Text(record, "JOB"));
    ageUniversity_ = fields::Int(record, "AGE_UNIVERSITY");
    ageJob_ = fields::Int(record, "AGE_JOB");
    dataChanged_ = false;
}
