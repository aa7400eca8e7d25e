#pragma once
// A former head of the family, kept with the totals of his generation.
#include <json/json.h>

#include "model/Human.h"

class Ancestor : public Human {
public:
    enum { ACHIEVEMENT_COUNT = 9 };

    // Generation, gold, presidency count, wives, sons, daughters. The caller
    // copies the head into the record afterwards (Human::Copy).
    Ancestor(int generation, int gold, int clear, int wife, int son, int daughter);
    explicit Ancestor(const Json::Value& record);
    Ancestor(const Json::Value& record, GameData* game);
    Ancestor(const Human::Record& record, GameData* game);

    Json::Value ToJsonData() override;
    void AppendRecordText(std::string& out, const char* dataId) const override;

    int GetGeneration() const { return generation_; }
    int GetGold() const { return gold_; }
    int GetClear() const { return clear_; }
    int GetWife() const { return wife_; }
    int GetSon() const { return son_; }
    int GetDaughter() const { return daughter_; }
    // i in 0..8; other indices are ignored / read false.
    void AchievementOn(int i);
    bool GetAchievement(int i) const;

protected:
    ~Ancestor() override = default;

private:
    void ReadTotals(const Json::Value& record);
    // The totals' members alone (read after the person) and the whole record.
    static std::vector<records::Field<Human>> TotalFields();
    static const records::Table<Human>& TotalsTable();
    static const records::Table<Human>& AncestorTable();

    int generation_ = 0;
    int gold_ = 0;
    int clear_ = 0;
    int wife_ = 0;
    int son_ = 0;
    int daughter_ = 0;
    bool achievement_[ACHIEVEMENT_COUNT] = {};
};
