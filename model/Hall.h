#pragma once
// The hall of past families: one row per finished story, kept in its own
// file in the writable folder ("hall.json"), written crash-safely like the
// slots. Reusing a slot never touches it; the same story ending twice (a
// slot reloaded and played to its end again) keeps its newer row.
#include <string>
#include <vector>

#include "model/Chronicle.h"

class GameData;

struct HallEntry {
    std::string story;
    std::string family;   // the founder's family name
    std::string founder;  // the first head
    std::string lastHead;
    int generations = 0;
    int years = 0;
    int children = 0;
    int bestGold = 0;
    Chronicle::End end = Chronicle::END_NONE;

    // What a story that ends now leaves behind.
    static HallEntry Of(GameData& game);
};

class Hall {
public:
    static constexpr const char* kFileName = "hall.json";
    static constexpr std::size_t kMaxEntries = 200;

    // The file as it is (or its previous copy); an unreadable one reads empty.
    static Hall Read();
    const std::vector<HallEntry>& Entries() const { return entries_; }
    // Newest first; a row of the same story is replaced, the oldest dropped past the bound.
    void Add(HallEntry entry);
    // False when the file could not be written (the old one stays).
    bool Write() const;
    std::string Text() const;

private:
    std::vector<HallEntry> entries_;
};
