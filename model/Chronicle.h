#pragma once
// The family's history as it happens: what happened, in which year and
// generation, and to whom. Entries hold names and text IDs, never finished
// sentences, so the history reads in whatever language the player picks.
//
// Only the newest kMaxEntries are kept; each generation's totals count every
// entry ever recorded, so what is dropped still shows in the statistics.
#include <json/json.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

class Human;

class Chronicle {
public:
    // An entry saves its kind by name; a LINEAGE record's COUNTS follow this
    // order, so new kinds go at the end.
    enum Kind {
        FOUNDED,          // name: the first head
        BIRTH,            // name: the child, other: the mother
        MARRIAGE,         // the head weds: name the bride
        CHILD_MARRIAGE,   // name: the child, other: the spouse
        DEATH,            // name: who died
        MOVED_OUT,        // a married child set up house: name
        LEFT_HOME,        // name walked out
        GIRLFRIEND,       // name: a woman met
        GIRLFRIEND_LOST,  // name; id: why (GONE married elsewhere, REFUSED a proposal, DIED)
        ELECTION,         // value: presidencies so far
        PROJECT,          // a project done; id: the project's text ID
        TRIAL,            // id: DIVORCE / DISOWN / FIRE, name: the defendant, value: 1 won
        RIVAL_TRIAL,      // name: the brother, value: 1 the head won
        HANDOVER,         // name: the old head, other: the new head
        ENDING,           // id: how the story ended (End's ID), name: the head
        PROJECT_FAILED,   // id: the project's text ID
        KIND_COUNT
    };

    // How a generation ended. Saved by name.
    enum End { END_NONE, END_HANDOVER, END_DEATH, END_NO_HEIR, END_ELECTION, END_SPACE, END_COUNT };

    struct Entry {
        Kind kind = FOUNDED;
        int year = 0;
        int generation = 0;
        std::string name;
        std::string other;
        std::string id;
        int value = 0;
        // The entry's save record, written once: entries never change.
        mutable std::string text;
    };

    // One head's time: counted as it happens, kept when entries are dropped.
    struct Generation {
        int generation = 0;
        std::string head;
        int firstYear = 0;
        int lastYear = 0;
        int counts[KIND_COUNT] = {};
        int dropped = 0;  // entries of this generation no longer kept
        int bestGold = 0;
        End end = END_NONE;
        int Years() const { return lastYear - firstYear; }
        int Count(Kind kind) const { return counts[kind]; }
    };

    static constexpr std::size_t kMaxEntries = 2000;

    // Records an entry and counts it in its generation (opened if need be).
    void Add(Entry entry);
    // The generation `generation`, opened with `head` and `year` when new;
    // its last year and best gold follow the game.
    Generation& Open(int generation, const std::string& head, int year);
    // Both change only a generation already open.
    void NoteYear(int generation, int year);
    void NoteGold(int generation, int gold);
    void SetEnd(int generation, End end);
    void Clear();
    // A name that tells one story from another (the hall keeps one row per story).
    const std::string& Story() const { return story_; }
    void SetStory(std::string story) { story_ = std::move(story); }
    // A fresh story name from the random generator.
    void NewStory();

    const std::deque<Entry>& Entries() const { return entries_; }
    const std::vector<Generation>& Generations() const { return generations_; }
    // Null when the generation was never opened.
    const Generation* Find(int generation) const;

    // A person's name as the chronicle keeps it: family and given name apart
    // (joined by a unit separator), so each language puts them in its order.
    static std::string NameOf(const Human* person);
    // The kept name as the current language shows it; any other text as it is.
    static std::string Shown(const std::string& kept);
    // A kept name read from a file, each part cut like a person's.
    static std::string ReadName(std::string_view text);

    static const char* KindId(Kind kind);
    static bool KindFromId(std::string_view id, Kind& kind);
    static const char* EndId(End end);
    static End EndFromId(std::string_view id);

    // --- the save's records (ChronicleRecords.cpp), written after the game's own:
    // one STORY, one LINEAGE per generation, one CHRONICLE per entry, oldest first.
    static bool IsRecordKind(std::string_view dataId);
    void AppendRecords(Json::Value& document) const;
    // Each record's text as FastWriter writes it; entries' texts are kept.
    void AppendRecordTexts(std::deque<std::string>& fresh, std::vector<const std::string*>& records) const;
    // One record of a kind IsRecordKind names; bad values are brought in range.
    void ReadRecord(std::string_view dataId, const Json::Value& record);

private:
    Generation* FindMutable(int generation);
    void DropOldest();

    std::deque<Entry> entries_;
    std::vector<Generation> generations_;  // by generation number
    std::string story_;
};
