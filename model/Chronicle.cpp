/*
 * Keeps a family history in two forms: a capped queue of entries, and one running total per
 * generation in a vector sorted by generation number. Add feeds both, opening the generation
 * first, so the totals outlive the entries that DropOldest removes. The Note methods and SetEnd go
 * through FindMutable and do nothing for a generation not yet open. The ID lookups and name
 * helpers turn kinds, ends and persons into text that can be saved and read back.
 */
#include "model/Chronicle.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "model/Human.h"

namespace {

constexpr const char* kKindIds[] = {
    "FOUNDED",   "BIRTH",     "MARRIAGE",    "CHILD_MARRIAGE",  "DEATH",
    "MOVED_OUT", "LEFT_HOME", "GIRLFRIEND",  "GIRLFRIEND_LOST", "ELECTION",
    "PROJECT",   "TRIAL",     "RIVAL_TRIAL", "HANDOVER",        "ENDING", "PROJECT_FAILED"};

constexpr const char* kEndIds[] = {"",        "HANDOVER", "DEATH",
                                                       "NO_HEIR", "ELECTION", "SPACE"};

// The array size comes from its initialiser, so a kind added without an ID stops the build. Order
// is not checked: each ID must stand at its enumerator's position.
static_assert(sizeof kKindIds / sizeof *kKindIds == Chronicle::KIND_COUNT, "every kind has its ID");
static_assert(sizeof kEndIds / sizeof *kEndIds == Chronicle::END_COUNT, "every end has its ID");

}  // namespace

const char* Chronicle::KindId(Kind kind) {
    return kind >= 0 && kind < KIND_COUNT ? kKindIds[kind] : "";
}

bool Chronicle::KindFromId(std::string_view id, Kind& kind) {
    for (int i = 0; i < KIND_COUNT; ++i)
        if (id == kKindIds[i]) {
            // On a failed search `kind` keeps its old value, so callers must test the result.
            kind = static_cast<Kind>(i);
            return true;
        }
    return false;
}

const char* Chronicle::EndId(End end) {
    return end >= 0 && end < END_COUNT ? kEndIds[end] : "";
}

Chronicle::End Chronicle::EndFromId(std::string_view id) {
    // Starts after END_NONE, which is also the answer for text that matches nothing.
    for (int i = 1; i < END_COUNT; ++i)
        if (id == kEndIds[i]) return static_cast<End>(i);
    return END_NONE;
}

namespace {

constexpr char kNameSeparator = '\x1f';

}  // namespace

std::string Chronicle::NameOf(const Human* person) {
    if (!person) return std::string();
    return person->GetLastName() + kNameSeparator + person->GetFirstName();
}

std::string Chronicle::Shown(const std::string& kept) {
    const std::size_t at = kept.find(kNameSeparator);
    if (at == std::string::npos) return kept;
    return Human::ShownName(kept.substr(0, at), kept.substr(at + 1));
}

std::string Chronicle::ReadName(std::string_view text) {
    const std::size_t at = text.find(kNameSeparator);
    if (at == std::string_view::npos) return Human::CutName(text);
    return Human::CutName(text.substr(0, at)) + kNameSeparator + Human::CutName(text.substr(at + 1));
}

Chronicle::Generation* Chronicle::FindMutable(int generation) {
    auto it = std::lower_bound(generations_.begin(), generations_.end(), generation,
                               [](const Generation& g, int n) { return g.generation < n; });
    // lower_bound gives the first generation not below the number, so equality must still be
    // tested: with 0, 1 and 3 open, asking for 2 lands on 3 and yields null. The pointer goes
    // stale once Open inserts or Clear runs.
    return it != generations_.end() && it->generation == generation ? &*it : nullptr;
}

const Chronicle::Generation* Chronicle::Find(int generation) const {
    return const_cast<Chronicle*>(this)->FindMutable(generation);
}

Chronicle::Generation& Chronicle::Open(int generation, const std::string& head, int year) {
    // A known generation keeps its head and first year; the arguments count only for a new one.
    if (Generation* known = FindMutable(generation)) return *known;
    auto it = std::lower_bound(generations_.begin(), generations_.end(), generation,
                               [](const Generation& g, int n) { return g.generation < n; });
    Generation fresh;
    fresh.generation = generation;
    fresh.head = head;
    fresh.firstYear = fresh.lastYear = year;
    return *generations_.insert(it, std::move(fresh));
}

void Chronicle::Add(Entry entry) {
    if (entry.kind < 0 || entry.kind >= KIND_COUNT) return;
    Generation& generation = Open(entry.generation, std::string(), entry.year);
    ++generation.counts[entry.kind];
    generation.lastYear = std::max(generation.lastYear, entry.year);
    // A copied entry could carry the record text of its source; emptying it makes the next save
    // write this entry's own values.
    entry.text.clear();
    entries_.push_back(std::move(entry));
    while (entries_.size() > kMaxEntries) DropOldest();
}

void Chronicle::DropOldest() {
    // The generation's counts stay as they are; only `dropped` rises. The 2001st entry therefore
    // pushes out the first without changing any total.
    if (Generation* generation = FindMutable(entries_.front().generation)) ++generation->dropped;
    entries_.pop_front();
}

void Chronicle::NoteYear(int generation, int year) {
    if (Generation* g = FindMutable(generation)) g->lastYear = std::max(g->lastYear, year);
}

void Chronicle::NoteGold(int generation, int gold) {
    // Best gold starts at 0, so a year at -500 leaves it at 0.
    if (Generation* g = FindMutable(generation)) g->bestGold = std::max(g->bestGold, gold);
}

void Chronicle::SetEnd(int generation, End end) {
    if (Generation* g = FindMutable(generation)) g->end = end;
}

void Chronicle::Clear() {
    entries_.clear();
    generations_.clear();
    story_.clear();
}

void Chronicle::NewStory() {
    // Drawn one after the other: the order in which a call's arguments are
    // worked out differs between compilers and machines, and the same seed
    // must name the same story everywhere (x86's order, which saves hold).
    const unsigned long first = static_cast<unsigned long>(lrand48());
    const unsigned long second = static_cast<unsigned long>(lrand48());
    char name[24];
    // lrand48 stays below 2^31, so each half fits eight hex digits and the name takes 17 bytes
    // with its terminator. Draws of 1 and then 2 give "0000000200000001".
    std::snprintf(name, sizeof name, "%08lx%08lx", second, first);
    story_ = name;
}
