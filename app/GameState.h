#pragma once
// The running game, the localised texts, the resource names and the save-slot
// file names, shared by every screen.
#include <map>
#include <string>

class GameData;

class GameState {
public:
    enum MONEY_FORMAT { MONEY_SIGNED = 0, MONEY_MINUS_ONLY = 1, MONEY_UNSIGNED = 2 };

    static GameState* getInstance();
    static GameData* getGame() { return getInstance()->GetGameInstance(); }

    // The game uses getInstance(); a separate instance is for tests.
    GameState() = default;
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    GameData* GetGameInstance() { return game_; }
    bool IsExistGame() { return game_ != nullptr; }

    // Replaces the running game with a new one and reads its catalogues.
    // Defined with the model (model/), which knows how a GameData is made:
    //   DeleteGame(); GameData* g = new GameData; AdoptGame(g, deleter); g->Init();
    void CreateGame();
    void DeleteGame();
    // Takes ownership of `game`; `destroy` deletes it when the game ends.
    // Any game already running is deleted first.
    void AdoptGame(GameData* game, void (*destroy)(GameData*));

    // Reads the texts and resources of the current language.
    void Init();
    void SetLocalKorean();
    void SetLocalEnglish();
    void SetLocalJapanese();
    std::string GetLanguagePath() { return languagePath_; }
    void ReadSystemString();
    void ReadResourceData();
    void Release();

    // "" for an unknown ID or key (an empty row is added). The pointer stays
    // valid until Release().
    char* GetSystemString(std::string id);
    char* GetResource(std::string key);

    // The "HAPPY" image with its "#" replaced by n.
    std::string GetHappyFilename(int n);

    // The amount as shown on screen in the current language. The text lives in
    // a static buffer that the next call overwrites.
    static char* MoneyUnit(int amount, MONEY_FORMAT format);
    // A count with its unit text ("%d%s"): English says "1 vote", "1 yr" with
    // the unit's "_ONE" text where the table has one.
    static std::string CountWithUnit(int count, const char* unitId);

    // Slot 0..4 -> "save.json", "save2.json" ... "save5.json".
    void SetSaveSlot(int slot);
    // The file name of slot 0..4, or null for any other number.
    static const char* SlotFileName(int slot);
    std::string GetSaveFilename() { return saveFilename_; }
    void SetBackupFIlename(const char* name) { backupFilename_ = name ? name : ""; }
    std::string GetBackupFIlename() { return backupFilename_; }

private:
    void ReadTable(const std::string& name, const char* valueKey, std::map<std::string, std::string>& table);

    GameData* game_ = nullptr;
    void (*destroyGame_)(GameData*) = nullptr;
    std::string languagePath_;
    std::map<std::string, std::string> systemStrings_;
    std::map<std::string, std::string> resources_;
    std::string saveFilename_;
    std::string backupFilename_;
};
