#include "app/GameSetting.h"

#include "app/JsonUtil.h"
#include "app/SafeFile.h"
#include "engine/base/Log.h"
#include "engine/os/Application.h"
#include "engine/os/FileUtils.h"

namespace {
const char* const kSettingFile = "setting.json";
}  // namespace

GameSetting* GameSetting::getInstance() {
    static GameSetting setting;
    return &setting;
}

GameSetting::GameSetting() {
    LoadLanguageTable();
}

void GameSetting::LoadLanguageTable() {
    languages_.clear();
    Json::Value rows;
    // A broken table leaves every language unknown rather than half of them.
    if (!ParseJson("common/data/language.json", rows) || !rows.isArray()) return;
    for (const Json::Value& row : rows) {
        // asString() throws on a number or a list: a row is taken only whole.
        if (!row.isObject() || !row["ID"].isString() || !row["NAME"].isString() || !row["PATH"].isString()) {
            engine::log("language row skipped: ID, NAME and PATH must be texts");
            continue;
        }
        languages_[row["ID"].asString()] = LanguageData{row["NAME"].asString(), row["PATH"].asString()};
    }
}

namespace {

std::string settingPath() {
    return engine::FileUtils::instance().writablePath() + kSettingFile;
}

// The settings object of a file, or null when it holds none.
Json::Value readSettings(const std::string& path) {
    if (!safefile::IsRegularFile(path)) return Json::Value();
    Json::Value root;
    if (!Parse(path, root) || !root.isObject()) return Json::Value();
    return root;
}

}  // namespace

bool GameSetting::IsLoadable() {
    // Only regular files: a FIFO would block the read for ever.
    return safefile::IsRegularFile(settingPath()) ||
           safefile::IsRegularFile(safefile::PreviousOf(settingPath()));
}

bool GameSetting::Load() {
    Json::Value root = readSettings(settingPath());
    if (root.isNull()) {
        root = readSettings(safefile::PreviousOf(settingPath()));
        if (root.isNull()) return false;
        engine::log("setting.json read from its previous copy");
    }
    // A value of the wrong type reads like a missing key rather than aborting.
    auto flag = [&](const char* key) {
        const Json::Value& v = root[key];
        if (v.isBool()) return v.asBool();
        return (v.type() == Json::intValue || v.type() == Json::uintValue) && v.asLargestInt() == 1;
    };
    auto number = [&](const char* key) {
        const Json::Value& v = root[key];
        return v.isInt() ? v.asInt() : 0;
    };
    autoShot_ = flag("AUTO_SHOT");
    screenSize_ = number("SCREEN_SIZE");
    language_ = number("LANGUAGE");
    // A language the game does not have would leave every text empty.
    if (language_ < LANGUAGE_KOREAN || language_ > LANGUAGE_JAPANESE) language_ = LANGUAGE_KOREAN;
    musicOff = flag("MUSIC");
    effectOff = flag("EFFECT");
    return true;
}

const std::vector<std::string>& GameSetting::LanguageCodes() {
    static const std::vector<std::string> codes = {"ko", "en", "ja"};
    return codes;
}

const char* GameSetting::FallbackLanguageCode() {
    return "en";
}

void GameSetting::Init() {
    const std::string code = engine::Application::deviceLanguageCode();
    const std::vector<std::string>& codes = LanguageCodes();
    language_ = LANGUAGE_ENGLISH;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code) language_ = static_cast<int>(i);
}

bool GameSetting::Save() {
    Json::Value root(Json::objectValue);
    root["AUTO_SHOT"] = autoShot_;
    root["SCREEN_SIZE"] = screenSize_;
    root["LANGUAGE"] = language_;
    root["MUSIC"] = musicOff;
    root["EFFECT"] = effectOff;
    Json::FastWriter writer;
    // Written like a save slot: a kill during the write leaves the old file
    // or its previous copy, never a torn one that every start would trip on.
    const bool ok = WriteJsonAtomic(kSettingFile, root, writer,
                                    [](const std::string& path) { return !readSettings(path).isNull(); });
    if (!ok) {
        engine::log("settings not saved : \n %s", settingPath().c_str());
        saveFailedThere_ = safefile::LastFailure() == safefile::Failure::NotThere;
        if (!saveFailed_) failureToReport_ = true;
    } else {
        failureToReport_ = false;
    }
    saveFailed_ = !ok;
    return ok;
}

bool GameSetting::TakeSaveFailureNotice() {
    const bool report = failureToReport_;
    failureToReport_ = false;
    return report;
}

std::string GameSetting::GetLanguageName(std::string id) {
    return languages_[id].name;
}

std::string GameSetting::GetLanguagePath(std::string id) {
    return languages_[id].path;
}
