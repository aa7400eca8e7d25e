#pragma once
// One person of the game: the head, his wives and children, the women he
// meets, hired staff and (through Ancestor) former heads.
//
// Persons are reference counted: whoever holds the list a person is in owns
// one reference and gives it up with release(), never with delete.
#include <json/json.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "model/RecordTable.h"

class GameData;
class Job;
class Spot;

class Human : public engine::Ref {
public:
    enum TYPE : int {
        TYPE_HEAD = 0,
        TYPE_WIFE = 1,
        TYPE_SON = 2,
        TYPE_DAUGHTER = 3,
        TYPE_MAID = 4,
        TYPE_TUTOR = 5,
        TYPE_LAWYER = 6,
        TYPE_SLAVE = 7,
    };

    enum { HOBBY_NONE = -1, HOBBY_MAX = 3, ADVANTAGE_MAX = 6, HABIT_MAX = 10, DIFFICULT_MAX = 7 };
    enum {
        ADVANTAGE_FAITHFUL = 0,
        ADVANTAGE_BANK,
        ADVANTAGE_SEX,
        ADVANTAGE_GENIUS,
        ADVANTAGE_HEALTH,
        ADVANTAGE_POSITIVE,
        ADVANTAGE_BEAUTY
    };
    enum {
        HABIT_LUXURY = 0,
        HABIT_GAMBLE,
        HABIT_ILL,
        HABIT_VIOLENCE,
        HABIT_BETRAY,
        HABIT_BABY,
        HABIT_FOOL,
        HABIT_SEX,
        HABIT_SLOTH,
        HABIT_UGLY,
        HABIT_NEGATIVE
    };
    enum { ATTR_POW = 0, ATTR_INT = 1, ATTR_CON = 2, ATTR_DEX = 3, ATTR_COUNT = 4 };

    // --- creation (life rules) ---
    Human();
    // Hired staff and slaves (types 4..7).
    explicit Human(TYPE type);
    // A woman met at a place (type 1) or a spouse for a child (types 2, 3).
    Human(Spot* place, TYPE type);
    // A save record's members as a person reads them, its DATA_ID and TYPE
    // among them, found in one walk: a load reads each record's members once.
    class Record {
    public:
        enum { kMembers = 29 };
        explicit Record(const Json::Value& record);
        const Json::Value& Source() const { return record_; }
        std::string_view DataId() const;
        // False when TYPE names no kind of person (IsKnownRecord).
        bool IsKnown() const;

    private:
        friend class Human;
        const Json::Value& record_;
        const Json::Value* members_[kMembers];
    };
    // A person read back from a save record; jobs resolve in the running game.
    explicit Human(const Json::Value& record);
    // The same against a given game's job catalogue.
    Human(const Json::Value& record, GameData* game);
    Human(const Record& record, GameData* game);
    // False when the record's TYPE names no kind of person: such a record is
    // skipped rather than read as some other kind.
    static bool IsKnownRecord(const Json::Value& record);
    // A name of a record as it loads: valid UTF-8, cut to the game's length.
    static std::string RecordName(const Json::Value& record, const char* key);
    // Any text made a name as a record's is: valid UTF-8, cut to kNameMaxBytes.
    static std::string CutName(std::string_view text);
    enum { AGE_MAX = 1000000 };
    // The most bytes of a first or last name a save keeps, and so the most
    // a name field takes.
    static constexpr std::size_t kNameMaxBytes = 64;

    void Init();
    void RandomPersonality();
    void RandomName();
    void RandomLastName();
    void RandomHobby();
    void RandomDream();
    // This person (created with Human()) is born to the father and the mother.
    void BornChild(Human* father, Human* mother);
    // Takes every saved field of `other`; marks this record changed.
    void Copy(Human* other);
    // One year of ageing. Everyone of 19 or under learns from each of the
    // family's tutors; BeOld() counts them, the year end counts them once
    // for the whole family and passes the number in.
    void BeOld();
    void BeOld(int tutors);

    bool IsCanJob(Job* job, bool formalOnly);
    bool IsCanMarryJob();
    bool IsRetireAge();
    int MyRand();
    bool IsWantToMarry();
    void Marry();
    void Pass();
    void Flunk();
    bool IsUniversityAge();
    bool IsJobAge();
    void RandomJob(int kind);
    void RandomJobByAttr();
    void RandomJobByHobby();

    // --- the save record; clears the data-changed flag ---
    virtual Json::Value ToJsonData();
    // The record (with its "DATA_ID") as FastWriter writes it inside the save's
    // list. The text of the last save is kept and written anew only when a
    // saved value differs, so an unchanged person costs a comparison.
    const std::string& RecordText(const char* dataId);
    // Appends the record's text as FastWriter writes it, made afresh.
    virtual void AppendRecordText(std::string& out, const char* dataId) const;
    // Writes every saved value into `record`, over what it held.
    void WriteRecord(Json::Value& record) const;
    // The person's record: every member, how it is read, written and compared.
    static const records::Table<Human>& RecordTable();

    // --- plain accessors ---
    std::string GetLastName() const { return lastName_; }
    std::string GetFirstName() const { return firstName_; }
    void SetLastName(std::string name);
    void SetFirstName(std::string name);
    TYPE GetType() const { return type_; }
    void SetType(TYPE type);
    int GetAge() const { return age_; }
    void SetAge(int age);
    int GetIncomeData() const { return income_; }
    void SetIncome(int v);
    void AddIncome(int d);
    int GetExpenditureData() const { return expenditure_; }
    void SetExpenditure(int v);
    void AddExpenditure(int d);
    int GetLife() const { return life_; }
    void SetLife(int v);
    void AddLife(int d);
    bool IsDead() const { return life_ <= 0; }
    bool GetSex() const { return sex_; }
    int GetFace() const { return face_; }
    void SetFace(int face) { face_ = face; }
    int GetMarryCondition() const { return marryCondition_; }
    void SetMarryCondition(int v);
    int GetDifficult() const { return difficult_; }
    void SetDifficult(int v);
    void IncreaseDifficult();
    int GetPregnancy() const { return pregnancy_; }
    void AddPregnancy();
    void SetPregnaancy(int v);
    int GetTwinLevel() const { return twinLevel_; }
    void SetTwinLevel(int v);
    int GetProposeCount() const { return proposeCount_; }
    void IncreaseProposeCount() { ++proposeCount_; }
    int GetHobby() const { return hobby_; }
    void SetHobby(int hobby);
    int GetAdvantage() const { return advantage_; }
    void SetAdvantage(int v) { advantage_ = v; }
    int GetHabit() const { return habit_; }
    void SetHabit(int v) { habit_ = v; }
    // Callers pass 0..3; other indices read 0 and write nothing.
    int GetAttr(int i) const;
    void SetAttr(int i, int v);
    void AddAttr(int i, int d);
    Job* GetDream() const { return dream_; }
    void SetDream(Job* job);
    void SetDream(std::string id);
    Job* GetJob() const { return job_; }
    void SetJob(Job* job);
    void SetJob(std::string id);
    int GetMyAgeUniversity() const { return ageUniversity_; }
    int GetMyAgeJob() const { return ageJob_; }
    bool HasPass() const { return passed_; }
    bool IsTogether() const { return together_; }
    void Leave();
    bool IsMarried() const { return married_; }
    bool IsChild() const { return type_ == TYPE_SON || type_ == TYPE_DAUGHTER; }
    bool IsEmployee() const { return type_ >= TYPE_MAID && type_ <= TYPE_SLAVE; }
    bool IsDataChanged() const { return dataChanged_; }

    // --- derived values ---
    int GetIncome() const;
    int GetExpenditure() const;
    int GetPureIncome() const;
    bool IsStudyType() const;
    bool IsEngineerType() const;
    bool IsSportsType() const;
    char GetDifficultMark() const;

    // --- names and pictures ---
    // At most 30 bytes, never ending inside a character.
    std::string GetName() const;
    std::string GetNameIs() const;
    // A name as the current language shows it (cut to 30 bytes).
    static std::string ShownName(const std::string& lastName, const std::string& firstName);
    // From this age a person is drawn and addressed as a grown-up.
    static constexpr int kGrownUpAge = 20;
    static std::string GetHobbyName(int hobby);
    static std::string GetHabitName(int habit);
    static std::string GetAdvantageName(int advantage);
    std::string GetHobbyName() const { return GetHobbyName(hobby_); }
    std::string GetHabitName() const { return GetHabitName(habit_); }
    std::string GetAdvantageName() const { return GetAdvantageName(advantage_); }
    std::string GetFaceFilename() const;
    std::string GetCharacterFilename() const;

protected:
    ~Human() override = default;
    void MarkChanged() { dataChanged_ = true; }
    void ClearChanged() { dataChanged_ = false; }
    void ReadRecord(const Record& record, GameData* game);
    // The members of a person's record (RecordTable), for the kinds of record made from it.
    static std::vector<records::Field<Human>> RecordFields();

private:
    // Counts as a man (head, son) or as a woman (wife, daughter) for jobs.
    bool CountsAsMan() const { return (type_ & ~2) == 0; }
    bool CountsAsWoman() const { return (type_ & ~2) == 1; }

    std::string lastName_;
    std::string firstName_;
    TYPE type_ = TYPE_HEAD;
    int age_ = 0;
    int income_ = 0;
    int expenditure_ = 0;
    int life_ = 0;
    bool sex_ = true;
    int face_ = 0;
    int marryCondition_ = 0;
    int difficult_ = 0;
    int pregnancy_ = 0;
    int twinLevel_ = 0;
    int proposeCount_ = 0;
    int hobby_ = HOBBY_NONE;
    int advantage_ = 0;
    int habit_ = 0;
    int attr_[ATTR_COUNT] = {0, 0, 0, 0};
    int ageUniversity_ = 20;
    int ageJob_ = -1;
    Job* dream_ = nullptr;
    struct SavedRecord;
    // The last RecordText and what it was made from (shared_ptr: the type is
    // complete only where it is used).
    std::shared_ptr<SavedRecord> saved_;
    Job* job_ = nullptr;
    bool together_ = true;
    bool passed_ = false;
    bool married_ = false;
    bool dataChanged_ = false;
};
