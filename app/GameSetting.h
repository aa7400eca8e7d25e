#pragma once
// Device settings (kept in "setting.json" in the writable folder) and the
// table of languages the game ships with.
#include <map>
#include <string>
#include <vector>

class GameSetting {
public:
    enum ScreenSize { SCREEN_320X480 = 0, SCREEN_480X720 = 1, SCREEN_640X960 = 2 };
    enum Language { LANGUAGE_KOREAN = 0, LANGUAGE_ENGLISH = 1, LANGUAGE_JAPANESE = 2 };

    struct LanguageData {
        std::string name;  // shown on the settings screen
        std::string path;  // folder of the language's data, ends with "/"
    };

    // The process-wide settings; built on first use.
    static GameSetting* getInstance();

    // Reads the language table. The game uses getInstance(); a separate
    // instance is for tools and tests.
    GameSetting();

    // True when "setting.json" (or its previous copy) is a file that can be opened.
    bool IsLoadable();
    // Reads "setting.json", or its previous copy when the file is damaged;
    // false (and nothing changed) when neither holds settings.
    bool Load();
    // First start: picks the language from the device, nothing else.
    void Init();
    // The device language codes the game has texts in, in Language order, and
    // the one every other device language falls back to.
    static const std::vector<std::string>& LanguageCodes();
    static const char* FallbackLanguageCode();
    // Writes "setting.json" crash-safely; false when the write failed.
    bool Save();
    // True once per run of failed writes, for the screen that tells the player.
    bool TakeSaveFailureNotice();
    // The last failed write could not be made at the file's place at all
    // (see GameData::IsSaveFailedThere).
    bool IsSaveFailedThere() const { return saveFailedThere_; }

    // Re-reads "common/data/language.json" into an emptied table.
    void LoadLanguageTable();

    bool IsAutoShot() { return autoShot_; }
    void SetAutoShot(bool on) { autoShot_ = on; }
    int GetScreenSize() { return screenSize_; }
    void SetScreenSize(ScreenSize size) { screenSize_ = size; }
    int GetLanguage() { return language_; }
    void SetLanguage(Language language) { language_ = language; }

    // An ID without a row gives "" and gets an empty row.
    std::string GetLanguageName(std::string id);
    std::string GetLanguagePath(std::string id);

    int GetSaveSlotMax() { return 5; }

    // Read and set directly by the sound service and the settings screen.
    bool musicOff = false;
    bool effectOff = false;

private:
    bool autoShot_ = false;
    int screenSize_ = SCREEN_480X720;
    int language_ = LANGUAGE_KOREAN;
    std::map<std::string, LanguageData> languages_;
    bool saveFailed_ = false;
    bool saveFailedThere_ = false;
    bool failureToReport_ = false;
};
