/*
 * Words chronicle data for display: ids are chosen from an entry's kind, a statistic or an ending,
 * looked up with GetSystemString and, where they carry values, filled by Fill. FillId joins those
 * two steps, and EntryText and GenerationLines are built on it, so the word order rests with the
 * looked-up text. Nothing is cached; each call words its data afresh.
 */
#include "screens/tree/ChronicleText.h"

#include "app/GameState.h"

namespace tree {

namespace {

std::string Text(const std::string& id) {
    return GameState::getInstance()->GetSystemString(id);
}

// Any id other than DIVORCE and DISOWN is worded as the fire case, so a new kind of trial needs
// its own line here.
const char* CaseId(const std::string& id) {
    if (id == "DIVORCE") return "CHRONICLE_CASE_DIVORCE";
    if (id == "DISOWN") return "CHRONICLE_CASE_DISOWN";
    return "CHRONICLE_CASE_FIRE";
}

}  // namespace

std::string Fill(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The digit after '%' becomes a 0-based index: "%2" gives 1. A character below '1' goes
        // negative and wraps to a huge value, and a '%' at the very end gets values.size(), so
        // both fail the range test and are copied as they stand.
        const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        if (text[i] == '%' && n < values.size()) {
            out += values[n];
            // Skips the digit as well. The inserted value is never scanned, so "%1, %2" with
            // {"A%2", "B"} gives "A%2, B".
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string FillId(const char* id, const std::vector<std::string>& values) {
    return Fill(Text(id), values);
}

std::string YearText(int year) {
    // Years are stored from 0, so 11 is shown as 12.
    return FillId("CHRONICLE_YEAR", {std::to_string(year + 1)});
}

std::string EndText(Chronicle::End end) {
    return Text(std::string("CHRONICLE_END_") + (end == Chronicle::END_NONE ? "NONE" : Chronicle::EndId(end)));
}

std::string EntryText(const Chronicle::Entry& e) {
    const std::vector<std::string> names = {Chronicle::Shown(e.name), Chronicle::Shown(e.other)};
    switch (e.kind) {
        case Chronicle::GIRLFRIEND_LOST:
            return FillId(e.id == "GONE" ? "CHRONICLE_GIRLFRIEND_GONE" : "CHRONICLE_GIRLFRIEND_PARTED", names);
        case Chronicle::ELECTION:
            return FillId("CHRONICLE_ELECTION", {std::to_string(e.value)});
        case Chronicle::PROJECT:
            return FillId("CHRONICLE_PROJECT", {Text(e.id)});
        case Chronicle::PROJECT_FAILED:
            return FillId("CHRONICLE_PROJECT_FAILED", {Text(e.id)});
        case Chronicle::TRIAL:
            // Here value is a flag, nonzero for a trial won, while for an election it is the
            // number shown.
            return FillId(e.value ? "CHRONICLE_TRIAL_WON" : "CHRONICLE_TRIAL_LOST", {Text(CaseId(e.id)), names[0]});
        case Chronicle::RIVAL_TRIAL:
            return FillId(e.value ? "CHRONICLE_TRIAL_WON" : "CHRONICLE_TRIAL_LOST",
                          {Text("CHRONICLE_CASE_RIVAL"), names[0]});
        case Chronicle::ENDING:
            return FillId("CHRONICLE_ENDING", {EndText(Chronicle::EndFromId(e.id))});
        default:
            break;
    }
    // Kinds without a case above take their id from KindId, with name as %1 and other as %2. The
    // joined string is a temporary that lives until FillId returns, so its c_str() stays valid for
    // the call.
    return FillId((std::string("CHRONICLE_") + Chronicle::KindId(e.kind)).c_str(), names);
}

std::vector<std::string> GenerationLines(const Chronicle::Generation* g) {
    if (!g) return {Text("STAT_NONE")};
    auto count = [&](const char* id, int n) { return FillId(id, {std::to_string(n)}); };
    std::vector<std::string> lines = {
        count("STAT_YEARS", g->Years()),
        count("STAT_WIVES", g->Count(Chronicle::MARRIAGE)),
        count("STAT_CHILDREN", g->Count(Chronicle::BIRTH)),
        count("STAT_ELECTIONS", g->Count(Chronicle::ELECTION)),
        count("STAT_PROJECTS", g->Count(Chronicle::PROJECT)),
        FillId("STAT_BEST_GOLD", {GameState::MoneyUnit(g->bestGold, GameState::MONEY_MINUS_ONLY)}),
    };
    // A generation still going has not ended yet.
    if (g->end != Chronicle::END_NONE) lines.push_back(FillId("STAT_END", {EndText(g->end)}));
    if (g->dropped > 0) lines.push_back(count("STAT_DROPPED", g->dropped));
    return lines;
}

}  // namespace tree
