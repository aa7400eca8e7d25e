// The family tree: every former head in handover order, each row with his
// totals; nothing happens on a tap; a long line of ancestors scrolls to its end,
// the rows below the window drawn with their texts as they come in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/scene/Sprite.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Job.h"
#include "screens/succession/AncestorList.h"
#include "screens/succession/AncestorListLayer.h"
#include "screens/succession/AncestorListPanel.h"
#include "tests/screens/succession/SuccessionFixture.h"
#include "ui/SceneManager.h"

namespace {

class AncestorListTest : public SuccessionFixture {
protected:
    // A former head of the given generation, as the check screen records him.
    Ancestor* addAncestor(int generation, const char* firstName, int clear = 0) {
        auto* ancestor = new Ancestor(generation, -500, clear, 2, 3, 1);
        Human* head = game()->GetMe();
        ancestor->Copy(head);
        ancestor->SetFirstName(firstName);
        ancestor->SetAge(50 + generation);
        game()->AddAncestor(ancestor);
        return ancestor;
    }
    void open() {
        goTo(SceneManager::SCENE_ANCESTOR_LIST);
        ASSERT_NE(shown<AncestorList>(), nullptr);
    }
    std::vector<AncestorListPanel*> rows() { return allShown<AncestorListPanel>(); }
};

TEST_F(AncestorListTest, AGameWithoutSuccessionHasOnlyTheEmptyLine) {
    startGame();
    open();
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(shownHasText(text("NO_ANCESTOR")));
    tapBack();
    settle();
    EXPECT_EQ(requested(), (std::vector<int>{SceneManager::SCENE_MAIN_MENU}));
}

TEST_F(AncestorListTest, ARowShowsTheFormerHeadsTotals) {
    Human* head = startGame();
    head->SetExpenditure(70);
    Ancestor* tom = addAncestor(0, "Tom", 3);
    open();
    ASSERT_EQ(rows().size(), 1u);
    AncestorListPanel* row = rows().front();
    EXPECT_EQ(row->GetData(), tom);
    EXPECT_FALSE(shownHasText(text("NO_ANCESTOR")));

    const std::vector<std::string> texts = labelTexts(row);
    const std::string job = tom->GetJob()->GetName();
    const std::string expected[] = {
        "1 Gen. Tom Kim(50) " + job,
        GameState::MoneyUnit(-500, GameState::MONEY_MINUS_ONLY),
        GameState::MoneyUnit(tom->GetIncome(), GameState::MONEY_SIGNED),
        GameState::MoneyUnit(-tom->GetExpenditure(), GameState::MONEY_SIGNED),
        "2",
        "3",
        "1",
    };
    for (const std::string& line : expected)
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    EXPECT_EQ(GameState::MoneyUnit(-tom->GetExpenditure(), GameState::MONEY_SIGNED)[0], '-');

    // One election mark per presidency, right to left from x 70.
    std::vector<float> marks;
    for (engine::Node* child : row->getChildren())
        if (child->getPositionY() == 66) marks.push_back(child->getPositionX());
    EXPECT_EQ(marks, (std::vector<float>{70, 58, 46}));

    // Looking only: a tap changes nothing.
    tap(320, 860 - 50);
    stepFrames(1);
    EXPECT_NE(shown<AncestorList>(), nullptr);
    EXPECT_TRUE(stubbed().empty());
}

TEST_F(AncestorListTest, OddAncestorRecordsOfASaveAreShownWithinBounds) {
    startGame();
    writeSlot(0, R"([{"DATA_ID":"PLAYER","GOLD":100},{"DATA_ID":"FAMILY","FIRST_NAME":"Tom","AGE":40},)"
                 R"({"DATA_ID":"ANCESTOR","FIRST_NAME":["x"],"AGE":"old","FACE":99,"JOB":"NO_SUCH_JOB",)"
                 R"("GENERATION":-3,"CLEAR":1e9,"WIFE":-2,"SON":1e300,"DAUGHTER":"many","ACHIEVEMENT":7},)"
                 R"({"DATA_ID":"ANCESTOR"}, "junk", 12])");
    game()->Load();
    ASSERT_EQ(game()->GetAncestor().size(), 2u);
    open();
    ASSERT_EQ(rows().size(), 2u);
    // No more marks than elections can be won, no negative counts or generations.
    int marks = 0;
    for (engine::Node* child : rows().front()->getChildren()) marks += child->getPositionY() == 66;
    EXPECT_EQ(marks, GameData::PRESIDENCY_MAX);
    const std::vector<std::string> texts = labelTexts(rows().front());
    EXPECT_EQ(texts.front().rfind("1 Gen. ", 0), 0u) << texts.front();
    for (const std::string& line : texts) EXPECT_EQ(line.find("-2"), std::string::npos) << line;
}

TEST_F(AncestorListTest, TwoHundredGenerationsScrollToTheLast) {
    startGame();
    for (int g = 0; g < 200; ++g) addAncestor(g, ("Head" + std::to_string(g)).c_str(), g % 6);
    open();
    ASSERT_EQ(rows().size(), 200u);
    EXPECT_EQ(labelTexts(rows().front()).front().rfind("1 Gen. Head0 Kim", 0), 0u);
    // Drag the list up until it stops at the last row.
    for (int i = 0; i < 40; ++i) drag(320, 150, 320, 850, 0.2f);
    AncestorListLayer* list = shown<AncestorListLayer>();
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->GetScrollNode()->getPositionY(), 200 * 100 - 760);
    const engine::Rect last = worldBox(rows().back());
    EXPECT_GE(last.minY(), 100);
    EXPECT_LE(last.maxY(), 860);
    // Its texts, below the window when the list opened, are drawn once they
    // scroll in: the black title line shows on the panel.
    int dark = 0;
    for (float y = last.minY() + 66; y < last.minY() + 86; y += 2)
        for (float x = last.minX() + 92; x < last.minX() + 300; x += 2) {
            engine::Color4B c = pixelAt(x, y);
            dark += c.r + c.g + c.b < 200 ? 1 : 0;
        }
    EXPECT_GT(dark, 20);
}

}  // namespace
