// The save file: one JSON array of records, written whole with FastWriter.
#include <deque>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "app/SafeFile.h"
#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"
#include "model/Ancestor.h"
#include "model/Employee.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Item.h"
#include "model/JsonFields.h"
#include "model/SaveFormat.h"
#include "model/SaveSlot.h"

namespace {

std::string slotName() {
    return GameState::getInstance()->GetSaveFilename();
}

std::string slotPath() {
    return engine::FileUtils::instance().writablePath() + slotName();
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

Json::Value GameData::BuildPlayerRecord() {
    Json::Value player(Json::objectValue);
    PlayerTable().Write(player, *this, "PLAYER");
    return player;
}

Json::Value GameData::BuildSaveDocument() {
    Json::Value document(Json::arrayValue);
    document.append(BuildPlayerRecord());
    for (Human* member : family_) document.append(recordWithId(member->ToJsonData(), "FAMILY"));
    for (Human* woman : girlfriends_) document.append(recordWithId(woman->ToJsonData(), "GIRL_FRIEND"));
    for (Item* item : itemsOnSale_) document.append(idRecord("ITEM", item->GetID()));
    for (Ancestor* ancestor : ancestors_) document.append(recordWithId(ancestor->ToJsonData(), "ANCESTOR"));
    for (Employee* kind : staffOnOffer_) document.append(idRecord("EMPLOYEE", kind->GetID()));
    document.append(saveformat::Record());
    chronicle_.AppendRecords(document);
    return document;
}

// What FastWriter makes of BuildSaveDocument(), byte for byte, put together
// from each record's own text: a list is "[" records joined by "," "]" and a
// line feed. Persons keep their text between saves (Human::RecordText), so a
// save writes anew only the records that changed; the whole text is sized
// once and each record copied into it once.
std::string GameData::BuildSaveText() {
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    // The records written for this save alone; a deque, so that the pointers
    // to them stay put.
    std::deque<std::string> fresh;
    std::vector<const std::string*> records;
    records.reserve(2 + itemsOnSale_.size() + ancestors_.size() + staffOnOffer_.size() + family_.size() +
                    girlfriends_.size() + chronicle_.Generations().size() + chronicle_.Entries().size() + 1);
    auto write = [&](const Json::Value& record) {
        fresh.push_back(writer.write(record));
        records.push_back(&fresh.back());
    };
    write(BuildPlayerRecord());
    for (Human* member : family_) records.push_back(&member->RecordText("FAMILY"));
    for (Human* woman : girlfriends_) records.push_back(&woman->RecordText("GIRL_FRIEND"));
    for (Item* item : itemsOnSale_) write(idRecord("ITEM", item->GetID()));
    for (Ancestor* ancestor : ancestors_) {
        fresh.emplace_back();
        ancestor->AppendRecordText(fresh.back(), "ANCESTOR");
        records.push_back(&fresh.back());
    }
    for (Employee* kind : staffOnOffer_) write(idRecord("EMPLOYEE", kind->GetID()));
    write(saveformat::Record());
    chronicle_.AppendRecordTexts(fresh, records);

    std::size_t size = 3;  // "[", "]\n"
    for (const std::string* record : records) size += record->size() + 1;
    std::string text;
    text.reserve(size);
    text += '[';
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) text += ',';
        text += *records[i];
    }
    text += "]\n";
    return text;
}

void GameData::Save() {
    saveChanged_ = IsHumanDataChange() || saveChanged_;
    if (!saveChanged_) return;
    // A failed save leaves the files on disk as they were; the game stays
    // "changed", so the next save tries again, and the screens tell the player.
    const std::string text = BuildSaveText();
    // A file the reader would refuse is no save: it fails here, honestly,
    // instead of pushing the last readable game out.
    const bool fits = text.size() <= kMaxJsonFileBytes;
    if (!fits) engine::log("save failed : the game is larger than a slot can hold (%zu bytes)", text.size());
    if (!fits || !saveslot::Write(slotName(), text)) {
        engine::log("save failed : \n %s", slotPath().c_str());
        saveFailedThere_ = fits && safefile::LastFailure() == safefile::Failure::NotThere;
        if (!saveFailed_) failureToReport_ = true;
        saveFailed_ = true;
        return;
    }
    saveFailed_ = false;
    failureToReport_ = false;
    saveChanged_ = false;
}

bool GameData::TakeSaveFailureNotice() {
    const bool report = failureToReport_;
    failureToReport_ = false;
    return report;
}

void GameData::ForceSave() {
    SaveChanged();
    Save();
}

// Every number is brought into what the game can reach and still add to
// without overflowing; gold may be owed, never beyond its cap either way.
const records::Table<GameData>& GameData::PlayerTable() {
    using F = records::Field<GameData>;
    using G = const GameData&;
    using V = const Json::Value&;
    using fields::AsIntIn;
    // Never freed: a save made while the program ends still finds it.
    // clang-format off
    static const records::Table<GameData>* const table = new records::Table<GameData>({
        F::Int("GOLD", [](G g) { return g.gold_; },
               [](GameData& g, V v, GameData*) { g.gold_ = AsIntIn(v, -kGoldMax, kGoldMax); }),
        F::Int("AP", [](G g) { return g.ap_; },
               [](GameData& g, V v, GameData*) { g.ap_ = AsIntIn(v, -kSaveCountMax, kSaveCountMax); }),
        F::Int("HEALTH", [](G g) { return g.health_; },
               [](GameData& g, V v, GameData*) { g.health_ = AsIntIn(v, 0, kGoldMax); }),
        F::Int("HOME_LV", [](G g) { return g.homeLevel_; },
               [](GameData& g, V v, GameData*) { g.homeLevel_ = AsIntIn(v, 0, LUXURY_LEVELS - 1); }),
        F::Int("CAR_LV", [](G g) { return g.carLevel_; },
               [](GameData& g, V v, GameData*) { g.carLevel_ = AsIntIn(v, 0, LUXURY_LEVELS - 1); }),
        F::Int("ART_COUNT", [](G g) { return g.artCount_; },
               [](GameData& g, V v, GameData*) { g.artCount_ = AsIntIn(v, 0, kSaveCountMax); }),
        // The levels pick upgrade prices and divide in the minigame's damage.
        F::Int("SPERM_POWER", [](G g) { return g.spermPower_; },
               [](GameData& g, V v, GameData*) { g.spermPower_ = AsIntIn(v, 0, SPERM_LEVEL_MAX); }),
        F::Int("SPERM_SPEED", [](G g) { return g.spermSpeed_; },
               [](GameData& g, V v, GameData*) { g.spermSpeed_ = AsIntIn(v, 0, SPERM_LEVEL_MAX); }),
        F::Int("SPERM_SHIELD", [](G g) { return g.spermShield_; },
               [](GameData& g, V v, GameData*) { g.spermShield_ = AsIntIn(v, 0, SPERM_LEVEL_MAX); }),
        F::FlagList("TUTORIAL", TUTORIAL_COUNT, [](G g, unsigned i) { return int{g.tutorial_[i]}; },
                    [](GameData& g, V v, GameData*) {
                        for (unsigned i = 0; i < TUTORIAL_COUNT; ++i) g.tutorial_[i] = fields::BoolAt(v, i);
                    }),
        F::IntList("ACHIEVEMENT", ACHIEVEMENT_COUNT, [](G g, unsigned i) { return g.achievement_[i]; },
                   [](GameData& g, V v, GameData*) {
                       for (unsigned i = 0; i < ACHIEVEMENT_COUNT; ++i)
                           g.achievement_[i] = fields::Clamp(fields::IntAt(v, i), 0, kSaveCountMax);
                   }),
        F::Flag("PROJECT_DONE", [](G g) { return int{g.projectDone_}; },
                [](GameData& g, V v, GameData*) { g.projectDone_ = fields::AsBool(v); }),
        F::Int("CLEAR", [](G g) { return g.clear_; },
               [](GameData& g, V v, GameData*) { g.clear_ = AsIntIn(v, 0, PRESIDENCY_MAX); }),
        F::Int("GENERATION", [](G g) { return g.generation_; },
               [](GameData& g, V v, GameData*) { g.generation_ = AsIntIn(v, 0, kSaveCountMax); }),
        F::Int("YEARS", [](G g) { return g.years_; },
               [](GameData& g, V v, GameData*) { g.years_ = AsIntIn(v, 0, kGoldMax); }),
        F::Int("FAN", [](G g) { return g.fan_; },
               [](GameData& g, V v, GameData*) { g.fan_ = AsIntIn(v, 0, kGoldMax); }),
    });
    // clang-format on
    return *table;
}

void GameData::ApplyPlayerRecord(const Json::Value& record) {
    PlayerTable().Read(*this, record, this);
}

void GameData::Load() {
    ClearData();
    // The slot replaces the whole game, the former heads included; loading
    // twice must not list them twice.
    for (Ancestor* ancestor : ancestors_) ancestor->release();
    ancestors_.clear();
    chronicle_.Clear();
    storyEnd_ = Chronicle::END_NONE;
    const saveslot::Contents slot = saveslot::Read(slotName());
    if (slot.source == saveslot::Source::Previous)
        engine::log("save slot %s read from its previous copy", slotName().c_str());
    if (slot.source == saveslot::Source::Newer) {
        // The slot screens never get here; a game read from such a file would
        // lose at its next save all this version cannot read.
        engine::log("save slot %s comes from a newer version (%d); not loaded", slotName().c_str(),
                    saveformat::VersionOf(slot.document));
        saveChanged_ = false;
        return;
    }
    const Json::Value& document = slot.document;
    for (Json::ArrayIndex index = 0; index < document.size(); ++index) {
        // One walk over the record's members gives its kind and, for a person, the person.
        const Human::Record record(document[index]);
        const std::string_view kind = record.DataId();
        if (kind == "PLAYER") {
            ApplyPlayerRecord(record.Source());
        } else if ((kind == "FAMILY" || kind == "GIRL_FRIEND" || kind == "ANCESTOR") && !record.IsKnown()) {
            engine::log("save record %u skipped: its TYPE names no kind of person", index);
        } else if (kind == "FAMILY") {
            family_.push_back(new Human(record, this));
        } else if (kind == "GIRL_FRIEND") {
            girlfriends_.push_back(new Human(record, this));
        } else if (kind == "ITEM") {
            const std::string_view id = fields::TextOf(record.Source(), "ID");
            for (Item* item : items_)
                if (item->GetID() == id) itemsOnSale_.push_back(item);
        } else if (kind == "ANCESTOR") {
            ancestors_.push_back(new Ancestor(record, this));
        } else if (Chronicle::IsRecordKind(kind)) {
            chronicle_.ReadRecord(kind, record.Source());
        } else if (kind == "EMPLOYEE") {
            const std::string_view id = fields::TextOf(record.Source(), "ID");
            for (Employee* staff : employees_)
                if (staff->GetID() == id) staffOnOffer_.push_back(staff);
        }
    }
    // A game that was only loaded is not written again until it changes.
    saveChanged_ = false;
}

GameData::SlotState GameData::GetSlotState() {
    const saveslot::Contents slot = saveslot::Read(slotName());
    switch (slot.source) {
        case saveslot::Source::Current:
            return SLOT_SAVED;
        case saveslot::Source::Previous:
            return SLOT_PREVIOUS;
        case saveslot::Source::Newer:
            return SLOT_NEWER;
        case saveslot::Source::None:
            break;
    }
    return slot.currentDamaged ? SLOT_DAMAGED : SLOT_EMPTY;
}

bool GameData::IsLoadAble() {
    // A file that opens but holds no head (damaged, foreign, cut short) would
    // load as a game nobody can play; its previous copy is offered instead.
    const SlotState state = GetSlotState();
    return state == SLOT_SAVED || state == SLOT_PREVIOUS;
}

bool GameData::IsLoadAbleFile(const std::string& path) {
    return saveslot::HoldsGame(path) && !saveslot::FromNewerVersion(path);
}

bool GameData::IsNewerFile(const std::string& path) {
    return saveslot::FromNewerVersion(path);
}

bool GameData::IsKeptFile(const std::string& path) {
    return saveslot::WorthKeeping(path);
}

bool GameData::LoadProgress(SlotProgress& progress) {
    const saveslot::Contents slot = saveslot::Read(slotName());
    if (!saveslot::FindHead(slot.document)) return false;
    // The last PLAYER record counts, as it does when the game loads.
    const Json::Value* player = nullptr;
    for (const Json::Value& record : slot.document)
        if (fields::TextOf(record, "DATA_ID") == "PLAYER") player = &record;
    if (!player) return true;
    progress.generation = fields::IntIn(*player, "GENERATION", 0, kSaveCountMax);
    progress.years = fields::IntIn(*player, "YEARS", 0, kGoldMax);
    progress.gold = fields::IntIn(*player, "GOLD", -kGoldMax, kGoldMax);
    return true;
}

bool GameData::LoadInfo(std::string& text) {
    const saveslot::Contents slot = saveslot::Read(slotName());
    const Json::Value* head = saveslot::FindHead(slot.document);
    if (!head) return false;
    text += Human::ShownName(Human::RecordName(*head, "LAST_NAME"), Human::RecordName(*head, "FIRST_NAME"));
    text += "(" + std::to_string(fields::IntIn(*head, "AGE", 0, Human::AGE_MAX)) + ")";
    return true;
}
