/*
 * Keeps a former head's generation totals beside the person data it inherits, and moves both in
 * and out of JSON through field tables. One list describes the totals: a table of it alone fills
 * them in after the base class has read the person, and a second table, with the person's fields
 * in front, writes the whole record. Both tables are built on first use and shared by all
 * instances.
 */
#include "model/Ancestor.h"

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
    // Has to wait for the constructor body: the base constructor runs before this class's members
    // are initialized, and their zero defaults would overwrite totals read any earlier.
    ReadTotals(record);
}

// The temporary Record lives until the delegated constructor has finished, so its Source() can
// still be read there.
Ancestor::Ancestor(const Json::Value& record, GameData* game) : Ancestor(Record(record), game) {}

Ancestor::Ancestor(const Human::Record& record, GameData* game) : Human(record, game) {
    ReadTotals(record.Source());
}

namespace {

// The cast is unchecked, because the table type only knows Human. Run the totals' fields on
// Ancestor objects only; on another Human the access is undefined.
Ancestor& of(Human& h) {
    return static_cast<Ancestor&>(h);
}

const Ancestor& of(const Human& h) {
    return static_cast<const Ancestor&>(h);
}

}  // namespace

// An ancestor's own members, after the person's: the totals of his generation.
std::vector<records::Field<Human>> Ancestor::TotalFields() {
    using F = records::Field<Human>;
    using V = const Json::Value&;
    using fields::AsIntIn;
    constexpr int kCount = GameData::kSaveCountMax;
    constexpr int kGold = GameData::kGoldMax;
    // clang-format off
    return {
        F::Int("GENERATION", [](const Human& h) { return of(h).generation_; },
               [](Human& h, V v, GameData*) { of(h).generation_ = AsIntIn(v, 0, kCount); }),
        F::Int("GOLD", [](const Human& h) { return of(h).gold_; },
               [](Human& h, V v, GameData*) { of(h).gold_ = AsIntIn(v, -kGold, kGold); }),
        // One mark is drawn per presidency.
        F::Int("CLEAR", [](const Human& h) { return of(h).clear_; },
               [](Human& h, V v, GameData*) { of(h).clear_ = AsIntIn(v, 0, GameData::PRESIDENCY_MAX); }),
        F::Int("WIFE", [](const Human& h) { return of(h).wife_; },
               [](Human& h, V v, GameData*) { of(h).wife_ = AsIntIn(v, 0, kCount); }),
        F::Int("SON", [](const Human& h) { return of(h).son_; },
               [](Human& h, V v, GameData*) { of(h).son_ = AsIntIn(v, 0, kCount); }),
        F::Int("DAUGHTER", [](const Human& h) { return of(h).daughter_; },
               [](Human& h, V v, GameData*) { of(h).daughter_ = AsIntIn(v, 0, kCount); }),
        F::FlagList("ACHIEVEMENT", ACHIEVEMENT_COUNT,
                    [](const Human& h, unsigned i) { return int{of(h).achievement_[i]}; },
                    [](Human& h, V v, GameData*) {
                        for (unsigned i = 0; i < ACHIEVEMENT_COUNT; ++i) of(h).achievement_[i] = fields::BoolAt(v, i);
                    }),
    };
    // clang-format on
}

// Never freed: a save made while the program ends still finds them.
const records::Table<Human>& Ancestor::TotalsTable() {
    static const records::Table<Human>* const table = new records::Table<Human>(TotalFields());
    return *table;
}

const records::Table<Human>& Ancestor::AncestorTable() {
    static const records::Table<Human>* const table = [] {
        // The person's fields go first, so a new total belongs in TotalFields() and reaches both
        // tables from there.
        std::vector<records::Field<Human>> all = RecordFields();
        const std::vector<records::Field<Human>> totals = TotalFields();
        all.insert(all.end(), totals.begin(), totals.end());
        return new records::Table<Human>(std::move(all));
    }();
    return *table;
}

void Ancestor::ReadTotals(const Json::Value& record) {
    // No game is passed, since none of the totals' setters uses that argument; one that did would
    // get null here.
    TotalsTable().Read(*this, record, nullptr);
}

Json::Value Ancestor::ToJsonData() {
    Json::Value record(Json::objectValue);
    AncestorTable().Write(record, *this, nullptr);
    // Clears the change mark only once the record is written; AppendRecordText is const and leaves
    // it alone.
    ClearChanged();
    return record;
}

void Ancestor::AppendRecordText(std::string& out, const char* dataId) const {
    AncestorTable().AppendText(out, *this, dataId);
}

void Ancestor::AchievementOn(int i) {
    // The range test guards the array: i = 9 fails it and nothing is written.
    if (i >= 0 && i < ACHIEVEMENT_COUNT) achievement_[i] = true;
}

bool Ancestor::GetAchievement(int i) const {
    return i >= 0 && i < ACHIEVEMENT_COUNT && achievement_[i];
}
