// The project run: the outcome drawn on a fixed seed, what each success
// brings the family and where it leads, and members who left in between.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/GameData.h"
#include "model/Job.h"
#include "screens/projects/ProjectAnimation.h"
#include "screens/projects/ProjectOrder.h"
#include "tests/screens/projects/ProjectsFixture.h"
#include "ui/SceneManager.h"

namespace {

// Shared by FirstDraw and run(), so the value worked out in the test and the one drawn by the
// screen come from the same start of the sequence.
constexpr long kSeed = 11;

// The draw the run will make on the seed.
long FirstDraw() {
    // Modulo 101 gives 0 to 100 with both ends included. The forecast holds only while the run
    // draws with the same formula and its draw is the first one after seeding.
    srand48(kSeed);
    return lrand48() % 101;
}

// Records where the run went and with what, for the screens after it.
struct Arrival {
    // Stays -1 until one of the recorded scenes is built, which lets a test check that the run has
    // not left yet.
    int scene = -1;
    // Kept as bare pointers without ownership. What they point to depends on the scene, so each
    // test casts or compares them as it expects.
    void* first = nullptr;
    void* second = nullptr;
    std::string text1, text2;
};
Arrival& arrival() {
    // One record for the whole process, because the scene builders are plain functions and have no
    // fixture to write to. It outlives a test, so it has to be reset before each run that is
    // checked.
    static Arrival a;
    return a;
}
// The scene ID is a template argument because a builder is handed the request alone; each instance
// thus knows which scene it stands for.
template <int Id>
engine::Scene* Record(const SceneRequest& r) {
    // The texts are copied, with a null pointer becoming an empty string, so they can be read
    // after the request is gone.
    arrival() = {Id, r.first, r.second, r.text1 ? *r.text1 : "", r.text2 ? *r.text2 : ""};
    return engine::Scene::create();
}

class ProjectRunTest : public ProjectsFixture {
protected:
    void SetUp() override {
        ProjectsFixture::SetUp();
        arrival() = Arrival();
        SceneManager* router = SceneManager::getInstance();
        router->SetSceneBuilder(SceneManager::SCENE_MAIN_MENU, &Record<SceneManager::SCENE_MAIN_MENU>);
        router->SetSceneBuilder(SceneManager::SCENE_NEW_RELATIONSHIP,
                                &Record<SceneManager::SCENE_NEW_RELATIONSHIP>);
        router->SetSceneBuilder(SceneManager::SCENE_PROJECT_RESULT_PERSON,
                                &Record<SceneManager::SCENE_PROJECT_RESULT_PERSON>);
        router->SetSceneBuilder(SceneManager::SCENE_PROJECT_RESULT_TEXT,
                                &Record<SceneManager::SCENE_PROJECT_RESULT_TEXT>);
        router->SetSceneBuilder(SceneManager::SCENE_ENDING, &Record<SceneManager::SCENE_ENDING>);
        startGame();
    }
    // Runs the project on the seed and lets it play out.
    ProjectAnimation* run(int type, int rate, std::vector<Human*> members) {
        // Seeded as late as possible: any lrand48 call between here and the screen's own draw
        // would shift the outcome away from FirstDraw.
        srand48(kSeed);
        // The order is a local passed by address, so it is valid only until run() returns. The
        // frame stepped below gives the screen its chance to open before that.
        ProjectOrder order{type, rate, std::move(members)};
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_PROJECT_ANIMATION, &order,
                                               SceneManager::REPLACE_NONE, 0);
        stepFrames(1);
        return shown<ProjectAnimation>();
    }
    // Passes both waits in one go, with a tenth of a second to spare so that the last frame falls
    // beyond the deadline.
    void playOut() { stepSeconds(ProjectAnimation::kStampDelay + ProjectAnimation::kLeaveDelay + 0.1f); }
};

TEST_F(ProjectRunTest, TheRateIsComparedWithOneDrawFromZeroToAHundred) {
    const long draw = FirstDraw();
    // With a draw of 0 a rate of 0 would succeed, since equality counts as success, and the case
    // one below the draw would become -1.
    ASSERT_GT(draw, 0) << "pick a seed whose first draw leaves room below it";
    std::vector<Human*> team = children(4, "JOB_RESEARCHER");
    struct Case {
        int rate;
        bool success;
    };
    // A run succeeds when the draw is not above the rate: for a draw of 40, rate 40 succeeds and
    // 39 fails. No draw exceeds 100, so 100 and anything larger always succeed.
    const Case cases[] = {{static_cast<int>(draw), true},
                          {static_cast<int>(draw) - 1, false},
                          {100, true},
                          {250, true},
                          {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // The outcome is already fixed after the single frame that run() steps, so no case has to
        // be played out.
        ProjectAnimation* screen = run(ProjectKinds::PT_ROCKET, c.rate, team);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->IsSuccess(), c.success);
    }
}

TEST_F(ProjectRunTest, EachSuccessRewardsTheFamilyAndShowsItsResult) {
    struct Case {
        const char* what;
        int type;
        const char* job;
        int team;
        int scene;
        std::function<void(const std::vector<Human*>&)> check;
    };
    const Case cases[] = {
        {"idol: the son becomes an idol and is announced", ProjectKinds::PT_IDOL, "JOB_ENTERTAINER", 1,
         SceneManager::SCENE_NEW_RELATIONSHIP,
         [this](const std::vector<Human*>& team) {
             EXPECT_STREQ(team[0]->GetJob()->GetID(), "JOB_IDOL");
             EXPECT_EQ(arrival().first, team[0]);
             // The second pointer carries a C string here and is read after the scene change, so
             // the text behind it must still be alive then.
             EXPECT_STREQ(static_cast<const char*>(arrival().second), text("BE_IDOL").c_str());
         }},
        {"faith: five followers, shown with the head", ProjectKinds::PT_GOD, "JOB_MONK", 10,
         SceneManager::SCENE_PROJECT_RESULT_PERSON,
         [this](const std::vector<Human*>&) {
             EXPECT_EQ(game()->GetFan(), 5);
             EXPECT_EQ(arrival().first, game()->GetMe());
             EXPECT_EQ(arrival().text1, "5 new followers have joined you!");
         }},
        {"war: a slave joins the family", ProjectKinds::PT_WAR, "JOB_SOLDIER", 5,
         SceneManager::SCENE_PROJECT_RESULT_PERSON,
         [this](const std::vector<Human*>&) {
             // The newcomer is expected at the end of the family list.
             Human* slave = game()->GetFamily().back();
             EXPECT_EQ(slave->GetType(), Human::TYPE_SLAVE);
             EXPECT_EQ(arrival().first, slave);
             EXPECT_EQ(arrival().text1, text("WAR_RESULT"));
         }},
        {"ginseng: the harvest picture", ProjectKinds::PT_SANSAM, "JOB_FAMER", 7,
         SceneManager::SCENE_PROJECT_RESULT_TEXT,
         [this](const std::vector<Human*>&) {
             EXPECT_EQ(arrival().text1, GameState::getInstance()->GetResource("PROJECT_SANSAM"));
             EXPECT_EQ(arrival().text2, text("SANSAM_UPGRADE"));
         }},
        {"rocket: the space ending naming the head", ProjectKinds::PT_ROCKET, "JOB_RESEARCHER", 4,
         SceneManager::SCENE_ENDING,
         [this](const std::vector<Human*>&) {
             EXPECT_EQ(arrival().text1, GameState::getInstance()->GetResource("SPACE_ENDING"));
             // The two checks belong together: the head's name has to be in the text and the
             // placeholder it replaces has to be gone.
             EXPECT_NE(arrival().text2.find(game()->GetMe()->GetName()), std::string::npos);
             EXPECT_EQ(arrival().text2.find("%1"), std::string::npos);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts over, because the achievement count of 1 and the five followers are
        // totals of the game, and the -1 check needs an empty record.
        startGame();
        arrival() = Arrival();
        std::vector<Human*> team = children(c.team, c.job);
        if (c.type == ProjectKinds::PT_WAR) team[0]->SetJob("JOB_GERNERAL");
        // Counted after the team has been added, so a difference later on comes from the run
        // alone.
        const std::size_t familySize = game()->GetFamily().size();
        ASSERT_NE(run(c.type, 100, team), nullptr);
        // Stops between the two waits: 0.1 seconds past the stamp. The next step adds exactly the
        // leave delay and so ends 0.1 seconds past the departure.
        stepSeconds(ProjectAnimation::kStampDelay + 0.1f);
        EXPECT_NE(findByTag(ProjectAnimation::kStampTag), nullptr) << "the stamp shows after two seconds";
        EXPECT_EQ(arrival().scene, -1) << "and the run waits two more";
        stepSeconds(ProjectAnimation::kLeaveDelay);
        EXPECT_EQ(arrival().scene, c.scene);
        EXPECT_EQ(game()->GetArchievement(c.type), 1);
        // Only the war changes the family's size, by one; the idol stays a member with a new job.
        EXPECT_EQ(game()->GetFamily().size(), familySize + (c.type == ProjectKinds::PT_WAR ? 1 : 0));
        const Chronicle::Entry& done = game()->GetChronicle().Entries().back();
        EXPECT_EQ(done.kind, c.type == ProjectKinds::PT_ROCKET ? Chronicle::ENDING : Chronicle::PROJECT);
        c.check(team);
    }
}

TEST_F(ProjectRunTest, ADaughterBecomesAnIdolWithHerOwnLine) {
    // The attribute is spelled out only to reach the type argument behind it.
    Human* girl = child("JOB_ENTERTAINER", 50, Human::TYPE_DAUGHTER);
    run(ProjectKinds::PT_IDOL, 100, {girl});
    playOut();
    EXPECT_STREQ(static_cast<const char*>(arrival().second), text("BE_IDOL2").c_str());
}

TEST_F(ProjectRunTest, AFailureGoesHomeWithNothingGained) {
    std::vector<Human*> team = children(10, "JOB_MONK");
    game()->AddPlayerGold(-500);
    // Read after the deduction and before the run, so the comparison below covers everything the
    // failed run does.
    const int gold = game()->GetPlayerGold();
    // Rate 0 fails only because the seed's first draw is above 0, which the rate test asserts.
    ProjectAnimation* screen = run(ProjectKinds::PT_GOD, 0, team);
    ASSERT_FALSE(screen->IsSuccess());
    playOut();
    EXPECT_EQ(arrival().scene, SceneManager::SCENE_MAIN_MENU);
    EXPECT_EQ(game()->GetArchievement(ProjectKinds::PT_GOD), 0);
    EXPECT_EQ(game()->GetFan(), 0);
    EXPECT_EQ(game()->GetPlayerGold(), gold);
    // Must hold before back() is called, which needs an entry to return.
    ASSERT_FALSE(game()->GetChronicle().Entries().empty());
    EXPECT_EQ(game()->GetChronicle().Entries().back().kind, Chronicle::PROJECT_FAILED);
    EXPECT_EQ(game()->GetChronicle().Entries().back().id, "PROJECT_TITLE_2");
}

TEST_F(ProjectRunTest, WarFiguresFaceEachOtherAndTheLosersFall) {
    std::vector<Human*> team = children(5, "JOB_SOLDIER");
    ProjectAnimation* screen = run(ProjectKinds::PT_WAR, 100, team);
    ASSERT_NE(screen, nullptr);
    // Figures 0 to 4 are the members in the upper line, 5 to 9 their opponents in the lower one.
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(screen->GetFigure(i), nullptr);
        EXPECT_EQ(screen->GetFigure(i)->getPositionY(), 600);
        EXPECT_EQ(screen->GetFigure(5 + i)->getPositionY(), 400);
    }
    stepSeconds(ProjectAnimation::kStampDelay + 0.1f);
    EXPECT_EQ(screen->GetFigure(5)->getRotation(), 90) << "on a success the opponents fall";
    EXPECT_EQ(screen->GetFigure(0)->getRotation(), 0);
}

TEST_F(ProjectRunTest, MembersWhoLeftTheFamilyTakeNoPart) {
    std::vector<Human*> team = children(5, "JOB_SOLDIER");
    Human* gone = team[2];
    game()->EraseFamily(gone);  // the family's reference stays with the test
    // The team still lists the one who left; the screen itself has to drop him, leaving four of
    // five.
    ProjectAnimation* screen = run(ProjectKinds::PT_WAR, 100, team);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetMembers().size(), 4u);
    // The four remaining members take slots 0 to 3. Slot 4 stays empty and is not filled by an
    // opponent.
    EXPECT_EQ(screen->GetFigure(4), nullptr);
    playOut();
    EXPECT_EQ(arrival().scene, SceneManager::SCENE_PROJECT_RESULT_PERSON);
    // Gives up the reference that EraseFamily left behind, once the run is over.
    gone->release();

    // The idol who left before the curtain: the success brings no announcement.
    startGame();
    arrival() = Arrival();
    Human* idol = child("JOB_ENTERTAINER");
    run(ProjectKinds::PT_IDOL, 100, {idol});
    // He leaves after the run has opened with him as a member, unlike the soldier above, so
    // membership has to be checked again when the reward is given.
    game()->EraseFamily(idol);
    playOut();
    EXPECT_EQ(arrival().scene, SceneManager::SCENE_MAIN_MENU);
    EXPECT_STREQ(idol->GetJob()->GetID(), "JOB_ENTERTAINER");
    // Released last, since the job check above still reads him.
    idol->release();
}

}  // namespace
