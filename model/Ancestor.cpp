/*
 * Builds the record of a former head from given totals or from JSON, and writes it back in two
 * ways: as a Json::Value tree and as text appended directly. Both writers put the same seven
 * members after those of Human. Every constructor that takes JSON ends in ReadTotals, so the
 * ranges are applied in one place. A new total therefore needs an enum entry, a key, a line in
 * ReadTotals and one in each writer.
 */
#include "model/Ancestor.h"

#include <iterator>

#include "model/GameData.h"
#include "model/JsonFields.h"

Ancestor::Ancestor(int generation, int gold, int clear, int wife, int son, int daughter)
    : Human(),
      generation_(generation),
      gold_(gold),
      clear_(clear),
      wife_(wife),
      son_(son),
      daughter_(daughter) {}

Ancestor::Ancestor(const Json::Value& record) : Human(record) {
    ReadTotals(record);
}

Ancestor::Ancestor(const Json::Value& record, GameData* game) : Ancestor(Record(record), game) {}

Ancestor::Ancestor(const Human::Record& record, GameData* game) : Human(record, game) {
    ReadTotals(record.Source());
}

namespace {

// An ancestor's own members, in jsoncpp's member order (fields::Collect).
enum Total { T_ACHIEVEMENT, T_CLEAR, T_DAUGHTER, T_GENERATION, T_GOLD, T_SON, T_WIFE, T_COUNT };
// Keys and enum values are paired by position: T_GOLD is 4 and must find "GOLD" at index 4. The
// assertion below checks the order of the keys, not their match with the enum.
constexpr std::string_view kTotalKeys[T_COUNT] = {"ACHIEVEMENT", "CLEAR", "DAUGHTER", "GENERATION",
                                                  "GOLD",        "SON",   "WIFE"};
static_assert(fields::InMemberOrder(kTotalKeys), "an ancestor's keys must be in jsoncpp's member order");

}  // namespace

void Ancestor::ReadTotals(const Json::Value& record) {
    using fields::AsIntIn;
    const Json::Value* t[T_COUNT];
    fields::Collect(record, kTotalKeys, t);
    generation_ = AsIntIn(*t[T_GENERATION], 0, GameData::kSaveCountMax);
    // Gold is the one total whose range goes below zero, since a family can end in debt.
    gold_ = AsIntIn(*t[T_GOLD], -GameData::kGoldMax, GameData::kGoldMax);
    // One mark is drawn per presidency.
    clear_ = AsIntIn(*t[T_CLEAR], 0, GameData::PRESIDENCY_MAX);
    wife_ = AsIntIn(*t[T_WIFE], 0, GameData::kSaveCountMax);
    son_ = AsIntIn(*t[T_SON], 0, GameData::kSaveCountMax);
    daughter_ = AsIntIn(*t[T_DAUGHTER], 0, GameData::kSaveCountMax);
    for (unsigned i = 0; i < ACHIEVEMENT_COUNT; ++i) achievement_[i] = fields::BoolAt(*t[T_ACHIEVEMENT], i);
}

Json::Value Ancestor::ToJsonData() {
    Json::Value record = Human::ToJsonData();
    record["GENERATION"] = generation_;
    record["GOLD"] = gold_;
    record["CLEAR"] = clear_;
    record["WIFE"] = wife_;
    record["SON"] = son_;
    record["DAUGHTER"] = daughter_;
    Json::Value flags(Json::arrayValue);
    for (bool flag : achievement_) flags.append(flag);
    record["ACHIEVEMENT"] = flags;
    return record;
}

namespace {

// The cast is unchecked. It holds because the layout that uses it is local to AppendRecordText,
// which passes only *this.
const Ancestor& of(const Human& h) {
    return static_cast<const Ancestor&>(h);
}

}  // namespace

void Ancestor::AppendRecordText(std::string& out, const char* dataId) const {
    using namespace recordtext;
    // Never freed: a save made while the program ends still finds it.
    static const Layout* const layout = [] {
        // Built on the first call and shared by all ancestors: the fields of Human come first,
        // then the totals in the order in which ToJsonData sets them.
        std::vector<Field> fields = RecordFields();
        // clang-format off
        const Field totals[] = {
            {"GENERATION", [](std::string& o, const Human& h, const char*) { AppendInt(o, of(h).GetGeneration()); }},
            {"GOLD", [](std::string& o, const Human& h, const char*) { AppendInt(o, of(h).GetGold()); }},
            {"CLEAR", [](std::string& o, const Human& h, const char*) { AppendInt(o, of(h).GetClear()); }},
            {"WIFE", [](std::string& o, const Human& h, const char*) { AppendInt(o, of(h).GetWife()); }},
            {"SON", [](std::string& o, const Human& h, const char*) { AppendInt(o, of(h).GetSon()); }},
            {"DAUGHTER", [](std::string& o, const Human& h, const char*) { AppendInt(o, of(h).GetDaughter()); }},
            {"ACHIEVEMENT", [](std::string& o, const Human& h, const char*) {
                 o += '[';
                 for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) {
                     if (i > 0) o += ',';
                     AppendBool(o, of(h).GetAchievement(i));
                 }
                 o += ']';
             }},
        };
        // clang-format on
        fields.insert(fields.end(), std::begin(totals), std::end(totals));
        return new Layout(std::move(fields));
    }();
    layout->Append(out, *this, dataId);
}

void Ancestor::AchievementOn(int i) {
    if (i >= 0 && i < ACHIEVEMENT_COUNT) achievement_[i] = true;
}

bool Ancestor::GetAchievement(int i) const {
    // The range is tested first, so a bad index ends the expression before the array is read.
    return i >= 0 && i < ACHIEVEMENT_COUNT && achievement_[i];
}
