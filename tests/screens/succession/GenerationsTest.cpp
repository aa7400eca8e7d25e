// A game goes on over several generations: after each handover the year end
// runs with the new head and the former heads stay in the ancestor list.
#include <gtest/gtest.h>

#include "model/Ancestor.h"
#include "model/GameData.h"
#include "screens/succession/Handover.h"
#include "tests/screens/year/YearFixture.h"

class GenerationsTest : public YearFixture {};

TEST_F(GenerationsTest, TheYearEndGoesOnWithEachNewHead) {
    startGame(50);
    const char* const heirs[] = {"Ben", "Carl", "Dan"};
    for (int generation = 0; generation < 3; ++generation) {
        SCOPED_TRACE(heirs[generation]);
        Human* heir = addMember(Human::TYPE_SON, 22, heirs[generation]);
        addMember(Human::TYPE_DAUGHTER, 15, "Sis");
        ASSERT_TRUE(succession::HandOver(game(), heir));
        beginYear();
        finishYear();
        ASSERT_TRUE(atMainMenu());
        Human* me = game()->GetMe();
        EXPECT_EQ(me->GetFirstName(), heirs[generation]);
        EXPECT_EQ(me->GetAge(), 23);
        EXPECT_EQ(game()->GetGeneration(), generation + 1);
        ASSERT_EQ(game()->GetAncestor().size(), static_cast<size_t>(generation + 1));
        EXPECT_EQ(game()->GetAncestor().back()->GetGeneration(), generation);
    }
    EXPECT_EQ(game()->GetAncestor().front()->GetFirstName(), "Tom");
}
