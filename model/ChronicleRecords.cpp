// The chronicle in the save file: records of its own kinds after the game's.
#include <algorithm>

#include "model/Chronicle.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/JsonFields.h"

namespace {

constexpr int kCountMax = GameData::kSaveCountMax;
constexpr int kGoldMax = GameData::kGoldMax;

// The three builders below and ReadRecord must agree on every key and DATA_ID, and IsRecordKind on
// the DATA_IDs.
Json::Value StoryRecord(const std::string& story) {
    Json::Value record(Json::objectValue);
    record["DATA_ID"] = "STORY";
    record["ID"] = story;
    return record;
}

Json::Value LineageRecord(const Chronicle::Generation& g) {
    Json::Value record(Json::objectValue);
    record["DATA_ID"] = "LINEAGE";
    record["GENERATION"] = g.generation;
    record["HEAD"] = g.head;
    record["FIRST_YEAR"] = g.firstYear;
    record["LAST_YEAR"] = g.lastYear;
    Json::Value counts(Json::arrayValue);
    // Counts are saved by position alone, so moving an enumerator in Kind would assign old saves'
    // totals to the wrong kinds.
    for (int count : g.counts) counts.append(count);
    record["COUNTS"] = counts;
    record["DROPPED"] = g.dropped;
    record["BEST_GOLD"] = g.bestGold;
    record["END"] = Chronicle::EndId(g.end);
    return record;
}

Json::Value EntryRecord(const Chronicle::Entry& e) {
    Json::Value record(Json::objectValue);
    record["DATA_ID"] = "CHRONICLE";
    record["KIND"] = Chronicle::KindId(e.kind);
    record["YEAR"] = e.year;
    record["GENERATION"] = e.generation;
    record["NAME"] = e.name;
    record["OTHER"] = e.other;
    record["ID"] = e.id;
    record["VALUE"] = e.value;
    return record;
}

// Text IDs and names are short; a file's longer one would only overflow a label.
std::string ReadId(const Json::Value& record, const char* key) {
    std::string id(fields::TextOf(record, key));
    // The limit is in bytes, and a longer text is emptied rather than cut: 64 bytes are kept
    // whole, 65 become nothing.
    if (id.size() > 64) id.clear();
    return id;
}

}  // namespace

bool Chronicle::IsRecordKind(std::string_view dataId) {
    return dataId == "STORY" || dataId == "LINEAGE" || dataId == "CHRONICLE";
}

void Chronicle::AppendRecords(Json::Value& document) const {
    // An untouched chronicle adds no records. If any of the three parts has content, the STORY
    // record is written too, even with an empty name.
    if (generations_.empty() && entries_.empty() && story_.empty()) return;
    document.append(StoryRecord(story_));
    for (const Generation& g : generations_) document.append(LineageRecord(g));
    for (const Entry& e : entries_) document.append(EntryRecord(e));
}

// Yields the same records in the same order as AppendRecords, as pointers to text. Story and
// lineage texts live in `fresh`, entry texts in the entries themselves, so the pointers hold only
// while both stay unchanged. `fresh` is a deque because its push_back leaves earlier elements in
// place, where a growing vector would move them.
void Chronicle::AppendRecordTexts(std::deque<std::string>& fresh,
                                  std::vector<const std::string*>& records) const {
    if (generations_.empty() && entries_.empty() && story_.empty()) return;
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    fresh.push_back(writer.write(StoryRecord(story_)));
    records.push_back(&fresh.back());
    for (const Generation& g : generations_) {
        // Written anew on each call, since a generation's totals can change between saves.
        fresh.push_back(writer.write(LineageRecord(g)));
        records.push_back(&fresh.back());
    }
    for (const Entry& e : entries_) {
        // Empty means not yet written: a serialised object has at least its braces. Later saves
        // reuse the text, so the cost falls on new entries only.
        if (e.text.empty()) e.text = writer.write(EntryRecord(e));
        records.push_back(&e.text);
    }
}

void Chronicle::ReadRecord(std::string_view dataId, const Json::Value& record) {
    using fields::IntIn;
    if (dataId == "STORY") {
        story_ = ReadId(record, "ID");
    } else if (dataId == "LINEAGE") {
        const int number = IntIn(record, "GENERATION", 0, kCountMax);
        // A second LINEAGE record with the same number reaches the same generation: its head and
        // first year stay, and the fields below are overwritten.
        Generation& g =
            Open(number, ReadName(fields::TextOf(record, "HEAD")), IntIn(record, "FIRST_YEAR", 0, kGoldMax));
        // Keeps Years() from going negative: a first year of 40 with a last year of 12 is read as
        // 40 and 40.
        g.lastYear = std::max(g.firstYear, IntIn(record, "LAST_YEAR", 0, kGoldMax));
        const Json::Value& counts = fields::Member(record, "COUNTS");
        for (unsigned i = 0; i < KIND_COUNT; ++i)
            g.counts[i] = fields::Clamp(fields::IntAt(counts, i), 0, kCountMax);
        g.dropped = IntIn(record, "DROPPED", 0, kCountMax);
        g.bestGold = IntIn(record, "BEST_GOLD", -kGoldMax, kGoldMax);
        g.end = EndFromId(fields::TextOf(record, "END"));
    } else if (dataId == "CHRONICLE") {
        Entry e;
        // An unknown kind discards the whole entry.
        if (!KindFromId(fields::TextOf(record, "KIND"), e.kind)) return;
        e.year = IntIn(record, "YEAR", 0, kGoldMax);
        e.generation = IntIn(record, "GENERATION", 0, kCountMax);
        e.name = ReadName(fields::TextOf(record, "NAME"));
        e.other = ReadName(fields::TextOf(record, "OTHER"));
        e.id = ReadId(record, "ID");
        e.value = IntIn(record, "VALUE", -kGoldMax, kGoldMax);
        // Counted already in its generation's LINEAGE record.
        entries_.push_back(std::move(e));
        while (entries_.size() > kMaxEntries) DropOldest();
    }
}
