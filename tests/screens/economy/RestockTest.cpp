// The year end brings new stock: what was bought or hired this year is on
// offer again after the summary, and the new staff are paid.
#include <gtest/gtest.h>

#include <vector>

#include "model/Employee.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Item.h"
#include "screens/economy/Hire.h"
#include "screens/economy/Merchant.h"
#include "tests/screens/year/YearFixture.h"

namespace {

class RestockTest : public YearFixture {
protected:
    // The centre of list row `row` (a list at (0, 100), rows 70 high).
    static float rowY(int row) { return 860.0f - 70.0f * static_cast<float>(row) - 35.0f; }
};

TEST_F(RestockTest, ItemsBoughtThisYearAreForSaleAgainAfterTheYearEnd) {
    startGame(31);
    game()->AddPlayerGold(1000000);
    std::vector<Item*> catalogue = game()->GetMyItem();
    runScene(Merchant::scene());
    tap(320, rowY(0));
    tap(320, rowY(0));
    EXPECT_EQ(game()->GetMyItem(), std::vector<Item*>(catalogue.begin() + 2, catalogue.end()));

    beginYear();
    finishYear();
    ASSERT_TRUE(atMainMenu());
    EXPECT_EQ(game()->GetMyItem(), catalogue);
}

TEST_F(RestockTest, AMaidHiredThisYearIsPaidAtTheYearEndAndTheStaffAreOfferedAgain) {
    startGame(31);
    game()->AddPlayerGold(1000000);
    std::vector<Employee*> kinds = game()->GetMyEmployee();
    const int income = game()->GetTotalIncome();
    runScene(Hire::scene());
    tap(320, rowY(0));  // the maid
    tap(320, rowY(0));  // closes the pop-up
    Human* maid = game()->GetFamily().back();
    ASSERT_EQ(maid->GetType(), Human::TYPE_MAID);
    maid->SetHabit(game()->GetMe()->GetHabit());  // no incidents of her own this year
    EXPECT_EQ(game()->GetTotalIncome(), income - kinds.front()->GetPay());
    EXPECT_EQ(game()->GetMyEmployee(), std::vector<Employee*>(kinds.begin() + 1, kinds.end()));

    const int gold = game()->GetPlayerGold();
    beginYear();
    finishYear();
    ASSERT_TRUE(atMainMenu());
    // The summary paid the household's income as it stood after everybody aged, her pay included.
    EXPECT_EQ(maid->GetExpenditure(), kinds.front()->GetPay());
    EXPECT_EQ(game()->GetPlayerGold(), gold + game()->GetTotalIncome());
    EXPECT_EQ(game()->GetMyEmployee(), kinds);
}

}  // namespace
