// The person views: list rows of every kind and the person card.
#include <algorithm>
#include <cmath>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "model/Job.h"
#include "tests/ui/UiFixture.h"
#include "ui/AttrListPanel.h"
#include "ui/CharacterListPanel.h"
#include "ui/HumanListLayer.h"
#include "ui/HumanListPanel.h"
#include "ui/HumanPanel.h"
#include "ui/NodeHelpers.h"
#include "ui/WifeListPanel.h"

namespace {

// Builds list rows and person cards directly from a person and inspects the labels and marks
// inside them, without showing a screen. Each test sets the person's data first and creates the
// view afterwards, then looks labels up by their exact text; a label that is missing is as much a
// result as one that is found. Colour carries meaning in these checks: blue for income and perks,
// red for spending and flaws, black for plain text. The fixture starts a game for the head of the
// family, and the other people are added to that game.
const engine::Color3B kBlack(0, 0, 0), kBlue(0, 0, 255), kRed(255, 0, 0);

// Direct children only, in child order, empty labels included.
std::vector<engine::Label*> LabelsOf(engine::Node* node) {
    std::vector<engine::Label*> labels;
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
    }
    return labels;
}

// Returns the first exact match, or null when there is none. Two labels with the same text cannot
// be told apart, so tests must give them different values.
engine::Label* LabelWith(engine::Node* node, const std::string& text) {
    for (engine::Label* label : LabelsOf(node)) {
        if (label->getString() == text) return label;
    }
    return nullptr;
}

// The game is started after the base setup and before any test body, since adding people and
// looking up jobs need it.
class PersonViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        head = startGame();
    }
    std::string jobName(const char* id) { return GameState::getGame()->FindJob(id, true)->GetName(); }
    Human* head = nullptr;
};

TEST_F(PersonViewTest, ARowShowsPregnancyOrDifficultyOnlyForPartnersAndStaff) {
    // The two flags are never both true: pregnancy takes the place of the difficulty. The size is
    // 22 for English and 26 for Korean and Japanese, and 0 where no difficulty label is expected.
    struct Case {
        const char* what;
        Human::TYPE type;
        int pregnancy;
        GameSetting::Language language;
        bool pregnant, difficult;
        int difficultSize;
    } const cases[] = {
        {"the head", Human::TYPE_HEAD, 0, GameSetting::LANGUAGE_ENGLISH, false, false, 0},
        {"a wife", Human::TYPE_WIFE, 0, GameSetting::LANGUAGE_ENGLISH, false, true, 22},
        {"a wife in Korean", Human::TYPE_WIFE, 0, GameSetting::LANGUAGE_KOREAN, false, true, 26},
        {"a pregnant wife", Human::TYPE_WIFE, 2, GameSetting::LANGUAGE_ENGLISH, true, false, 0},
        {"a maid", Human::TYPE_MAID, 0, GameSetting::LANGUAGE_JAPANESE, false, true, 26},
        {"a slave", Human::TYPE_SLAVE, 1, GameSetting::LANGUAGE_ENGLISH, true, false, 0},
        {"a son", Human::TYPE_SON, 0, GameSetting::LANGUAGE_ENGLISH, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the row is created, because its texts and the font size depend on the
        // language.
        useLanguage(c.language);
        // The head already exists from SetUp; the others are added anew for each case.
        Human* person = c.type == Human::TYPE_HEAD ? head : addMember(c.type, 24, "Ann");
        person->SetPregnaancy(c.pregnancy);
        // Given to everyone, the head and the son included, so that a missing label is due to the
        // kind of person or the pregnancy and not to a missing value.
        person->SetDifficult(3);
        person->SetExpenditure(person->GetExpenditureData() + 777);  // never the same text as the income
        HumanListPanel* row = HumanListPanel::create(person);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetData(), person);

        std::string line =
            person->GetName() + "(" + std::to_string(person->GetAge()) + ") " + person->GetJob()->GetName();
        engine::Label* name = LabelWith(row, line);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getPosition(), engine::Vec2(90, HumanListPanel::kTopFoot));
        engine::Label* income =
            LabelWith(row, GameState::MoneyUnit(person->GetIncome(), GameState::MONEY_SIGNED));
        ASSERT_NE(income, nullptr);
        EXPECT_EQ(income->getColor(), kBlue);
        // Anchored at the bottom right, so a longer amount grows to the left and the right edges
        // stay in line.
        EXPECT_EQ(income->getAnchorPoint(), engine::Vec2(1, 0));
        // Spending is stored as a positive number and negated for display, so the signed format
        // shows it as a loss.
        engine::Label* spending =
            LabelWith(row, GameState::MoneyUnit(-person->GetExpenditure(), GameState::MONEY_SIGNED));
        ASSERT_NE(spending, nullptr);
        EXPECT_EQ(spending->getColor(), kRed);

        // Comparing with the flag checks both directions: the label is there when expected and
        // absent otherwise.
        EXPECT_EQ(LabelWith(row, text("PREGNANCY")) != nullptr, c.pregnant);
        engine::Label* difficult = LabelWith(row, text("DIFFICULT"));
        EXPECT_EQ(difficult != nullptr, c.difficult);
        if (difficult) {
            EXPECT_FLOAT_EQ(difficult->getFontSize(), static_cast<float>(c.difficultSize));
            // The difficulty is shown as a letter; the 3 set above gives C.
            engine::Label* mark = LabelWith(row, "C");
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->getColor(), kBlue);
            EXPECT_EQ(mark->getPosition(), engine::Vec2(230, HumanListPanel::kBottomFoot));
        }
    }
}

TEST_F(PersonViewTest, AWifeRowMarksTheTraitsThatChangeTheConceptionGame) {
    // All four combinations of a trait that earns a mark and one that does not, so each mark is
    // shown to depend on its own trait alone.
    struct Case {
        int advantage, habit;
        bool advantageMark, habitMark;
    } const cases[] = {{Human::ADVANTAGE_SEX, Human::HABIT_SEX, true, true},
                       {Human::ADVANTAGE_SEX, Human::HABIT_LUXURY, true, false},
                       {Human::ADVANTAGE_BANK, Human::HABIT_SEX, false, true},
                       {Human::ADVANTAGE_BANK, Human::HABIT_LUXURY, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.advantage << "/" << c.habit);
        Human* wife = addMember(Human::TYPE_WIFE, 25, "May");
        wife->SetAdvantage(c.advantage);
        wife->SetHabit(c.habit);
        WifeListPanel* row = WifeListPanel::create(wife);
        ASSERT_NE(row, nullptr);
        engine::Label* advantage = LabelWith(row, text("ADVANTAGE_SEX"));
        engine::Label* habit = LabelWith(row, text("HABIT_SEX"));
        // The bank advantage and the luxury habit are real traits too, yet a wife row leaves them
        // unmarked.
        EXPECT_EQ(advantage != nullptr, c.advantageMark);
        EXPECT_EQ(habit != nullptr, c.habitMark);
        if (advantage) {
            EXPECT_EQ(advantage->getPosition(), engine::Vec2(300, HumanListPanel::kBottomFoot));
            EXPECT_EQ(advantage->getColor(), kBlue);
        }
        if (habit) {
            // At 360, or after a wider advantage mark so the two never overlap.
            float x = advantage ? std::max(360.0f, advantage->boundingBox().maxX() + 10) : 360.0f;
            // The position is rounded down to a whole unit. An advantage mark ending at 345 leaves
            // the habit at 360, since 355 is less; one ending at 371.6 pushes it to 381.6, which
            // becomes 381.
            EXPECT_FLOAT_EQ(habit->getPositionX(), std::floor(x));
            EXPECT_FLOAT_EQ(habit->getPositionY(), HumanListPanel::kBottomFoot);
            EXPECT_EQ(habit->getColor(), kRed);
        }
    }
}

TEST_F(PersonViewTest, ACharacterRowSummarisesTraitsAndForNonWivesTheAttributes) {
    Human* wife = addMember(Human::TYPE_WIFE, 25, "May");
    Human* son = addMember(Human::TYPE_SON, 15, "Joe");
    // Four different values, so a swapped pair of attributes would change the text.
    son->SetAttr(Human::ATTR_POW, 1);
    son->SetAttr(Human::ATTR_INT, 2);
    son->SetAttr(Human::ATTR_CON, 3);
    son->SetAttr(Human::ATTR_DEX, 4);
    // The row prints dexterity before constitution, so the numbers read 1, 2, 4, 3 and not in the
    // order they were set.
    const std::string attrs =
        text("ATTR_POW") + "1 " + text("ATTR_INT") + "2 " + text("ATTR_DEX") + "4 " + text("ATTR_CON") + "3";
    // x and width give the strip the parts must stay in: 280 to 460 for the wife, 90 to 490 for
    // the son, whose attributes need more room.
    struct Case {
        Human* person;
        std::vector<std::string> parts;  // left to right: black, then the perk in blue, the flaw in red
        float x, width;
    } const cases[] = {
        {wife, {wife->GetAdvantageName(), wife->GetHabitName()}, 280, 180},
        {son, {attrs, son->GetAdvantageName(), son->GetHabitName()}, 90, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts.front());
        CharacterListPanel* row = CharacterListPanel::create(c.person);
        ASSERT_NE(row, nullptr);
        // Holds the right end of the last part seen; each part must start at or after it, which
        // checks order and overlap in one go.
        float left = c.x;
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            engine::Label* part = LabelWith(row, c.parts[i]);
            ASSERT_NE(part, nullptr) << c.parts[i];
            EXPECT_GE(part->boundingBox().minX(), left);
            EXPECT_FLOAT_EQ(part->getPositionY(), HumanListPanel::kBottomFoot);
            // Parts may be shrunk to fit, but not below an effective size of 18: a font of 24 may
            // be scaled to 0.75 and no further.
            EXPECT_GE(part->getFontSize() * part->getScale(), 18);
            // Counted from the end because the wife has two parts and the son three. For the son,
            // 3, 2, 1 give black, blue, red; for the wife, 2 and 1 give blue and red.
            const std::size_t fromEnd = c.parts.size() - i;
            EXPECT_EQ(part->getColor(), fromEnd == 1 ? kRed : fromEnd == 2 ? kBlue : kBlack);
            left = part->boundingBox().maxX();
        }
        // After the loop left is the end of the last part, so for the wife it may reach 460.5 at
        // most.
        EXPECT_LE(left, c.x + c.width + 0.5f);
    }
}

TEST_F(PersonViewTest, TheListTypePicksTheRowKindAndItsHighlight) {
    Human* son = addMember(Human::TYPE_SON, 15, "Joe");
    // The types are plain numbers so that values such as -1 can be tried as well; -1 and 8 both
    // give the ordinary person row. Type 6 is an attribute row with nothing highlighted.
    struct Case {
        int type;
        const char* kind;
        const char* highlighted;  // the attribute shown in blue, if any
    } const cases[] = {
        {0, "person", nullptr},  {1, "wife", nullptr},    {2, "attr", "ATTR_POW"}, {3, "attr", "ATTR_INT"},
        {4, "attr", "ATTR_DEX"}, {5, "attr", "ATTR_CON"}, {6, "attr", nullptr},    {7, "character", nullptr},
        {8, "person", nullptr},  {-1, "person", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        HumanListLayer* list = HumanListLayer::create({son}, static_cast<HumanListLayer::TYPE>(c.type));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetTouchItemArray().size(), 1u);
        engine::Node* row = list->GetTouchItemArray()[0].get();
        // The plain row is tried last, because a cast to it would also succeed for a row class
        // derived from it and hide the more specific kind.
        std::string kind = dynamic_cast<AttrListPanel*>(row)        ? "attr"
                           : dynamic_cast<WifeListPanel*>(row)      ? "wife"
                           : dynamic_cast<CharacterListPanel*>(row) ? "character"
                           : dynamic_cast<HumanListPanel*>(row)     ? "person"
                                                                    : "none";
        EXPECT_EQ(kind, c.kind);
        // Only attribute rows have the four labels checked below.
        if (kind != "attr") continue;
        for (const char* key : {"ATTR_POW", "ATTR_INT", "ATTR_DEX", "ATTR_CON"}) {
            int index = std::string(key) == "ATTR_POW"   ? Human::ATTR_POW
                        : std::string(key) == "ATTR_INT" ? Human::ATTR_INT
                        : std::string(key) == "ATTR_DEX" ? Human::ATTR_DEX
                                                         : Human::ATTR_CON;
            engine::Label* label = LabelWith(row, text(key) + std::to_string(son->GetAttr(index)));
            ASSERT_NE(label, nullptr) << key;
            // Without a highlighted attribute this is false for all four keys, so each label must
            // be black.
            bool blue = c.highlighted && std::string(c.highlighted) == key;
            EXPECT_EQ(label->getColor(), blue ? kBlue : kBlack) << key;
        }
    }
}

TEST_F(PersonViewTest, TheCardHidesWhatIsNotKnownYet) {
    // The ages sit on both sides of each limit: the hobby is hidden at 4 and known at 5, the dream
    // hidden at 10 and known at 11.
    struct Case {
        Human::TYPE type;
        int age;
        bool hobbyKnown, dreamKnown;
    } const cases[] = {
        {Human::TYPE_SON, 4, false, false},
        {Human::TYPE_DAUGHTER, 5, true, false},
        {Human::TYPE_SON, 10, true, false},
        {Human::TYPE_DAUGHTER, 11, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        Human* child = addMember(c.type, c.age, "Pip");
        // Hobby and dream are set for every child, so question marks can only come from the age.
        child->SetHobby(1);
        child->SetDream("JOB_MONK");
        HumanPanel* card = HumanPanel::create(child);
        ASSERT_NE(card, nullptr);
        std::string hobby = c.hobbyKnown ? child->GetHobbyName() : "???";
        EXPECT_NE(LabelWith(card, text("HOBBY") + ": " + hobby), nullptr);
        // The dream is a job, and its name is asked for by the child's sex, as the card does.
        std::string dream = c.dreamKnown
                                ? GameState::getGame()->FindJob("JOB_MONK", true)->GetNameFor(child->GetSex())
                                : "???";
        engine::Label* dreamLine = LabelWith(card, text("DREAM") + ": " + dream);
        ASSERT_NE(dreamLine, nullptr);
        // The line keeps its place whether the dream is known or hidden.
        EXPECT_EQ(dreamLine->getPosition(), engine::Vec2(20, kCardHeight - 352));
    }
}

TEST_F(PersonViewTest, TheCardsLastBlockDependsOnWhoThePersonIs) {
    Human* wife = addMember(Human::TYPE_WIFE, 25, "May");
    // Pregnant and difficult at once: a list row would drop the difficulty here, the card must
    // not.
    wife->SetPregnaancy(1);
    wife->SetDifficult(6);
    wife->SetMarryCondition(30000);
    addMember(Human::TYPE_WIFE, 27, "Eve")->Leave();  // away: not counted
    addMember(Human::TYPE_SON, 3, "Joe");
    addMember(Human::TYPE_DAUGHTER, 2, "Amy");
    addMember(Human::TYPE_DAUGHTER, 1, "Zoe");

    HumanPanel* headCard = HumanPanel::create(head);
    ASSERT_NE(headCard, nullptr);
    // Two wives were added but one has left, so the count is 1. The children give one son and two
    // daughters.
    EXPECT_NE(LabelWith(headCard, text("WIFE") + ": 1"), nullptr);
    EXPECT_NE(LabelWith(headCard, text("SON") + ": 1"), nullptr);
    EXPECT_NE(LabelWith(headCard, text("DAUGHTER") + ": 2"), nullptr);

    HumanPanel* wifeCard = HumanPanel::create(wife);
    ASSERT_NE(wifeCard, nullptr);
    EXPECT_NE(LabelWith(wifeCard, text("DIFFICULT")), nullptr)
        << "the card shows it even when she is pregnant";
    // The difficulty of 6 set above is shown as S.
    EXPECT_NE(LabelWith(wifeCard, "S"), nullptr);
    engine::Label* hope = LabelWith(wifeCard, GameState::MoneyUnit(30000, GameState::MONEY_UNSIGNED));
    ASSERT_NE(hope, nullptr);
    EXPECT_EQ(hope->getAnchorPoint(), engine::Vec2(1, 0));
    // The family counts belong to the head's card and must not turn up on the wife's.
    EXPECT_EQ(LabelWith(wifeCard, text("WIFE") + ": 1"), nullptr);

    // Creating a view for no person returns null, so callers can test the result.
    EXPECT_EQ(HumanPanel::create(nullptr), nullptr);
    EXPECT_EQ(HumanListPanel::create(nullptr), nullptr);
}

TEST_F(PersonViewTest, TheHomeMarkShowsOnlyForThoseLivingAtHome) {
    Human* home = addMember(Human::TYPE_SON, 22, "Joe");
    Human* away = addMember(Human::TYPE_SON, 24, "Sam");
    away->Leave();
    Human* girlfriend = addGirlfriend(22, "Ivy");
    const std::string homeImage = GameState::getInstance()->GetResource("HOME");
    // Recognises the mark by its position alone, as the mark is not a label: (54, 18) in a row,
    // (80, kCardHeight - 80) on a card. If a view moves its mark, these points must move too, or
    // the checks for an absent mark would pass without proving anything.
    auto hasHomeMark = [&](engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (child->getPosition() == engine::Vec2(54, 18) ||
                child->getPosition() == engine::Vec2(80, kCardHeight - 80))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(hasHomeMark(HumanListPanel::create(home)));
    EXPECT_FALSE(hasHomeMark(HumanListPanel::create(away)));
    // A girlfriend has not left home, but she does not live there either, so she gets no mark.
    EXPECT_FALSE(hasHomeMark(HumanListPanel::create(girlfriend)));
    // The card follows the same rule as the row, checked with the same two sons.
    EXPECT_TRUE(hasHomeMark(HumanPanel::create(home)));
    EXPECT_FALSE(hasHomeMark(HumanPanel::create(away)));
}

}  // namespace
