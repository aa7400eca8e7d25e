// The staging of a proposal: the two draws, the three ways it can look, the
// wedding, and RETRY / GIVE UP after a no.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "model/GameData.h"
#include "screens/courtship/NewRelationship.h"
#include "screens/courtship/Propose.h"
#include "screens/courtship/ProposeAnimation.h"
#include "tests/screens/courtship/CourtshipFixture.h"
#include "ui/SceneManager.h"

namespace {

using Tag = ProposeAnimation::Tag;

// `yes` is the real answer and `fake` says whether a false acceptance was drawn. The two are
// independent draws, so a staged yes that turns into a no needs {false, true}.
struct Staging {
    bool yes;
    bool fake;
};

// The first seed whose draws at `rate` give the outcome wanted.
long SeedFor(int rate, Staging want) {
    // The bound turns an outcome that the rate cannot give, such as a yes at rate 0, into a failed
    // test instead of an endless loop.
    for (long seed = 1; seed < 10000; ++seed) {
        srand48(seed);
        bool fake = false;
        const bool yes = ProposeAnimation::DrawOutcome(rate, &fake);
        if (yes == want.yes && fake == want.fake) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 1;
}

// Proposals are started straight at the animation scene, so opening one costs no AP and the rate
// can be chosen freely. The seed fixes the outcome and the tests then step time: her answer shows
// after about 1 s, the sign after 2 s, and a yes leads on to the wedding by 4 s.
class ProposeAnimationTest : public CourtshipFixture {
protected:
    void SetUp() override {
        CourtshipFixture::SetUp();
        startGame();
        woman = addGirlfriend(25, "Mina");
        // Both ways out of the staging are stubbed, which lets a test tell a wedding from a return
        // home by counting requests.
        for (int id : {SceneManager::SCENE_MAIN_MENU, SceneManager::SCENE_NEW_RELATIONSHIP}) stubScene(id);
    }
    ProposeAnimation* propose(int rate, Human* whom, long seed = 1) {
        // Seeding comes directly before the request, since any draw in between would shift the
        // outcome. The default seed serves rates at which the answer is certain, 0 and below or
        // 100 and above.
        srand48(seed);
        SceneManager::getInstance()->NextScenePI(SceneManager::SCENE_PROPOSE_ANIMATION, whom, rate,
                                                 SceneManager::REPLACE_NONE, 0);
        stepFrames(1);
        return shown<ProposeAnimation>();
    }
    // The node with the tag shows the picture of the resource key.
    bool shows(int tag, const char* key) {
        // A missing node gives null, the cast passes null on, and the result is false. A
        // ProposeAnimation must be on screen, because the pointer from shown() is used unchecked.
        auto* sprite = dynamic_cast<engine::Sprite*>(shown<ProposeAnimation>()->getChildByTag(tag));
        return sprite && sprite->getTexture() == picture(key);
    }
    // Searches the sprites of the whole shown scene, for pictures such as the result signs that
    // are not looked up by tag here.
    bool anywhere(const char* key) {
        for (engine::Sprite* sprite : allShown<engine::Sprite>())
            if (sprite->getTexture() == picture(key)) return true;
        return false;
    }
    // Takes the key through the game's resource table to a full path and then to the cache.
    // Comparing pointers works because the cache hands back one texture for one path.
    static engine::Texture* picture(const char* key) {
        return engine::TextureCache::instance().addImage(
            GetFullPath(GameState::getInstance()->GetResource(key)));
    }
    std::string rateText() { return labelText(shown<ProposeAnimation>()->getChildByTag(Tag::TAG_RATE)); }

    Human* woman = nullptr;
};

TEST(ProposalDrawTest, RatesAtOrBelowZeroDrawNothingAndFailAboveOneHundredAlwaysSucceed) {
    for (int rate : {0, -1, -250, INT_MIN}) {
        SCOPED_TRACE(rate);
        srand48(11);
        // Starts as true so that the check below proves DrawOutcome itself wrote false.
        bool fake = true;
        EXPECT_FALSE(ProposeAnimation::DrawOutcome(rate, &fake));
        EXPECT_FALSE(fake);
        // If DrawOutcome used no random number, this is still the first number of seed 11, the
        // same one that a fresh seeding gives below.
        const long next = lrand48();
        srand48(11);
        EXPECT_EQ(next, lrand48()) << "no random number was drawn";
    }
    for (int rate : {100, 101, INT_MAX}) {
        SCOPED_TRACE(rate);
        for (long seed = 1; seed <= 200; ++seed) {
            srand48(seed);
            // The answer's draw is taken modulo 101 and so is at most 100, which a rate of 100
            // already covers. Null is accepted by callers that do not want to know about the fake.
            ASSERT_TRUE(ProposeAnimation::DrawOutcome(rate, nullptr)) << "seed " << seed;
        }
    }
}

TEST(ProposalDrawTest, TheFakeAcceptanceIsDrawnFirstThenTheAnswer) {
    for (int rate : {1, 50, 99}) {
        for (long seed : {3L, 8L, 21L}) {
            SCOPED_TRACE(std::to_string(rate) + " with seed " + std::to_string(seed));
            srand48(seed);
            // Reads the two raw numbers first, then seeds again so that DrawOutcome consumes the
            // same pair.
            const long first = lrand48();
            const long second = lrand48();
            srand48(seed);
            bool fake = false;
            // The remainder runs from 0 to 100 and the comparison includes equality. Rate 50 thus
            // accepts 51 of 101 remainders, rate 1 accepts 0 and 1, and rate 99 refuses only 100.
            EXPECT_EQ(ProposeAnimation::DrawOutcome(rate, &fake), rate >= second % 101);
            // A fake is drawn when the first number divides by 5, whatever the answer turns out to
            // be. Swapping the two draws would change the outcome of a given seed.
            EXPECT_EQ(fake, first % 5 == 0);
        }
    }
}

TEST_F(ProposeAnimationTest, AnAcceptedProposalEndsInAWeddingThatTheSaveKeeps) {
    stubbed().clear();
    // Replaces the stub from SetUp with the real wedding screen, since this test reads its label.
    // The request carries the woman and the text as untyped pointers, hence the casts.
    SceneManager::getInstance()->SetSceneBuilder(
        SceneManager::SCENE_NEW_RELATIONSHIP, [](const SceneRequest& r) {
            return NewRelationship::scene(static_cast<Human*>(r.first), static_cast<const char*>(r.second));
        });
    ProposeAnimation* screen = propose(50, woman, SeedFor(50, {true, false}));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shows(Tag::TAG_WOMAN, "PROPOSE_WOMAN"));
    EXPECT_TRUE(shows(Tag::TAG_MAN, "PROPOSE_MAN"));
    EXPECT_EQ(rateText(), "50%");
    EXPECT_FALSE(menuButtonShown(0));
    EXPECT_FALSE(menuButtonShown(4));

    stepSeconds(1.0f);
    EXPECT_TRUE(shows(Tag::TAG_WOMAN, "PROPOSE_WOMAN2"));
    EXPECT_FALSE(anywhere("PROPOSE_SUCCESS"));
    stepSeconds(1.0f);
    EXPECT_TRUE(anywhere("PROPOSE_SUCCESS"));
    EXPECT_EQ(game()->GetGirlfriend().size(), 1u) << "the wedding waits for the sign to be seen";
    // Only a no adds to the count.
    EXPECT_EQ(woman->GetProposeCount(), 0);

    stepSeconds(2.0f);
    settle();
    EXPECT_TRUE(game()->GetGirlfriend().empty());
    // A girlfriend joins at the end of the family, unlike staff, who keep their place.
    EXPECT_EQ(game()->GetFamily().back(), woman);
    EXPECT_EQ(woman->GetType(), Human::TYPE_WIFE);
    ASSERT_NE(shown<NewRelationship>(), nullptr);
    EXPECT_TRUE(hasLabel(woman->GetName() + text("WEDDING_WITH")));

    game()->ForceSave();
    // Saves, throws the game away and loads it into a new one. `woman` belonged to the old game,
    // so from here she is looked up in the loaded family, where index 0 is the head.
    GameState::getInstance()->DeleteGame();
    GameState::getInstance()->CreateGame();
    game()->Load();
    ASSERT_EQ(game()->GetFamily().size(), 2u);
    EXPECT_EQ(game()->GetFamily()[1]->GetFirstName(), "Mina");
    EXPECT_EQ(game()->GetFamily()[1]->GetType(), Human::TYPE_WIFE);
    EXPECT_TRUE(game()->GetGirlfriend().empty());
    // The wedding is in the chronicle the save kept.
    ASSERT_FALSE(game()->GetChronicle().Entries().empty());
    EXPECT_EQ(game()->GetChronicle().Entries().back().kind, Chronicle::MARRIAGE);
    EXPECT_EQ(Chronicle::Shown(game()->GetChronicle().Entries().back().name), game()->GetFamily()[1]->GetName());
}

TEST_F(ProposeAnimationTest, APlainRefusalRaisesTheRateAtOnceAndOffersRetry) {
    // Taken before the staging because the first proposal is free here; only RETRY below takes one
    // AP.
    const int ap = game()->GetPlayerAP();
    ProposeAnimation* screen = propose(50, woman, SeedFor(50, {false, false}));
    ASSERT_NE(screen, nullptr);
    stepSeconds(1.0f);
    EXPECT_EQ(screen->getChildByTag(Tag::TAG_WOMAN), nullptr) << "she walks off";
    stepSeconds(1.0f);
    EXPECT_TRUE(anywhere("PROPOSE_FAILED"));
    EXPECT_TRUE(shows(Tag::TAG_MAN, "PROPOSE_MAN"));
    EXPECT_EQ(screen->getChildByTag(Tag::TAG_WOMAN), nullptr);
    EXPECT_EQ(woman->GetProposeCount(), 1);
    // The refusal raises her count from 0 to 1 and the displayed rate from 50% to 60% before RETRY
    // is pressed, and the new staging then starts at that 60.
    EXPECT_EQ(rateText(), "60%");
    EXPECT_TRUE(menuButtonShown(0));
    EXPECT_TRUE(menuButtonEnabled(0));
    EXPECT_TRUE(menuButtonShown(4));

    tapMenu(0);
    stepFrames(1);
    ProposeAnimation* again = shown<ProposeAnimation>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, screen);
    EXPECT_EQ(again->GetRate(), 60);
    EXPECT_EQ(game()->GetPlayerAP(), ap - 1);
    EXPECT_EQ(game()->GetGirlfriend().size(), 1u);
}

TEST_F(ProposeAnimationTest, AFakeAcceptanceShowsHerSayingYesThenTheRefusedMan) {
    ProposeAnimation* screen = propose(50, woman, SeedFor(50, {false, true}));
    ASSERT_NE(screen, nullptr);
    stepSeconds(1.0f);
    EXPECT_TRUE(shows(Tag::TAG_WOMAN, "PROPOSE_WOMAN2"));
    stepSeconds(1.0f);
    EXPECT_TRUE(anywhere("PROPOSE_FAILED"));
    EXPECT_EQ(screen->getChildByTag(Tag::TAG_MAN), nullptr);
    // The refused man is drawn on the node tagged as the woman, while the man's own node is gone.
    // The tag therefore says which node it is, not who is pictured on it.
    EXPECT_TRUE(shows(Tag::TAG_WOMAN, "PROPOSE_MAN2"));
    EXPECT_FALSE(anywhere("PROPOSE_WOMAN2"));
    EXPECT_EQ(woman->GetProposeCount(), 1);
    EXPECT_TRUE(game()->GetGirlfriend().size() == 1u && woman->GetType() == Human::TYPE_WIFE);
}

TEST_F(ProposeAnimationTest, ARateOfZeroOrBelowNeverSeemsToBeAccepted) {
    for (long seed : {1L, 2L, 3L, 5L, 8L}) {
        SCOPED_TRACE(seed);
        ProposeAnimation* screen = propose(0, woman, seed);
        ASSERT_NE(screen, nullptr);
        // At rate 0 DrawOutcome returns before drawing, so no seed can produce a fake yes; the
        // pictures are then checked at both moments of the staging.
        EXPECT_FALSE(screen->IsFakeAcceptance());
        stepSeconds(1.0f);
        EXPECT_FALSE(anywhere("PROPOSE_WOMAN2"));
        stepSeconds(1.0f);
        EXPECT_FALSE(anywhere("PROPOSE_MAN2"));
        EXPECT_TRUE(anywhere("PROPOSE_FAILED"));
    }
}

TEST_F(ProposeAnimationTest, TwoRefusalsInARowRaiseTheThirdTryByTwentyAndHerPleaLater) {
    game()->AddPlayerAP(5 - game()->GetPlayerAP());
    // A negative rate makes each refusal certain without a chosen seed. Every no adds 10, so the
    // tries run at -30, -20 and -10, and the two retries bring 5 AP down to 3.
    propose(-30, woman);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // RETRY can only be tapped once the result is up, just after 2 s.
        stepSeconds(2.1f);
        tapMenu(0);
        stepFrames(1);
    }
    ProposeAnimation* third = shown<ProposeAnimation>();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetRate(), -10);
    EXPECT_EQ(rateText(), "-10%");
    EXPECT_EQ(game()->GetPlayerAP(), 3);
    EXPECT_EQ(woman->GetProposeCount(), 2);

    SceneManager::getInstance()->NextScene(SceneManager::SCENE_PROPOSE, woman, SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    Propose* screen = shown<Propose>();
    ASSERT_NE(screen, nullptr);
    // Index 6 is the plea line, which gives 10 for each of her two refusals.
    EXPECT_EQ(screen->GetConditions()[6].rate, 20);
}

TEST_F(ProposeAnimationTest, WithoutApRetryIsShownDisabledAndGiveUpGoesHome) {
    game()->AddPlayerAP(-game()->GetPlayerAP());
    ProposeAnimation* screen = propose(-5, woman);
    ASSERT_NE(screen, nullptr);
    stepSeconds(2.1f);
    EXPECT_TRUE(menuButtonShown(0));
    EXPECT_FALSE(menuButtonEnabled(0));
    tapMenu(0);
    // Sends the button's action straight to the screen, past the disabled button, so the screen
    // must check the AP itself. The same screen staying up shows that no new staging began.
    screen->doNotification("Retry");
    stepFrames(2);
    EXPECT_EQ(shown<ProposeAnimation>(), screen);
    EXPECT_EQ(game()->GetPlayerAP(), 0);

    tapMenu(4);
    settle();
    EXPECT_EQ(requests(SceneManager::SCENE_MAIN_MENU), 1);
}

TEST_F(ProposeAnimationTest, StaffAlwaysAcceptAndStayWhereTheyAreInTheFamily) {
    Human* maid = addMember(Human::TYPE_MAID, 24);
    addMember(Human::TYPE_SON, 3);
    for (long seed : {1L, 2L, 3L}) {
        SCOPED_TRACE(seed);
        // The previous round has made her a wife, so each seed needs her turned back into a maid,
        // and the request list emptied, to count exactly one wedding.
        maid->SetType(Human::TYPE_MAID);
        stubbed().clear();
        ASSERT_NE(propose(Propose::kEmployeeRate, maid, seed), nullptr);
        stepSeconds(4.1f);
        EXPECT_EQ(maid->GetType(), Human::TYPE_WIFE);
        // She keeps index 1, between the head and the son, and the family stays at three: only her
        // type changes.
        EXPECT_EQ(game()->GetFamily()[1], maid);
        EXPECT_EQ(game()->GetFamily().size(), 3u);
        ASSERT_EQ(requests(SceneManager::SCENE_NEW_RELATIONSHIP), 1);
        EXPECT_EQ(stubbed().back().first, maid);
    }
}

TEST_F(ProposeAnimationTest, AYesFromSomeoneWhoHasLeftTheListsMarriesNobody) {
    // Rate 150 makes the yes certain, so the missing wedding can only come from her absence from
    // the lists.
    ASSERT_NE(propose(150, woman), nullptr);
    // Gone from the list (and its reference with her) while the screen still holds her.
    game()->EraseGirlfriend(woman);
    // EraseGirlfriend takes her off the list without dropping the list's reference, so the test
    // drops it. The reference held by the screen keeps her alive until the staging ends, which
    // then goes to the main menu.
    woman->release();
    stepSeconds(4.1f);
    EXPECT_EQ(game()->GetFamily().size(), 1u);
    EXPECT_EQ(requests(SceneManager::SCENE_NEW_RELATIONSHIP), 0);
    EXPECT_EQ(requests(SceneManager::SCENE_MAIN_MENU), 1);
}

}  // namespace
