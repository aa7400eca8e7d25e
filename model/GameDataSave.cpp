// The save file: one JSON array of records, written whole with FastWriter.
#include <cstdio>

#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "model/Ancestor.h"
#include "model/Employee.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Item.h"
#include "model/JsonFields.h"

namespace {

std::string slotName() {
    return GameState::getInstance()->GetSaveFilename();
}

std::string slotPath() {
    return engine::FileUtils::instance().writablePath() + slotName();
}

bool opens(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool slotOpens() {
    return !slotName().empty() && opens(slotPath());
}

// A save file's records. A file that does not parse holds none, not the part
// the reader got through before it gave up; neither does anything but a list.
Json::Value readSave(const std::string& path) {
    Json::Value document;
    Json::Reader reader;
    Parse(path, document, reader);
    if (!reader.getFormattedErrorMessages().empty() || !document.isArray())
        return Json::Value(Json::arrayValue);
    return document;
}

Json::Value readSlot() {
    return readSave(slotPath());
}

std::string dataId(const Json::Value& record) {
    return fields::Text(record, "DATA_ID");
}

// The first "FAMILY" record, the head; null when the slot has none.
const Json::Value* findHead(const Json::Value& document) {
    for (const Json::Value& record : document)
        if (dataId(record) == "FAMILY") return &record;
    return nullptr;
}

Json::Value recordWithId(Json::Value record, const char* id) {
    record["DATA_ID"] = id;
    return record;
}

Json::Value idRecord(const char* kind, const std::string& id) {
    Json::Value record(Json::objectValue);
    record["DATA_ID"] = kind;
    record["ID"] = id;
    return record;
}

}  // namespace

Json::Value GameData::BuildSaveDocument() {
    Json::Value document(Json::arrayValue);

    Json::Value player(Json::objectValue);
    player["DATA_ID"] = "PLAYER";
    player["GOLD"] = gold_;
    player["AP"] = ap_;
    player["HEALTH"] = health_;
    player["HOME_LV"] = homeLevel_;
    player["CAR_LV"] = carLevel_;
    player["ART_COUNT"] = artCount_;
    player["SPERM_POWER"] = spermPower_;
    player["SPERM_SPEED"] = spermSpeed_;
    player["SPERM_SHIELD"] = spermShield_;
    Json::Value tutorial(Json::arrayValue);
    for (bool shown : tutorial_) tutorial.append(shown);
    player["TUTORIAL"] = tutorial;
    Json::Value achievement(Json::arrayValue);
    for (int count : achievement_) achievement.append(count);
    player["ACHIEVEMENT"] = achievement;
    player["PROJECT_DONE"] = projectDone_;
    player["CLEAR"] = clear_;
    player["GENERATION"] = generation_;
    player["YEARS"] = years_;
    player["FAN"] = fan_;
    document.append(player);

    for (Human* member : family_) document.append(recordWithId(member->ToJsonData(), "FAMILY"));
    for (Human* woman : girlfriends_) document.append(recordWithId(woman->ToJsonData(), "GIRL_FRIEND"));
    for (Item* item : itemsOnSale_) document.append(idRecord("ITEM", item->GetID()));
    for (Ancestor* ancestor : ancestors_) document.append(recordWithId(ancestor->ToJsonData(), "ANCESTOR"));
    for (Employee* kind : staffOnOffer_) document.append(idRecord("EMPLOYEE", kind->GetID()));
    return document;
}

void GameData::Save() {
    saveChanged_ = IsHumanDataChange() || saveChanged_;
    if (!saveChanged_) return;
    Json::Value document = BuildSaveDocument();
    Json::FastWriter writer;
    // Written beside the slot and renamed over it, so a failed or interrupted
    // save leaves the previous one intact; the game then stays "changed" and
    // the next save tries again.
    if (!WriteJsonAtomic(slotName().c_str(), document, writer)) {
        engine::log("save failed : \n %s", slotPath().c_str());
        return;
    }
    saveChanged_ = false;
}

void GameData::ForceSave() {
    SaveChanged();
    Save();
}

void GameData::ApplyPlayerRecord(const Json::Value& record) {
    using fields::Clamp;
    gold_ = fields::Int(record, "GOLD");
    if (gold_ > kGoldMax) gold_ = kGoldMax;
    ap_ = fields::Int(record, "AP");
    health_ = fields::Int(record, "HEALTH");
    homeLevel_ = Clamp(fields::Int(record, "HOME_LV"), 0, LUXURY_LEVELS - 1);
    carLevel_ = Clamp(fields::Int(record, "CAR_LV"), 0, LUXURY_LEVELS - 1);
    artCount_ = fields::Int(record, "ART_COUNT");
    // The levels pick upgrade prices and divide in the minigame's damage.
    spermPower_ = Clamp(fields::Int(record, "SPERM_POWER"), 0, SPERM_LEVEL_MAX);
    spermSpeed_ = Clamp(fields::Int(record, "SPERM_SPEED"), 0, SPERM_LEVEL_MAX);
    spermShield_ = Clamp(fields::Int(record, "SPERM_SHIELD"), 0, SPERM_LEVEL_MAX);
    const Json::Value& tutorial = fields::Member(record, "TUTORIAL");
    for (unsigned i = 0; i < TUTORIAL_COUNT; ++i) tutorial_[i] = fields::BoolAt(tutorial, i);
    const Json::Value& achievement = fields::Member(record, "ACHIEVEMENT");
    for (unsigned i = 0; i < ACHIEVEMENT_COUNT; ++i) achievement_[i] = fields::IntAt(achievement, i);
    projectDone_ = fields::Bool(record, "PROJECT_DONE");
    clear_ = Clamp(fields::Int(record, "CLEAR"), 0, PRESIDENCY_MAX);
    generation_ = fields::Int(record, "GENERATION");
    years_ = fields::Int(record, "YEARS");
    fan_ = fields::Int(record, "FAN");
}

void GameData::Load() {
    ClearData();
    // The slot replaces the whole game, the former heads included; loading
    // twice must not list them twice.
    for (Ancestor* ancestor : ancestors_) ancestor->release();
    ancestors_.clear();
    const Json::Value document = readSlot();
    for (const Json::Value& record : document) {
        const std::string kind = dataId(record);
        if (kind == "PLAYER") {
            ApplyPlayerRecord(record);
        } else if (kind == "FAMILY") {
            family_.push_back(new Human(record, this));
        } else if (kind == "GIRL_FRIEND") {
            girlfriends_.push_back(new Human(record, this));
        } else if (kind == "ITEM") {
            const std::string id = fields::Text(record, "ID");
            for (Item* item : items_)
                if (item->GetID() == id) itemsOnSale_.push_back(item);
        } else if (kind == "ANCESTOR") {
            ancestors_.push_back(new Ancestor(record, this));
        } else if (kind == "EMPLOYEE") {
            const std::string id = fields::Text(record, "ID");
            for (Employee* staff : employees_)
                if (staff->GetID() == id) staffOnOffer_.push_back(staff);
        }
    }
    // A game that was only loaded is not written again until it changes.
    saveChanged_ = false;
}

bool GameData::IsLoadAble() {
    // A file that opens but holds no head (damaged, foreign, cut short) would
    // load as a game nobody can play; such a slot is not offered.
    return slotOpens() && IsLoadAbleFile(slotPath());
}

bool GameData::IsLoadAbleFile(const std::string& path) {
    return opens(path) && findHead(readSave(path)) != nullptr;
}

bool GameData::LoadInfo(std::string& text) {
    if (!slotOpens()) return false;
    const Json::Value document = readSlot();
    const Json::Value* head = findHead(document);
    if (!head) return false;
    const Json::Value& last = fields::Member(*head, "LAST_NAME");
    if (last.isString()) text += last.asString();
    text += fields::Text(*head, "FIRST_NAME");
    text += "(" + std::to_string(fields::Int(*head, "AGE")) + ")";
    return true;
}
