// The year end brings new stock: what was bought this year is for sale again
// after the summary.
#include <gtest/gtest.h>

#include <vector>

#include "model/GameData.h"
#include "model/Item.h"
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

}  // namespace
