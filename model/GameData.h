#pragma once
// The state of one running game: the head's gold, health and action points,
// the family and the women around it, possessions, counters and the catalogues
// read from the data tables. GameState owns the one instance.
//
// Every operation that changes what is saved marks the game changed; the main
// screen writes the slot when something changed (Save) or always (ForceSave).
#include <json/json.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "model/Chronicle.h"
#include "model/RecordTable.h"

class Ancestor;
class Employee;
class Human;
class Item;
class Job;
class Luxury;
class Spot;

class GameData {
public:
    enum { TUTORIAL_COUNT = 10, ACHIEVEMENT_COUNT = 9, LUXURY_LEVELS = 8 };
    // Highest level of each conception upgrade; the upgrade prices and the
    // minigame's damage formula are defined for levels 0 up to this.
    enum { SPERM_LEVEL_MAX = 6 };
    // Elections are held only until the fifth is won; screens draw one mark
    // per presidency.
    enum { PRESIDENCY_MAX = 5 };
    static constexpr int kGoldMax = 2000000000;
    // Bound of the counters read from a save (AP, art, generations, ...).
    static constexpr int kSaveCountMax = 1000000;

    GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // Reads every catalogue, in the order places need: names, jobs, places,
    // items, staff, luxuries.
    virtual void Init();

    // --- counts over the family list (together: only members living at home)
    virtual int GetWifeNumber(bool together);
    virtual int GetChildNumber(bool together);
    virtual int GetChildAdultNumber();
    virtual int GetChildInLawNumber();
    virtual int GetSonNumber(bool together);
    virtual int GetDaughterNumber(bool together);
    // Income minus expenditure of every member (members away from home
    // contribute their extra income only).
    virtual int GetTotalIncome();
    // A child of the head and `mother`, appended to the family list.
    virtual Human* BornChild(Human* mother);

    // --- save file
    virtual void ForceSave();
    virtual void Save();
    virtual void Load();
    virtual void ClearData();

    // --- the head's values
    virtual void AddPlayerGold(int d);
    virtual void AddPlayerHealth(int d);
    virtual void RecoverPlayerHealth();
    virtual void RecoverPlayerAP();
    virtual void SetPlayerHealth(int v);
    virtual void AddPlayerHealthMax(int d);
    virtual void AddPlayerAP(int d);
    virtual void RestoreItem();
    virtual void RestoreEmployee();
    virtual int GetPlayerGold();
    virtual int GetPlayerHealth();
    virtual int GetPlayerHealthMax();
    // The health a full recovery gives: his maximum health, half as much
    // again with the stamina advantage.
    int GetPlayerHealthFull();
    virtual int GetPlayerAP();

    // --- lists; erasing never releases the person, the caller decides
    virtual void AddFamily(Human* human);
    virtual void AddGirlfriend(Human* human);
    virtual void EraseGirlfriend(Human* human);
    virtual void EraseFamily(Human* human);
    // Takes each of `persons` out of the family and the girlfriend list, as
    // EraseFamily and EraseGirlfriend would one by one, in one walk over each
    // list. Gives one entry per list entry taken out, for the caller to release.
    std::vector<Human*> ErasePersons(const std::vector<Human*>& persons);
    virtual void AddBrother(Human* human);
    virtual void EraseBrother(Human* human);
    virtual void ClearBrother();
    virtual std::vector<Human*>& GetFamily();
    virtual std::vector<Human*>& GetGirlfriend();
    virtual std::vector<Human*>& GetBrother();
    virtual std::vector<Item*>& GetMyItem();
    virtual std::vector<Job*>& GetJobArray();
    virtual std::vector<Spot*>& GetSpotArray();
    virtual std::vector<Employee*>& GetEmployeeArray();
    virtual std::vector<Employee*>& GetMyEmployee();
    // The head (the first member), or null while the family is empty.
    virtual Human* GetMe();
    // A member other than the head; null with fewer than two members.
    virtual Human* GetRandomFamily();

    // --- conception upgrades
    virtual void UpgradeSpermPower();
    virtual void UpgradeSpermSpeed();
    virtual void UpgradeSpermShield();
    virtual void SetSpermPower(int v);
    virtual void SetSpermSpeed(int v);
    virtual void SetSpermShield(int v);
    virtual int GetSpermPower();
    virtual int GetSpermSpeed();
    virtual int GetSpermShield();

    virtual int GetHumanInHome();
    // Posts "STATUS_CHANGE" so the status bars redraw.
    virtual void RefreshStatusLayer();

    // --- searches
    // The job with that identifier; otherwise "JOB_NONE" when `fallback`,
    // else null.
    virtual Job* FindJob(std::string id, bool fallback);
    virtual bool FindJobInFamily(std::string id);
    virtual bool FindJobInFamily(std::vector<Job*> jobs);
    virtual bool FindJobInChild(std::string id);
    virtual int FindJobCountInFamily(std::string id);
    virtual int FindJobCountInChild(std::string id);
    // Members at home, not staff, with that habit.
    virtual int CountFamilyHabit(int habit);

    // The head has been put into the family list; resets everything else.
    virtual void NewGame();
    // `heir` becomes the new head of a new generation.
    virtual void Succeed(Human* heir);
    // Appends the places open to `human` (by age and condition jobs).
    virtual void GetEnableSpot(std::vector<Spot*>& array, Human* human);
    // The places whose condition jobs someone in the family holds, age left
    // aside (catalogue order).
    std::vector<Spot*> GetSpotsOpenToFamily();
    // A new spouse-to-be for `child`, owned by the caller; null only when
    // there are no places at all.
    virtual Human* RandomGirlFrined(Human* child);
    // The same from the places GetSpotsOpenToFamily gave, for a caller that
    // finds spouses for many children while the family's jobs stay put.
    Human* RandomGirlFrined(Human* child, const std::vector<Spot*>& openToFamily);
    // `human` is in the family list and lives at home.
    virtual bool IsTogether(Human* human);
    virtual bool IsTutorialOK(int i);
    virtual void TutorialOK(int i);
    virtual int GetMaleIDMax();
    virtual int GetFemaleIDMax();
    virtual std::string RandomLastName();
    virtual std::string RandomMaleName();
    virtual std::string RandomFemaleName();
    virtual std::vector<Ancestor*>& GetAncestor();
    virtual void AddAncestor(Ancestor* ancestor);

    // --- the family's history
    const Chronicle& GetChronicle() const { return chronicle_; }
    // Records what just happened in this year and generation.
    void Remember(Chronicle::Kind kind, const std::string& name, const std::string& other = std::string(),
                  const std::string& id = std::string(), int value = 0);
    // The year has ended: the generation's years and best gold follow it.
    void NoteYearEnd();
    // The story is over: the generation ends as `end`, and the chronicle says so.
    void EndStory(Chronicle::End end);
    // The story ended and the player has not left it yet.
    Chronicle::End GetStoryEnd() const { return storyEnd_; }

    virtual ~GameData();

    // --- save state
    void SaveChanged() { saveChanged_ = true; }
    bool IsSaveChanged() const { return saveChanged_; }
    bool IsHumanDataChange();
    // The last write of the slot failed (full disk, read-only folder, ...);
    // the game stays changed and the next Save() tries again.
    bool IsSaveFailed() const { return saveFailed_; }
    // The last failed write could not be made at the slot's place at all (a
    // folder or a FIFO where the file should be, no permission); otherwise
    // the disk is most likely full.
    bool IsSaveFailedThere() const { return saveFailedThere_; }
    // True once per run of failed saves: the screen that saved tells the player.
    bool TakeSaveFailureNotice();

    // What the current slot holds: nothing, a game, a game only in its
    // previous copy (the file is missing or damaged), a damaged file, or a
    // game saved by a newer version, which this one leaves as it is.
    enum SlotState { SLOT_EMPTY, SLOT_SAVED, SLOT_PREVIOUS, SLOT_DAMAGED, SLOT_NEWER };
    static SlotState GetSlotState();
    // The current slot holds a game that can be loaded (from its file or its
    // previous copy).
    static bool IsLoadAble();
    // The same rules for any file, by full path (an import before it replaces a slot).
    static bool IsLoadAbleFile(const std::string& path);
    // The file is a save of a newer version than this game's: neither loaded
    // nor imported, and never set aside as damaged.
    static bool IsNewerFile(const std::string& path);
    // A file that is kept as a previous copy when it is replaced (a game, or
    // a newer version's save), not set aside as damaged.
    static bool IsKeptFile(const std::string& path);
    // Appends the slot's summary ("<last><first>(<age>)"); false when the slot
    // holds no game (of this version or a newer one), and then nothing is appended.
    static bool LoadInfo(std::string& text);
    // How far the slot's game has come: its generation (0 for the founder),
    // year and gold. False, leaving them alone, when it holds no game.
    struct SlotProgress {
        int generation = 0;
        int years = 0;
        int gold = 0;
    };
    static bool LoadProgress(SlotProgress& progress);

    // --- possessions (levels 0..7)
    int GetHomeLevel() const { return homeLevel_; }
    int GetCarLevel() const { return carLevel_; }
    void IncreaseHomeLevel();
    void DecreaseHomeLevel();
    void IncreaseCarLevel();
    void DecreaseCarLevel();
    int GetArtCount() const { return artCount_; }
    void SetArtCount(int n) { artCount_ = n; }
    std::string GetHomeName(int level);
    std::string GetCarName(int level);
    std::string GetCurrentHomeName();
    std::string GetCurrentCarName();
    // The pictures of the home and car the family has (empty without a catalogue).
    std::string GetCurrentHomeImage();
    std::string GetCurrentCarImage();
    int GetHomeCost(int level);
    int GetCarCost(int level);
    std::string GetHomeCostText(int level);
    std::string GetCarCostText(int level);
    std::string GetHomeSellCostText(int level);
    std::string GetCarSellCostText(int level);
    int GetHomeHappy(int level);
    int GetCarHappy(int level);
    int GetHomeCharm(int level);
    int GetCarCharm(int level);
    std::string GetHomeImageFilename(int level);
    std::string GetCarImageFilename(int level);

    // --- counters
    int GetArchievement(int i) const;
    void SetArchievement(int i, int v);
    bool IsProjectDone() const { return projectDone_; }
    void SetProjectDone(bool done);
    void Clear();
    int GetClear() const { return clear_; }
    int GetGeneration() const { return generation_; }
    void IncreaseGeneration();
    int GetYears() const { return years_; }
    void IncreaseYears();
    int GetFan() const { return fan_; }
    // Votes a head can count on: himself, his wives at home, his grown and his
    // married children, and the followers (pinned to the int range).
    int GetSupporterCount();
    void AddFan(int n);

    // --- happiness (0..100)
    int GetHappy();
    int GetHappyFromMaid();
    int GetHappyFromFamily();
    int GetEmployeeCount();
    int GetLawyerCount();
    int GetTutorCount();

    // --- persons sent away by a trial: kept alive until the game ends. The
    // list takes over the caller's reference.
    void AddDismissed(Human* human);
    const std::vector<Human*>& GetDismissed() const { return dismissed_; }

    // --- catalogue readers (Init calls them in this order)
    void ReadNameData();
    void ReadJobData();
    void ReadSpotData();
    void ReadItemData();
    void ReadEmployeeData();
    void ReadLuxuryData();

    // The save file as records, and as the text a save writes: FastWriter's
    // output for BuildSaveDocument(), byte for byte.
    Json::Value BuildSaveDocument();
    std::string BuildSaveText();

private:
    Luxury* HomeAt(int level);
    Luxury* CarAt(int level);
    static std::string PickName(const std::vector<std::string>& names);
    void ApplyPlayerRecord(const Json::Value& record);
    // The running generation's statistics, opened with the head's name when new.
    Chronicle::Generation& CurrentGeneration();
    Json::Value BuildPlayerRecord();
    // The player record: every member, how it is read and written.
    static const records::Table<GameData>& PlayerTable();

    bool saveChanged_ = false;
    bool saveFailed_ = false;
    bool saveFailedThere_ = false;
    bool failureToReport_ = false;
    int maleFaceCount_ = 0;
    int femaleFaceCount_ = 0;
    int health_ = 0;
    int ap_ = 0;
    int gold_ = 0;
    int spermPower_ = 1;
    int spermSpeed_ = 1;
    int spermShield_ = 1;
    int homeLevel_ = 0;
    int carLevel_ = 0;
    int artCount_ = 0;
    bool tutorial_[TUTORIAL_COUNT] = {};
    int achievement_[ACHIEVEMENT_COUNT] = {};
    bool projectDone_ = false;
    int clear_ = 0;
    int generation_ = 0;
    int years_ = 0;
    int fan_ = 0;
    std::vector<Human*> family_;
    std::vector<Human*> girlfriends_;
    std::vector<Human*> brothers_;
    std::vector<Item*> itemsOnSale_;
    std::vector<Ancestor*> ancestors_;
    std::vector<Employee*> staffOnOffer_;
    std::vector<std::string> lastNames_;
    std::vector<std::string> femaleNames_;
    std::vector<std::string> maleNames_;
    std::vector<Spot*> spots_;
    std::vector<Job*> jobs_;
    std::unordered_map<std::string, Job*> jobIndex_;  // FindJob's index of jobs_
    std::vector<Item*> items_;
    std::vector<Employee*> employees_;
    Luxury* homes_[LUXURY_LEVELS] = {};
    Luxury* cars_[LUXURY_LEVELS] = {};
    std::vector<Human*> dismissed_;
    Chronicle chronicle_;
    Chronicle::End storyEnd_ = Chronicle::END_NONE;
};
