#pragma once
// The whole-game soak's player: from a new game it plays year after year
// through the main screen's buttons like a person after the long game. It
// courts and marries, plays the conception round with a wife, lets the
// children grow, runs projects and court cases, and hands the family to a
// son once one is grown and the head is getting on; in between it taps its
// way around every screen at random like an idle thumb and answers the
// year's questions at random.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/screens/FrontFixture.h"

class Human;
class Job;
namespace engine {
class MenuItem;
}

// The main screen's activities the player opens, by index.
std::size_t SoakActivityCount();
const char* SoakActivityName(std::size_t index);

class WholeGameSoakTest : public FrontFixture {
protected:
    // What the player is after on the screens of one visit.
    // Play: an idle thumb. Pursue: forward through the screens (a wife, a
    // round, a project, a case). HandOver: to the court's succession.
    enum class Aim { Play, Pursue, HandOver };

    // Seeds the draws and clears what the last seed reached.
    void beginSeed(long seed);
    void playSeed(long seed);
    void newGame();
    // The activities of one year, the ones the player is after first; false
    // when the game ended on the way (and a new one began).
    bool playYear();
    // Ends the year from the main screen; false when the game is over.
    bool endYear();
    void checkYear(int year);
    // The seed's last years end a game: no family of the soak's years wins
    // the presidency five times nor gathers the final vote's followers, so
    // the family is given both and the player goes to the vote.
    static constexpr int kEndingYears = 6;
    void stageTheVote();
    // Nor does one raise the ginseng farm's seven farmers: on the farm seeds,
    // from three eighths of the seed's years until the vote and until a
    // harvest is won, daughters are farmhands for the year's play and a
    // patron pays the farm's price; after the play they go back to what they
    // were, so the family's road changes as little as it can
    // (WholeGameSoakProjects.cpp).
    void stageTheFarm();
    void endTheFarm();

    // What the run reached, for its report.
    int generationsReached() const { return generations_; }
    int handovers() const { return handovers_; }
    const std::set<int>& scenesReached() const { return scenes_; }
    long taps() const { return taps_; }
    int games() const { return games_; }
    const std::vector<int>& visits() const { return visits_; }

    std::mt19937 thumb_;

private:
    void visit(std::size_t activity, Aim aim);
    void noteScreen();
    void tourTheTitle();
    std::string shownScreenName() const;
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(thumb_) < p; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(thumb_); }
    bool atMain() const;
    bool atTitle() const;

    std::vector<engine::MenuItem*> pressable() const;
    void tapAtItem(const std::vector<engine::MenuItem*>& items);
    std::vector<engine::MenuItem*> LongGameAnswers(const std::vector<engine::MenuItem*>& items);
    void tapSomething();
    // A tap toward the aim on the screen shown; false when it has none here.
    bool tapTowards(Aim aim);
    // Taps the pressable button captioned with the text, or the spot of a
    // label that shows it; false when neither is on the screen.
    bool tapCaption(const char* id);
    // The pressable button captioned with the text; null when there is none.
    engine::MenuItem* pressableWith(const char* id) const;
    bool tapListPanel();
    bool tapHeirWithAJob();
    // Holds a finger under the ova until the round ends by itself.
    void playConceptionRound();
    bool wantsToHandOver();
    // The family projects (WholeGameSoakProjects.cpp).
    Human* yearEndSubject() const;
    bool teamAtHome();
    // Some seeds play a rich family (WholeGameSoakFrontEnd.cpp), others farm.
    bool richSeed() const { return seed_ % 3 == 2; }
    bool farmSeed() const { return seed_ % 3 == 1; }
    engine::MenuItem* projectAnswer(const std::vector<engine::MenuItem*>& items);
    bool tapProjectRow();
    bool staffTeam();

    long seed_ = 0;
    bool launched_ = false;
    bool votePending_ = false;  // the staged vote still to be won in this game
    std::vector<int> visits_;
    std::set<int> scenes_;
    int generations_ = 0;  // the highest generation a head of any game had
    int handovers_ = 0;
    int games_ = 0;
    long taps_ = 0;
    int memberTaps_ = 0;  // panels ticked on this visit's team screen
    // The farmhands of this year's play, with the job and strength they had.
    struct Farmhand {
        Human* human;
        Job* job;
        int strength;
    };
    std::vector<Farmhand> farmhands_;
    int patronGold_ = 0;  // what the patron gave this year for the farm
};
