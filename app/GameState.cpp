#include "app/GameState.h"

#include "app/GameSetting.h"
#include "app/JsonUtil.h"
#include "app/StringUtil.h"
#include "engine/render/Fonts.h"

GameState* GameState::getInstance() {
    static GameState state;
    return &state;
}

GameState::~GameState() {
    DeleteGame();
    Release();
}

// GameState::CreateGame() is defined in model/GameStateGame.cpp: app/ sits
// below model/ and cannot make a GameData, so the model makes it and hands it
// over through AdoptGame with its own deleter.

void GameState::DeleteGame() {
    if (!game_) return;
    GameData* game = game_;
    // Cleared before the callback runs, so code called by the destroyer sees no running game and a
    // nested DeleteGame() returns at once.
    game_ = nullptr;
    if (destroyGame_) destroyGame_(game);
    destroyGame_ = nullptr;
}

void GameState::AdoptGame(GameData* game, void (*destroy)(GameData*)) {
    DeleteGame();
    game_ = game;
    destroyGame_ = destroy;
}

void GameState::Init() {
    // The default font follows the game's language, not the device's: Han
    // characters are drawn differently in Korean and Japanese fonts.
    switch (GameSetting::getInstance()->GetLanguage()) {
        case GameSetting::LANGUAGE_KOREAN:
            SetLocalKorean();
            engine::Fonts::instance().setLanguage("ko");
            break;
        case GameSetting::LANGUAGE_ENGLISH:
            SetLocalEnglish();
            engine::Fonts::instance().setLanguage("en");
            break;
        case GameSetting::LANGUAGE_JAPANESE:
            SetLocalJapanese();
            engine::Fonts::instance().setLanguage("ja");
            break;
        default:
            // A language number from a damaged settings file keeps the last path.
            break;
    }
    ReadSystemString();
    ReadResourceData();
}

void GameState::SetLocalKorean() {
    languagePath_ = GameSetting::getInstance()->GetLanguagePath("KOREAN");
}

void GameState::SetLocalEnglish() {
    languagePath_ = GameSetting::getInstance()->GetLanguagePath("ENGLISH");
}

void GameState::SetLocalJapanese() {
    languagePath_ = GameSetting::getInstance()->GetLanguagePath("JAPANESE");
}

// Adds to the table without clearing it: a later row with the same ID wins, and entries the new
// file lacks stay until Release().
void GameState::ReadTable(const std::string& name, const char* valueKey,
                          std::map<std::string, std::string>& table) {
    Json::Value rows;
    // A file that broke off part-way contributes nothing, not its first rows.
    if (!ParseJson(name.c_str(), rows) || !rows.isArray()) return;
    for (const Json::Value& row : rows) {
        if (!row.isObject()) continue;
        // A missing key reads as null, which converts to empty text; a number converts too, so ID
        // 12 is stored as "12". Lists and objects do not convert.
        const Json::Value& id = row["ID"];
        const Json::Value& text = row[valueKey];
        // Rows of the wrong shape contribute nothing rather than aborting the load.
        if (!id.isConvertibleTo(Json::stringValue) || !text.isConvertibleTo(Json::stringValue)) continue;
        table[id.asString()] = text.asString();
    }
}

void GameState::ReadSystemString() {
    // The column is "KOR" for every language; the folder in languagePath_ selects the translation.
    ReadTable(languagePath_ + "data/system.json", "KOR", systemStrings_);
}

void GameState::ReadResourceData() {
    ReadTable("common/data/resource.json", "PATH", resources_);
    // Read second so that a language's own path replaces the common one under the same ID.
    ReadTable(languagePath_ + "data/local_resource.json", "PATH", resources_);
}

void GameState::Release() {
    systemStrings_.clear();
    resources_.clear();
}

char* GameState::GetSystemString(std::string id) {
    // Adding an entry to a std::map does not move the others, so pointers handed out earlier
    // survive this insert.
    return systemStrings_[id].data();
}

char* GameState::GetResource(std::string key) {
    return resources_[key].data();
}

std::string GameState::GetHappyFilename(int n) {
    // Works on a copy, so the stored text keeps its "#" for the next call.
    std::string name = GetResource("HAPPY");
    ReplaceString(name, "#", n);
    return name;
}

const char* GameState::SlotFileName(int slot) {
    static const char* const kSlotFiles[] = {"save.json", "save2.json", "save3.json", "save4.json",
                                             "save5.json"};
    if (slot < 0 || slot >= static_cast<int>(sizeof kSlotFiles / sizeof kSlotFiles[0])) return nullptr;
    return kSlotFiles[slot];
}

void GameState::SetSaveSlot(int slot) {
    if (const char* name = SlotFileName(slot)) saveFilename_ = name;
}
