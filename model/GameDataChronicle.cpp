// Where the game's events reach the chronicle, stamped with the year and generation.
#include <algorithm>

#include "model/GameData.h"
#include "model/Human.h"

Chronicle::Generation& GameData::CurrentGeneration() {
    if (chronicle_.Story().empty()) chronicle_.NewStory();
    Human* head = GetMe();
    // The founder began in year 0; a later head first seen in a save from
    // before the chronicle is counted from now.
    Chronicle::Generation& generation =
        chronicle_.Open(generation_, std::string(), generation_ == 0 ? 0 : years_);
    if (generation.head.empty() && head) generation.head = Chronicle::NameOf(head);
    return generation;
}

void GameData::Remember(Chronicle::Kind kind, const std::string& name, const std::string& other,
                        const std::string& id, int value) {
    Chronicle::Generation& generation = CurrentGeneration();
    generation.bestGold = std::max(generation.bestGold, gold_);
    Chronicle::Entry entry;
    entry.kind = kind;
    entry.year = years_;
    entry.generation = generation_;
    entry.name = name;
    entry.other = other;
    entry.id = id;
    entry.value = value;
    chronicle_.Add(std::move(entry));
    SaveChanged();
}

void GameData::NoteYearEnd() {
    Chronicle::Generation& generation = CurrentGeneration();
    generation.lastYear = std::max(generation.lastYear, years_);
    generation.bestGold = std::max(generation.bestGold, gold_);
    SaveChanged();
}

void GameData::EndStory(Chronicle::End end) {
    if (storyEnd_ != Chronicle::END_NONE) return;
    storyEnd_ = end;
    Human* head = GetMe();
    Remember(Chronicle::ENDING, Chronicle::NameOf(head), std::string(), Chronicle::EndId(end));
    chronicle_.SetEnd(generation_, end);
}
