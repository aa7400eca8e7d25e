// The year-end events in the three languages: every message line, person
// panel and answer button stays on screen and clear of the others.
// Screenshots go to shots/year/<lang>-<event>.png for a look by eye.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "tests/screens/LookLanguages.h"
#include "tests/screens/year/YearFixture.h"
#include "ui/HumanPanel.h"

namespace {

using looktest::kLanguages;
using looktest::Language;
using looktest::LanguageName;

// Takes two opposite corners to world space and orders them, so a mirrored node still gets a
// positive size: corners (100, 50) and (40, 90) give a box at (40, 50), 60 wide and 40 high.
engine::Rect WorldBox(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Text boxes carry line spacing above and below the glyphs; edges that only
// touch are not an overlap.
engine::Rect Inner(engine::Rect r, bool text) {
    // A text box 40 high loses 1 + 4 = 5 at the top and 5 at the bottom, leaving 30; other boxes
    // lose 1 on each side.
    const float dy = text ? 1 + r.size.height * 0.1f : 1;
    return engine::Rect(r.minX() + 1, r.minY() + dy, r.size.width - 2, r.size.height - 2 * dy);
}

// One thing that takes up room on screen: its name for the failure message and its shrunken box
// for the checks.
struct Piece {
    std::string what;
    engine::Rect box;
};

}  // namespace

// Runs each scenario once per language. A test calls start, adds members, opens the year with
// beginYear, then steps from event to event, checking the type before it measures the layout with
// look.
class YearLookTest : public YearFixture, public ::testing::WithParamInterface<Language> {
protected:
    Human* start(int headAge) {
        // The language is set before the game starts, because useLanguage releases the game state;
        // the names drawn below then come from the game as set up for that language.
        useLanguage(GetParam().id);
        Human* head = startGame(headAge);
        head->SetLastName(game()->RandomLastName());
        head->SetFirstName(game()->RandomMaleName());
        return head;
    }
    // A member named in the game's language, with the family's last name.
    Human* member(Human::TYPE type, int age) {
        // The empty first name is a placeholder, replaced just below.
        Human* human = addMember(type, age, "");
        // Just TYPE_SON gets a male name here; any other type passed in gets a female one.
        const bool male = type == Human::TYPE_SON;
        human->SetFirstName(male ? game()->RandomMaleName() : game()->RandomFemaleName());
        // A wife keeps a last name of her own, the others take the head's, so start has to come
        // first.
        human->SetLastName(type == Human::TYPE_WIFE ? game()->RandomLastName()
                                                    : game()->GetMe()->GetLastName());
        return human;
    }

    // Gathers the boxes of labels, person panels and buttons, then checks each against the screen
    // and against the others. It uses the event layer and menu directly, so an event has to be
    // showing.
    void look(const std::string& name) {
        SCOPED_TRACE(name);
        std::vector<Piece> pieces;
        for (engine::Node* child : eventLayer()->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                // An empty label draws nothing, so its box must not count as an overlap.
                if (!label->getString().empty())
                    pieces.push_back({"'" + label->getString() + "'", Inner(WorldBox(label), true)});
            } else if (dynamic_cast<HumanPanel*>(child)) {
                pieces.push_back({"a person panel", Inner(WorldBox(child), false)});
            }
        }
        for (engine::Node* child : eventMenu()->getChildren()) {
            auto* item = dynamic_cast<engine::MenuItemImage*>(child);
            if (!item || !item->isVisible()) continue;
            pieces.push_back({"a button", Inner(WorldBox(item), false)});
            for (engine::Node* part : item->getChildren()) {
                auto* caption = dynamic_cast<engine::Label*>(part);
                if (!caption) continue;
                // A caption lies inside its button and would overlap it, so it is not added as a
                // piece; its width is compared with the button's instead.
                EXPECT_LE(WorldBox(caption).size.width, WorldBox(item).size.width)
                    << "'" << caption->getString() << "' is wider than its button";
            }
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            const engine::Rect& box = pieces[i].box;
            // The usable area is 640 wide and 860 high, with the status bar above it. A box from x
            // 600 with a width of 50 ends at 650 and fails.
            EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= 640 && box.minY() >= 0 && box.maxY() <= 860)
                << pieces[i].what << " leaves the screen or runs under the status bar";
            // Starting at i + 1 checks each pair once and never a box against itself: three pieces
            // make three checks.
            for (size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(box.intersects(pieces[j].box))
                    << pieces[i].what << " overlaps " << pieces[j].what;
        }
        // Taken after the checks, which do not stop the test, so a layout that fails still leaves
        // its picture.
        screenshot("shots/year/" + std::string(GetParam().code) + "-" + name + ".png");
    }
};

TEST_P(YearLookTest, BirthAndSummary) {
    start(31);
    // The pregnancy is what brings the birth, which comes before the year's summary.
    member(Human::TYPE_WIFE, 27)->AddPregnancy();
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_BORN);
    look("birth");
    next();
    ASSERT_EQ(current(), NewYear::EV_INFO);
    look("summary");
}

TEST_P(YearLookTest, SummaryWithBothWarnings) {
    // Savings spent into debt, and a life the next two year ends may take,
    // with no son to take over: the longest the warnings get.
    Human* head = start(31);
    head->SetLife(6);
    // Leaves exactly 0 before the year turns, unlike makeMiserable, which starts the year at
    // -20000.
    game()->AddPlayerGold(-game()->GetPlayerGold());
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_INFO);
    stepSeconds(1.0f);  // the tap hint is up
    look("summary-warnings");
}

TEST_P(YearLookTest, Questions) {
    start(31);
    // The daughter of 7 brings the school question, the son of 19 the university and job
    // questions.
    member(Human::TYPE_DAUGHTER, 7);
    Human* student = member(Human::TYPE_SON, 19);
    student->SetAttr(Human::ATTR_DEX, 90);
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_LOW_SCHOOL);
    look("school");
    // This answer leaves a reply on screen under the same event, so a tap is needed to reach the
    // next question.
    answer("GO_TO_GOOD_LOW");
    look("school-answer");
    next();
    ASSERT_EQ(current(), NewYear::EV_UNIVERSITY);
    look("university");
    // Refusing university goes to the job question at once, so there is no next() here.
    answer("NO_GO");
    ASSERT_EQ(current(), NewYear::EV_JOB_QUESTION);
    look("job");
}

TEST_P(YearLookTest, Wedding) {
    start(31);
    Human* son = member(Human::TYPE_SON, 25);
    son->SetJob("JOB_CLERK");
    son->SetAdvantage(Human::ADVANTAGE_BEAUTY);
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_WANT_MARRY);
    look("marry-request");
    // The wedding message follows the answer directly; next() then leads on to the son moving out.
    answer("CONGRATULATION");
    look("wedding");
    next();
    ASSERT_EQ(current(), NewYear::EV_INDIPENDENCE);
    look("move-out");
}

TEST_P(YearLookTest, ElectionAndViolence) {
    start(40);
    Human* brute = member(Human::TYPE_DAUGHTER, 19);
    brute->SetHabit(Human::HABIT_VIOLENCE);
    for (int i = 0; i < 6; ++i) member(Human::TYPE_WIFE, 30);
    Human* son = member(Human::TYPE_SON, 23);
    son->Marry();
    son->Leave();
    game()->AddFan(3);
    // Called once the household is complete, because it asserts a happiness of 0 at that moment.
    // The misery is what lets the daughter's violent habit lead to an incident.
    makeMiserable();
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_ELECTION);
    look("election");
    next();
    ASSERT_EQ(current(), NewYear::EV_PRESIDENT);
    look("president");
    next();
    ASSERT_EQ(current(), NewYear::EV_VIOLENCE);
    look("violence");
}

TEST_P(YearLookTest, DeathsAndDepartures) {
    Human* head = start(31);
    Human* girl = member(Human::TYPE_WIFE, 25);
    // She is made through member to get a name in the tested language, then moved from the family
    // to the girlfriends. addGirlfriend would fix her last name and give her the habit that keeps
    // her from marrying.
    game()->EraseFamily(girl);
    game()->AddGirlfriend(girl);
    girl->SetHabit(Human::HABIT_LUXURY);
    girl->SetAdvantage(Human::ADVANTAGE_BEAUTY);  // at 26 she marries someone else
    Human* old = member(Human::TYPE_WIFE, 70);
    old->SetLife(2);
    Human* leaver = member(Human::TYPE_DAUGHTER, 15);
    leaver->SetHabit(Human::HABIT_BETRAY);
    // At this happiness the daughter with the betraying habit leaves home.
    makeMiserable();
    // A life of 2 replaces the 100 from Calm, so the head dies this year as well. His death comes
    // after the summary, while the old wife's comes before it.
    head->SetLife(2);
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_SHE_MARRY);
    look("she-marry");
    next();
    ASSERT_EQ(current(), NewYear::EV_DIE);
    look("death");
    next();
    ASSERT_EQ(current(), NewYear::EV_OUT_HOME);
    look("out-home");
    while (year() && current() != NewYear::EV_INFO) next();
    // Other events may lie between the departure and the summary, so the loop above skips to the
    // summary; this tap leaves it for the head's death.
    next();
    ASSERT_EQ(current(), NewYear::EV_DIE);
    look("head-death");
}

TEST_P(YearLookTest, Announcements) {
    Human* head = start(34);      // 35: places open and close
    head->SetJob("JOB_ATHLETE");  // retires at 35
    // Each child is of an age for a different event: 4 for a hobby, 10 for a dream, 7 for school
    // and 19 for university. The subject checks below tie the first three events to the right
    // child.
    Human* small = member(Human::TYPE_SON, 4);
    Human* dreamer = member(Human::TYPE_DAUGHTER, 10);
    Human* monk = member(Human::TYPE_SON, 7);
    Human* student = member(Human::TYPE_DAUGHTER, 19);
    student->SetHobby(Human::HOBBY_NONE);
    // With all three attributes at 20 the student's university attempt ends in EV_FLUNK.
    for (int attr : {Human::ATTR_POW, Human::ATTR_INT, Human::ATTR_DEX}) student->SetAttr(attr, 20);
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_RETIRE);
    look("retire");
    next();
    // The hobby event need not come up, so it is looked at when present and the test goes on
    // without it otherwise.
    if (current() == NewYear::EV_HOBBY) {
        EXPECT_EQ(year()->GetCurrentEvent().subject, small);
        look("hobby");
        next();
    }
    ASSERT_EQ(current(), NewYear::EV_DREAM);
    EXPECT_EQ(year()->GetCurrentEvent().subject, dreamer);
    look("dream");
    next();
    ASSERT_EQ(current(), NewYear::EV_LOW_SCHOOL);
    EXPECT_EQ(year()->GetCurrentEvent().subject, monk);
    answer("GO_TO_TEMPLE");
    look("temple");
    next();
    ASSERT_EQ(current(), NewYear::EV_UNIVERSITY);
    // The failed attempt follows from the answer itself, so no tap lies between the two events.
    answer("GO_TO_UNIVERSITY");
    ASSERT_EQ(current(), NewYear::EV_FLUNK);
    look("flunk");
    next();
    ASSERT_EQ(current(), NewYear::EV_BAN);
    look("place-closed");
    next();
    ASSERT_EQ(current(), NewYear::EV_ADMIT);
    look("place-open");
}

TEST_P(YearLookTest, GamblingAndCounterAttack) {
    start(31);
    Human* gambler = member(Human::TYPE_SON, 20);
    gambler->SetHabit(Human::HABIT_GAMBLE);
    Human* brute = member(Human::TYPE_DAUGHTER, 20);
    brute->SetHabit(Human::HABIT_VIOLENCE);
    // Both habits need an unhappy family to cause their incidents, so this comes after they are
    // set.
    makeMiserable();
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_GAMBLE);
    look("gamble");
    next();
    while (current() == NewYear::EV_OUT_HOME) next();
    // Departures may come between the gambling and the violence, and the loop above taps them
    // away, however many there are.
    ASSERT_EQ(current(), NewYear::EV_VIOLENCE);
    // Fighting back opens an event of its own straight from the answer.
    answer("VIOLENCE_COUNTER");
    ASSERT_EQ(current(), NewYear::EV_VIOLENCE_COUNTER);
    look("counter-attack");
}

INSTANTIATE_TEST_SUITE_P(Languages, YearLookTest, ::testing::ValuesIn(kLanguages), LanguageName);
