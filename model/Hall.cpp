/*
 * Turns a story that ends into one summary row and keeps such rows as a JSON array in the writable
 * folder. HallEntry::Of() gathers the figures from the game, Read() loads the stored rows, Add()
 * puts a new one in front, and Write() sends the whole list back through Text(). Write() replaces
 * the file with just what the object holds, so a Hall that skipped Read() would lose the older
 * rows. EntryFrom() and RowOf() are the two directions of one row format and must use the same
 * keys.
 */
#include "model/Hall.h"

#include <algorithm>

#include "app/JsonUtil.h"
#include "app/SafeFile.h"
#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/JsonFields.h"

namespace {

std::string Path() {
    return engine::FileUtils::instance().writablePath() + Hall::kFileName;
}

// Valid JSON that is not an array counts as a failure too, which lets Read() turn to the previous
// copy.
bool ReadList(const std::string& path, Json::Value& list) {
    return safefile::IsRegularFile(path) && Parse(path, list) && list.isArray();
}

HallEntry EntryFrom(const Json::Value& row) {
    using fields::IntIn;
    HallEntry e;
    e.story = std::string(fields::TextOf(row, "STORY")).substr(0, 64);
    e.family = Human::RecordName(row, "FAMILY");
    e.founder = Chronicle::ReadName(fields::TextOf(row, "FOUNDER"));
    e.lastHead = Chronicle::ReadName(fields::TextOf(row, "LAST_HEAD"));
    e.generations = IntIn(row, "GENERATIONS", 0, GameData::kSaveCountMax);
    e.years = IntIn(row, "YEARS", 0, GameData::kGoldMax);
    e.children = IntIn(row, "CHILDREN", 0, GameData::kGoldMax);
    // The range runs below zero, unlike those of the counts above, so that a negative amount can
    // be kept.
    e.bestGold = IntIn(row, "BEST_GOLD", -GameData::kGoldMax, GameData::kGoldMax);
    e.end = Chronicle::EndFromId(fields::TextOf(row, "END"));
    return e;
}

Json::Value RowOf(const HallEntry& e) {
    Json::Value row(Json::objectValue);
    row["STORY"] = e.story;
    row["FAMILY"] = e.family;
    row["FOUNDER"] = e.founder;
    row["LAST_HEAD"] = e.lastHead;
    row["GENERATIONS"] = e.generations;
    row["YEARS"] = e.years;
    row["CHILDREN"] = e.children;
    row["BEST_GOLD"] = e.bestGold;
    row["END"] = Chronicle::EndId(e.end);
    return row;
}

}  // namespace

HallEntry HallEntry::Of(GameData& game) {
    HallEntry e;
    const Chronicle& chronicle = game.GetChronicle();
    const std::vector<Ancestor*>& ancestors = game.GetAncestor();
    Human* head = game.GetMe();
    // With no former heads, the present head is also the founder.
    const Human* founder = ancestors.empty() ? head : ancestors.front();
    e.story = chronicle.Story();
    e.family = founder ? founder->GetLastName() : std::string();
    e.founder = Chronicle::NameOf(founder);
    e.lastHead = Chronicle::NameOf(head);
    e.generations = game.GetGeneration() + 1;
    e.years = game.GetYears();
    e.end = game.GetStoryEnd();
    // What the chronicle counted, or for a family older than it, what the
    // former heads' records and the living family still tell.
    int born = 0, kept = 0, best = game.GetPlayerGold();
    for (const Chronicle::Generation& g : chronicle.Generations()) {
        born += g.Count(Chronicle::BIRTH);
        best = std::max(best, g.bestGold);
    }
    for (Ancestor* a : ancestors) {
        kept += a->GetSon() + a->GetDaughter();
        best = std::max(best, a->GetGold());
    }
    kept += game.GetSonNumber(false) + game.GetDaughterNumber(false);
    // The larger count is taken, not the sum, since both may include the same children: 5 births
    // and 3 kept give 5, while no recorded births and 3 kept give 3.
    e.children = std::max(born, kept);
    e.bestGold = best;
    return e;
}

Hall Hall::Read() {
    Hall hall;
    Json::Value list;
    const std::string path = Path();
    // An empty array is a valid list, so it gives an empty hall without a look at the previous
    // copy.
    if (!ReadList(path, list) && !ReadList(safefile::PreviousOf(path), list)) return hall;
    for (const Json::Value& row : list)
        if (row.isObject() && hall.entries_.size() < kMaxEntries) hall.entries_.push_back(EntryFrom(row));
    return hall;
}

void Hall::Add(HallEntry entry) {
    // Must run before the move below, because the lambda still reads entry.story. Rows with an
    // empty story are never matched as duplicates.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const HallEntry& e) { return !entry.story.empty() && e.story == entry.story; }),
                   entries_.end());
    entries_.insert(entries_.begin(), std::move(entry));
    if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
}

std::string Hall::Text() const {
    Json::Value list(Json::arrayValue);
    for (const HallEntry& e : entries_) list.append(RowOf(e));
    return Json::FastWriter().write(list);
}

bool Hall::Write() const {
    const std::string path = Path();
    // The callback hands Replace the same test that Read() applies: a regular file holding a JSON
    // array.
    const bool ok = safefile::Replace(path, Text(), [](const std::string& old) {
        Json::Value list;
        return ReadList(old, list);
    });
    if (!ok) engine::log("hall of past families not written: %s", path.c_str());
    return ok;
}
