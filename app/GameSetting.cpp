#include "app/GameSetting.h"

#include <cstdio>

#include "app/JsonUtil.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"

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
    Json::Reader reader;
    Json::Value rows;
    ParseJson("common/data/language.json", rows, reader);
    // A broken table leaves every language unknown rather than half of them.
    if (!reader.getFormattedErrorMessages().empty() || !rows.isArray()) return;
    for (const Json::Value& row : rows) {
        if (!row.isObject()) continue;
        languages_[row["ID"].asString()] = LanguageData{row["NAME"].asString(), row["PATH"].asString()};
    }
}

bool GameSetting::IsLoadable() {
    std::string path = engine::FileUtils::instance().writablePath() + kSettingFile;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

void GameSetting::Load() {
    Json::Reader reader;
    Json::Value root;
    ReadJson(kSettingFile, root, reader);
    if (!root.isObject()) root = Json::Value(Json::objectValue);
    // A value of the wrong type reads like a missing key rather than aborting.
    auto flag = [&](const char* key) {
        return root[key].isConvertibleTo(Json::booleanValue) && root[key].asBool();
    };
    auto number = [&](const char* key) {
        return root[key].isConvertibleTo(Json::intValue) ? root[key].asInt() : 0;
    };
    autoShot_ = flag("AUTO_SHOT");
    screenSize_ = number("SCREEN_SIZE");
    language_ = number("LANGUAGE");
    // A language the game does not have would leave every text empty.
    if (language_ < LANGUAGE_KOREAN || language_ > LANGUAGE_JAPANESE) language_ = LANGUAGE_KOREAN;
    musicOff = flag("MUSIC");
    effectOff = flag("EFFECT");
}

void GameSetting::Init() {
    std::string code = engine::Application::deviceLanguageCode();
    if (code == "ko")
        language_ = LANGUAGE_KOREAN;
    else if (code == "ja")
        language_ = LANGUAGE_JAPANESE;
    else
        language_ = LANGUAGE_ENGLISH;
}

void GameSetting::Save() {
    Json::Value root(Json::objectValue);
    root["AUTO_SHOT"] = autoShot_;
    root["SCREEN_SIZE"] = screenSize_;
    root["LANGUAGE"] = language_;
    root["MUSIC"] = musicOff;
    root["EFFECT"] = effectOff;
    Json::FastWriter writer;
    WriteJson(kSettingFile, root, writer);
}

std::string GameSetting::GetLanguageName(std::string id) {
    return languages_[id].name;
}

std::string GameSetting::GetLanguagePath(std::string id) {
    return languages_[id].path;
}
