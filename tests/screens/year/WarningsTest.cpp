// What the year end says before it is too late: debt just begun, with the
// yearly balance; a remaining life the next two year ends may use up, with or
// without a son who could take over; and the tap hint under events that wait
// for a tap.
#include <gtest/gtest.h>

#include <json/json.h>

#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "tests/screens/year/YearFixture.h"

namespace {

class YearWarningsTest : public YearFixture {
protected:
    // The warning lines of the summary on screen.
    std::vector<std::string> warnings() const {
        std::vector<std::string> lines;
        if (engine::Node* layer = eventLayer())
            for (engine::Node* child : layer->getChildren())
                if (child->getTag() == NewYear::TAG_WARNING) lines.push_back(labelText(child));
        return lines;
    }
    std::string filled(const char* id, const std::string& value) const {
        std::string line = text(id);
        line.replace(line.find("%1"), 2, value);
        return line;
    }
    void setGold(int gold) { game()->AddPlayerGold(gold - game()->GetPlayerGold()); }
};

TEST_F(YearWarningsTest, DebtIsToldTheYearItBeginsWithTheYearlyBalance) {
    struct Case {
        const char* what;
        int goldBefore;  // the household spends more than it earns
        bool told;
    };
    const Case cases[] = {
        {"from savings into debt", 1000, true},
        {"from exactly nothing into debt", 0, true},
        {"already in debt", -10, false},
        {"the savings outlast the year", 1000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Human* head = startGame(31);
        head->SetLife(60);
        setGold(c.goldBefore);
        beginYear();
        ASSERT_EQ(current(), NewYear::EV_INFO);
        const std::vector<std::string> lines = warnings();
        if (c.told) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], filled("WARN_DEBT", GameState::MoneyUnit(game()->GetTotalIncome(),
                                                                         GameState::MONEY_SIGNED)));
            EXPECT_LT(game()->GetTotalIncome(), 0);
        } else {
            EXPECT_TRUE(lines.empty()) << lines.front();
        }
        GameState::getInstance()->DeleteGame();
    }
}

TEST_F(YearWarningsTest, ARemainingLifeTwoYearEndsMayUseUpIsToldWithWhatCanSaveTheFamily) {
    struct Case {
        const char* what;
        int headAge;  // before this year end
        int life;     // before this year end
        int sonAge;   // 0: no son
        bool sonHome;
        const char* told;  // null: nothing
    };
    const Case cases[] = {
        // At 32-34 a year end takes 2: 6 leaves 4, which the next two take.
        {"4 left, no son", 31, 6, 0, true, "WARN_LIFE_NO_HEIR"},
        {"5 left: two more year ends are survived", 31, 7, 0, true, nullptr},
        {"4 left, a grown son at home", 31, 6, 20, true, "WARN_LIFE_HEIR"},
        {"a son of 19 is not yet grown", 31, 6, 18, true, "WARN_LIFE_NO_HEIR"},
        {"a grown son living away", 31, 6, 25, false, "WARN_LIFE_NO_HEIR"},
        // From 59 to 60 and 61 the old-age penalty adds one each year: 3 + 3.
        {"old age counts the penalties ahead", 59, 9, 0, true, "WARN_LIFE_NO_HEIR"},
        {"old age, one more than enough", 59, 10, 0, true, nullptr},
        {"none left: the death is shown instead", 31, 2, 0, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Human* head = startGame(c.headAge);
        head->SetLife(c.life);
        setGold(1000000);
        if (c.sonAge) {
            Json::Value away;
            away["TOGETHER"] = c.sonHome;
            addMember(Human::TYPE_SON, c.sonAge, "Ben", away);
        }
        beginYear();
        while (year() && current() != NewYear::EV_INFO) next();
        ASSERT_EQ(current(), NewYear::EV_INFO);
        const std::vector<std::string> lines = warnings();
        if (c.told) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], filled(c.told, std::to_string(game()->GetPlayerHealthMax())));
        } else {
            EXPECT_TRUE(lines.empty()) << lines.front();
        }
        GameState::getInstance()->DeleteGame();
    }
}

TEST_F(YearWarningsTest, EventsThatWaitForATapSaySoOnceTheirTextIsUpAndQuestionsDoNot) {
    startGame(31);
    addMember(Human::TYPE_SON, 7, "Ben");  // 8: the school question, then the summary
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_LOW_SCHOOL);
    EXPECT_EQ(eventLayer()->getChildByTag(NewYear::TAG_TAP_HINT), nullptr)
        << "a question waits for its answer";
    answer("GO_TO_LOW");
    ASSERT_TRUE(continueShown()) << "the school's announcement waits for a tap";
    engine::Node* hint = eventLayer()->getChildByTag(NewYear::TAG_TAP_HINT);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(labelText(hint), text("TAP_TO_CONTINUE"));
    EXPECT_EQ(hint->getOpacity(), 0) << "not before the event's own text has been read";
    stepSeconds(1.0f);
    EXPECT_EQ(hint->getOpacity(), 255);
    next();
    ASSERT_EQ(current(), NewYear::EV_INFO);
    int hints = 0;
    for (engine::Node* child : eventLayer()->getChildren()) hints += child->getTag() == NewYear::TAG_TAP_HINT;
    EXPECT_EQ(hints, 1) << "the summary too, once";
    finishYear();
    EXPECT_TRUE(atMainMenu());
}

}  // namespace
