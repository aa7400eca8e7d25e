// The conception round: its rules in numbers, whole rounds won and lost
// through taps, the touch rules, acid, and what the round leaves in the game.
#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "model/GameData.h"
#include "screens/conception/Fertilization.h"
#include "screens/conception/Ovum.h"
#include "screens/conception/Sperm.h"
#include "screens/home/MainMenu.h"
#include "tests/screens/conception/ConceptionFixture.h"
#include "ui/GaugeBar.h"

namespace {

TEST(FertilizationRulesTest, DamagePerHitAndOvumCount) {
    struct Damage {
        int power, damage;
    };
    // The steps are uneven: power 1 to 3 adds 3, 3 to 5 adds 4, and 5 to 6 adds 3. Power 0 counts
    // as power 1.
    for (const Damage& c : {Damage{1, 10}, Damage{6, 20}, Damage{0, 10}, Damage{3, 13}, Damage{5, 17}}) {
        SCOPED_TRACE(c.power);
        EXPECT_EQ(Fertilization::DamagePerHit(c.power), c.damage);
    }

    struct Ova {
        int twin, advantage, draw, count;
    };
    // Low draws give more ova, and the pairs of rows sit on either side of each limit. At twin
    // level 2 a faithful wife gets three for draws 0 to 3, two for 4 to 19 and one from 20 up.
    // ADVANTAGE_SEX moves those limits to 14 and 70. Twin level 0 gives one ovum even on the best
    // draw.
    const Ova cases[] = {
        {2, Human::ADVANTAGE_FAITHFUL, 0, 3},  {2, Human::ADVANTAGE_FAITHFUL, 3, 3},
        {2, Human::ADVANTAGE_FAITHFUL, 4, 2},  {2, Human::ADVANTAGE_FAITHFUL, 19, 2},
        {2, Human::ADVANTAGE_FAITHFUL, 20, 1}, {2, Human::ADVANTAGE_FAITHFUL, 100, 1},
        {2, Human::ADVANTAGE_SEX, 13, 3},      {2, Human::ADVANTAGE_SEX, 14, 2},
        {2, Human::ADVANTAGE_SEX, 69, 2},      {2, Human::ADVANTAGE_SEX, 70, 1},
        {0, Human::ADVANTAGE_FAITHFUL, 0, 1},
    };
    for (const Ova& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "twin " << c.twin << " advantage " << c.advantage << " draw " << c.draw);
        EXPECT_EQ(Fertilization::CountOva(c.twin, c.advantage, c.draw), c.count);
    }
}

class FertilizationTest : public ConceptionFixture {
protected:
    // Reads the pregnancy from the save file on disk, not from the running game, so it shows what
    // was really written. It returns -1 when no family record has the name, which cannot be
    // mistaken for a wife with no pregnancy.
    int pregnancyInSlot(const std::string& firstName) {
        Json::Value save;
        Json::Reader().parse(readFile(slotPath(0)), save);
        for (const Json::Value& record : save)
            if (record["DATA_ID"].asString() == "FAMILY" && record["FIRST_NAME"].asString() == firstName)
                return record["PREGNANCY"].asInt();
        return -1;
    }
};

TEST_F(FertilizationTest, TenHitsAtPowerOneFertilizeTheOvumAndTheWinIsSaved) {
    // The head's health is the round's supply of sperm, so 40 less ten shots must leave 30.
    Human* wife = startWithWife(40);
    Fertilization* round = play(wife);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->GetState(), Fertilization::STATE_READY);
    ASSERT_EQ(ova().size(), 1u);
    EXPECT_EQ(ova()[0]->getPosition(), engine::Vec2(320, 680));
    skipReady();
    ASSERT_EQ(round->GetState(), Fertilization::STATE_PLAYING);

    // Nine hits of 10 bring the ovum from 100 down to 10, one hit short of the win. The two
    // seconds after them let the last shots arrive before the HP is read.
    shootAt(320, 9);
    stepSeconds(2);
    ASSERT_EQ(ova().size(), 1u);
    EXPECT_EQ(ova()[0]->GetHP(), 10);
    EXPECT_EQ(wife->GetPregnancy(), 0);

    shootAt(320, 1);
    stepSeconds(2);
    EXPECT_EQ(round->GetState(), Fertilization::STATE_WON);
    EXPECT_EQ(wife->GetPregnancy(), 1);
    // A win also raises the wife's difficulty by one, from 0 to 1, so her next round is harder.
    EXPECT_EQ(wife->GetDifficult(), 1);
    EXPECT_EQ(round->GetSpermLeft(), 30);

    // The finished round stays on show for a while before it gives way to the main screen. Health
    // and the save are checked after that, when the 30 sperm left have become the head's health.
    stepSeconds(4);
    ASSERT_NE(shown<MainMenu>(), nullptr);
    EXPECT_EQ(game()->GetPlayerHealth(), 30);
    EXPECT_EQ(pregnancyInSlot("Ann"), 1);
}

TEST_F(FertilizationTest, ThreeOvaWearTheGaugeDownAndAllFertilizedWinsAtOnce) {
    WifeTraits traits;
    traits.twinLevel = 51;  // a chance over 100: always three
    Human* wife = startWithWife(100, traits);
    game()->SetSpermPower(6);  // 20 a hit, five hits an ovum
    Fertilization* round = play(wife);
    ASSERT_EQ(ova().size(), 3u);
    auto* gauge = dynamic_cast<GaugeBar*>(round->getChildByTag(Fertilization::TAG_GAUGE));
    ASSERT_NE(gauge, nullptr);
    skipReady();

    shootAt(160, 1);
    stepSeconds(2);
    EXPECT_EQ(gauge->GetPercent(), 93);  // 280 of 300
    shootAt(160, 4);
    stepSeconds(2);
    // The first ovum is gone, so 200 of 300 is left: 66.7 percent, shown as 66 with the fraction
    // dropped.
    EXPECT_EQ(gauge->GetPercent(), 66);
    EXPECT_EQ(wife->GetPregnancy(), 1);
    EXPECT_EQ(round->GetState(), Fertilization::STATE_PLAYING);

    shootAt(480, 5);
    // The last five go while the first are still on their way: the round is
    // won the frame after the last ovum goes, with sperm still in flight.
    for (int i = 0; i < 5; ++i) {
        tap(320, 60);
        stepFrames(3);
    }
    playOut(3);
    EXPECT_EQ(round->GetState(), Fertilization::STATE_WON);
    EXPECT_EQ(gauge->GetPercent(), 0);
    EXPECT_EQ(wife->GetPregnancy(), 3);
    // Time still on the clock shows that the last ovum ended the round, not the timer.
    EXPECT_GT(round->GetTimeLeft(), 0);
}

TEST_F(FertilizationTest, RoundsThatRunOut) {
    struct Case {
        const char* what;
        int health;
        int habit;
        int shots;  // at x 60, clear of the ovum
        int spermLeft;
        bool lostAtOnce;  // lost in the first frame of play
    };
    const Case cases[] = {
        {"no health: lost on the first playing frame", 0, Human::HABIT_LUXURY, 0, 0, true},
        {"time runs out with sperm left", 10, Human::HABIT_LUXURY, 0, 10, false},
        {"the last three sperm shot past the ovum", 3, Human::HABIT_LUXURY, 3, 0, false},
        {"a shot costs two with the habit, never below 0", 1, Human::HABIT_SEX, 1, 0, false},
    };
    // Health goes in as the supply and what is left comes back as health, so spermLeft is checked
    // twice: on the round, then on the head after the return to the main screen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WifeTraits traits;
        traits.habit = c.habit;
        Human* wife = startWithWife(c.health, traits);
        Fertilization* round = play(wife);
        skipReady();
        if (c.lostAtOnce) {
            EXPECT_EQ(round->GetState(), Fertilization::STATE_LOST);
        }
        // Fires nothing in the first two cases. The three shots of the third take 0.6 seconds,
        // short enough for some to be in flight when the state is read.
        shootAt(60, c.shots, 0.2f);
        if (c.shots > 0) {
            // Out of sperm, but the round waits for those still flying.
            EXPECT_EQ(round->GetState(), Fertilization::STATE_RUNNING_OUT);
            EXPECT_FALSE(sperm().empty());
        }
        playOut();
        EXPECT_EQ(round->GetState(), Fertilization::STATE_LOST);
        EXPECT_EQ(round->GetSpermLeft(), c.spermLeft);
        // A lost round leaves the difficulty alone; only a win raises it.
        EXPECT_EQ(wife->GetDifficult(), 0);
        stepSeconds(4);
        ASSERT_NE(shown<MainMenu>(), nullptr);
        EXPECT_EQ(game()->GetPlayerHealth(), c.spermLeft);
        // The next case starts its own game, so this one is deleted first.
        GameState::getInstance()->DeleteGame();
    }
}

TEST_F(FertilizationTest, TouchesBeforePlayAndSecondFingersAreRefused) {
    Human* wife = startWithWife(50);
    Fertilization* round = play(wife);
    tap(320, 60);  // during READY
    EXPECT_EQ(round->GetSpermLeft(), 50);
    skipReady();

    // A touch above the band fires from the band's top at the touch's x.
    tap(200, 500);
    ASSERT_EQ(sperm().size(), 1u);
    EXPECT_EQ(sperm()[0]->getPositionX(), 200);
    EXPECT_NEAR(sperm()[0]->getPositionY(), 120, 16);

    // The tap at 200 took one sperm and this touch takes another: 50 down to 48. The finger stays
    // down, so the next touch really is a second one.
    touchDown(0, 100, 60);
    EXPECT_EQ(round->GetSpermLeft(), 48);
    touchDown(1, 500, 60);  // without auto shot a second finger fires nothing
    EXPECT_EQ(round->GetSpermLeft(), 48);
    touchUp(1, 500, 60);
    touchUp(0, 100, 60);
    // With both fingers lifted, a new tap fires again, so a refused finger does not block later
    // ones.
    tap(500, 60);
    EXPECT_EQ(round->GetSpermLeft(), 47);
}

TEST_F(FertilizationTest, AutoShotFiresEveryFifthOfASecondWhileHeld) {
    Human* wife = startWithWife(100);
    GameSetting::getInstance()->SetAutoShot(true);
    Fertilization* round = play(wife);
    skipReady();

    int left = round->GetSpermLeft();
    touchDown(0, 60, 60);
    // The timer ran while no finger was down: the frame of the touch fires.
    EXPECT_EQ(round->GetSpermLeft(), left - 1);
    left = round->GetSpermLeft();
    // Holds the frame number of each shot, with 0 for the one fired by the touch itself.
    std::vector<int> shotFrames = {0};
    for (int frame = 1; frame <= 120; ++frame) {
        // The move stands in for the step in this pass and is counted as one frame, so the gaps
        // between shots stay comparable across it.
        if (frame == 60)
            touchMove(0, 580, 300);  // moving follows the finger, still from the band
        else
            stepFrames(1);
        ASSERT_GE(left - round->GetSpermLeft(), 0);
        EXPECT_LE(left - round->GetSpermLeft(), 1) << "two shots in one frame";
        if (round->GetSpermLeft() < left) shotFrames.push_back(frame);
        left = round->GetSpermLeft();
    }
    touchUp(0, 580, 300);
    // The setting is shared and outlives the test, so it is switched off before the ASSERT below
    // can leave the function early.
    GameSetting::getInstance()->SetAutoShot(false);

    // With gaps of 12 or 13 frames, 120 frames hold nine or ten shots besides the first.
    ASSERT_GE(shotFrames.size(), 9u);
    for (std::size_t i = 1; i < shotFrames.size(); ++i) {
        // A fifth of a second is 12 frames at 60 a second. The thirteenth is allowed for a timer
        // that falls just short on the twelfth.
        EXPECT_GE(shotFrames[i] - shotFrames[i - 1], 12) << "shot " << i << " at frame " << shotFrames[i];
        EXPECT_LE(shotFrames[i] - shotFrames[i - 1], 13);
    }
    int fromRight = 0;
    // Counts the shots at exactly the x the finger moved to, which must have been fired after the
    // move.
    for (Sperm* shot : sperm()) fromRight += shot->getPositionX() == 580;
    EXPECT_GT(fromRight, 0);
}

TEST_F(FertilizationTest, AFingerHeldPastTheClockStopsFiring) {
    // At five shots a second 1000 sperm last 200 seconds, so the clock has to run out first.
    Human* wife = startWithWife(1000);
    GameSetting::getInstance()->SetAutoShot(true);
    Fertilization* round = play(wife);
    skipReady();
    touchDown(0, 60, 60);
    while (round->GetState() == Fertilization::STATE_PLAYING) stepFrames(1);
    // Taken as soon as play stops. The same number at the end shows that the held finger fired
    // nothing more.
    const int left = round->GetSpermLeft();
    EXPECT_GT(left, 0);
    // Still held: the round only waits for the shots in flight, then ends.
    playOut(5);
    touchUp(0, 60, 60);
    GameSetting::getInstance()->SetAutoShot(false);
    EXPECT_EQ(round->GetState(), Fertilization::STATE_LOST);
    EXPECT_EQ(round->GetSpermLeft(), left);
}

TEST_F(FertilizationTest, AcidWearsDownSperm) {
    struct Case {
        int shield;
        int drops;
        bool survives;
    };
    // Each drop takes one point: shield 3 has 1 left after two drops and 0 after the third.
    // Without a shield the first drop is enough, just as with shield 1.
    for (const Case& c : {Case{0, 1, false}, Case{1, 1, false}, Case{3, 2, true}, Case{3, 3, false}}) {
        SCOPED_TRACE(testing::Message() << "shield " << c.shield << ", " << c.drops << " drops");
        Human* wife = startWithWife(50);
        game()->SetSpermShield(c.shield);
        Fertilization* round = play(wife);
        skipReady();
        tap(40, 60);
        ASSERT_EQ(sperm().size(), 1u);
        Sperm* shot = sperm()[0];
        // The extra reference keeps the shot readable after the round removes it, so a missing
        // parent can be taken as the sign that it is gone. The release below balances it.
        shot->retain();
        for (int i = 0; i < c.drops; ++i) {
            // The shot is still climbing, so its height is read anew for each drop, which starts
            // 60 above it and falls towards it. The eight frames give them time to meet before the
            // next drop is made.
            round->CreateHCl(engine::Vec2(40, shot->getPositionY() + 60), b2Vec2(0, -10));
            stepFrames(8);
        }
        EXPECT_EQ(shot->getParent() != nullptr, c.survives);
        EXPECT_EQ(shot->GetHP(), c.survives ? c.shield - c.drops : 0);
        EXPECT_TRUE(findAllByTag(Fertilization::TAG_HCL).empty()) << "every drop goes with its hit";
        shot->release();
        GameState::getInstance()->DeleteGame();
    }
}

TEST_F(FertilizationTest, OvaDriftAndDropAcidByDifficulty) {
    struct Case {
        int difficulty;
        bool sideways, upDown, acid;
    };
    // In these cases the sideways drift starts at 1, acid at 2 and the up and down drift at 5. At
    // 6 the sideways drift is gone again.
    const Case cases[] = {
        {0, false, false, false}, {1, true, false, false}, {2, true, false, true},
        {4, true, false, true},   {5, true, true, true},   {6, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        WifeTraits traits;
        traits.difficulty = c.difficulty;
        Human* wife = startWithWife(50, traits);
        play(wife);
        ASSERT_EQ(ova().size(), 1u);
        Ovum* ovum = ova()[0];
        // Each level takes a tenth off the size: difficulty 4 gives a scale of 0.6.
        EXPECT_FLOAT_EQ(ovum->getScale(), 1.0f - static_cast<float>(c.difficulty) / 10.0f);
        const engine::Vec2 start = ovum->getPosition();
        bool acidSeen = false;
        for (int frame = 0; frame < 80; ++frame) {  // the ova move and drop acid while READY shows
            stepFrames(1);
            acidSeen = acidSeen || !findAllByTag(Fertilization::TAG_HCL).empty();
        }
        const engine::Vec2 moved = ovum->getPosition() - start;
        // Compared with the flag both ways, so an ovum that should keep still fails the test when
        // it drifts by more than 1.
        EXPECT_EQ(std::fabs(moved.x) > 1, c.sideways);
        EXPECT_EQ(std::fabs(moved.y) > 1, c.upDown);
        EXPECT_EQ(acidSeen, c.acid);
        GameState::getInstance()->DeleteGame();
    }
}

TEST_F(FertilizationTest, ASeededRoundPlaysTheSameTwice) {
    // Moving ova, acid and one shot every 0.1 s: the same seed and taps give the same round.
    auto playOnce = [this] {
        WifeTraits traits;
        traits.difficulty = 4;
        traits.twinLevel = 51;
        Human* wife = startWithWife(120, traits);
        Fertilization* round = play(wife);
        skipReady();
        std::vector<int> trace;
        for (int i = 0; i < 100 && round->GetState() == Fertilization::STATE_PLAYING; ++i) {
            // Moves 53 to the right each time and wraps within x 100 to 539, so the shots sweep
            // across all three ova in a fixed pattern.
            tap(static_cast<float>(100 + (i * 53) % 440), 60);
            stepFrames(4);
            // One total for each shot, over the ova still there: three untouched ova make 300, and
            // a fertilized one no longer counts.
            int hp = 0;
            for (Ovum* ovum : ova()) hp += ovum->GetHP();
            trace.push_back(hp);
        }
        playOut();
        trace.push_back(wife->GetPregnancy());
        // playOut returns on the frame the round ends, before the main screen takes over, so the
        // round can still be asked.
        trace.push_back(round->GetSpermLeft());
        GameState::getInstance()->DeleteGame();
        return trace;
    };
    const std::vector<int> first = playOnce();
    // The trace ends with the pregnancy and the sperm left, so the last HP total is third from the
    // end. With fewer than three entries that index would run below zero.
    ASSERT_GE(first.size(), 3u);
    EXPECT_LT(first[first.size() - 3], 300) << "the shots hit nothing";
    // startWithWife seeds the random numbers again on each call, so the second run starts from the
    // same point as the first.
    EXPECT_EQ(playOnce(), first);
}

TEST_F(FertilizationTest, APartnerWhoCannotPlayLeadsBackToTheMainScreen) {
    Human* wife = startWithWife(50);
    game()->EraseFamily(wife);  // divorced since the list was made
    EXPECT_EQ(play(wife), nullptr);
    EXPECT_NE(shown<MainMenu>(), nullptr);
    // Let go of only now, because play above was still handed this pointer after she had left the
    // family.
    wife->release();

    EXPECT_EQ(play(nullptr), nullptr);
    EXPECT_NE(shown<MainMenu>(), nullptr);
    // Neither refused round cost anything: health is still the 50 it started with.
    EXPECT_EQ(game()->GetPlayerHealth(), 50);
}

}  // namespace
