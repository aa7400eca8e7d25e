// The project screens in the three languages: the screen's own texts stay
// on screen and clear of each other. Screenshots go to
// shots/projects/<lang>-<screen>.png for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "screens/projects/ProjectAnimation.h"
#include "screens/projects/ProjectOrder.h"
#include "tests/screens/LookLanguages.h"
#include "tests/screens/projects/ProjectsFixture.h"
#include "ui/Base.h"
#include "ui/SceneManager.h"

namespace {

using looktest::kLanguages;
using looktest::Language;
using looktest::LanguageName;

// Text boxes carry line spacing above and below the glyphs; touching edges are not an overlap.
engine::Rect Inner(engine::Rect r) {
    // The trim grows with the box: for a height of 50, dy is 1 + 6 = 7, so the middle 36 are left
    // to compare.
    const float dy = 1 + r.size.height * 0.12f;
    return engine::Rect(r.minX() + 1, r.minY() + dy, r.size.width - 2, r.size.height - 2 * dy);
}

// Runs every TEST_P below once per language. The parameter carries the code the fonts and
// screenshot names use and the id the game starts with.
class ProjectLookTest : public ProjectsFixture, public ::testing::WithParamInterface<Language> {
protected:
    // Fonts and game are switched to the same language before any screen opens. The names come
    // last because they are drawn from the running game and set on its head.
    void SetUp() override {
        ProjectsFixture::SetUp();
        engine::Fonts::instance().setLanguage(GetParam().code);
        startGame(0, GetParam().id);
        game()->GetMe()->SetLastName(game()->RandomLastName());
        game()->GetMe()->SetFirstName(game()->RandomMaleName());
    }
    void TearDown() override {
        // The fonts are one shared instance that outlives the test, so a language left behind
        // would carry over into the tests that follow.
        engine::Fonts::instance().setLanguage("en");
        ProjectsFixture::TearDown();
    }
    // Sons and daughters alternate, starting with a son at index 0, and all take the head's last
    // name. Each call adds new members to the running game, so several calls in one test make the
    // family grow.
    std::vector<Human*> kids(int count, const char* job, int attr) {
        std::vector<Human*> made;
        for (int i = 0; i < count; ++i) {
            Human* kid = child(job, attr, i % 2 ? Human::TYPE_DAUGHTER : Human::TYPE_SON);
            kid->SetLastName(game()->GetMe()->GetLastName());
            kid->SetFirstName(i % 2 ? game()->RandomFemaleName() : game()->RandomMaleName());
            made.push_back(kid);
        }
        return made;
    }

    // The screen's own texts (not its bars') stay inside and apart, then a shot.
    void look(const std::string& name) {
        SCOPED_TRACE(name);
        std::vector<engine::Label*> labels;
        // Only direct children of the screen are gathered, which leaves out labels nested inside
        // its bars. Hidden and empty labels draw nothing and are skipped.
        if (Base* screen = shown<Base>())
            for (engine::Node* child : screen->getChildren())
                if (auto* label = dynamic_cast<engine::Label*>(child))
                    if (label->isVisible() && !label->getString().empty()) labels.push_back(label);
        // Starting j at i + 1 compares each pair once and never a label with itself: four labels
        // give six comparisons. The checks are EXPECTs, so a failure still lets the loop finish
        // and the screenshot be taken.
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const engine::Rect box = Inner(worldBox(labels[i]));
            EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= 640 && box.minY() >= 0 && box.maxY() <= 960)
                << "'" << labels[i]->getString() << "' leaves the screen";
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(box.intersects(Inner(worldBox(labels[j]))))
                    << "'" << labels[i]->getString() << "' overlaps '" << labels[j]->getString() << "'";
        }
        screenshot("shots/projects/" + std::string(GetParam().code) + "-" + name + ".png");
    }

    // Shoots one run twice, before and after the stamp. The run draws a number from 0 to 100 and
    // succeeds when the rate is not below it, so a rate of 100 cannot fail and -1 cannot succeed.
    // The order is handed over by address and lives until this method returns, past both steps.
    void stage(const char* name, int type, int rate, std::vector<Human*> team) {
        srand48(3);
        ProjectOrder order{type, rate, std::move(team)};
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_PROJECT_ANIMATION, &order,
                                               SceneManager::REPLACE_NONE, 0);
        // The stamp comes two seconds into the run and the run leaves two seconds later. At 1.6
        // seconds the stage is still bare; 0.6 more makes 2.2, with the stamp on and the screen
        // not yet left.
        stepSeconds(1.6f);
        look(std::string("stage-") + name);
        stepSeconds(0.6f);
        look(std::string("stage-") + name + "-stamp");
    }
};

TEST_P(ProjectLookTest, ListAndTeam) {
    std::vector<Human*> soldiers = kids(5, "JOB_SOLDIER", 40);
    soldiers[0]->SetJob("JOB_GERNERAL");
    kids(7, "JOB_FAMER", 30);
    // Adds the difference, so the head ends with exactly 900000 whatever he started with: from
    // 1000 it adds 899000.
    game()->AddPlayerGold(900000 - game()->GetPlayerGold());
    goTo(SceneManager::SCENE_PROJECT);
    look("list");

    stubScene(SceneManager::SCENE_PROJECT_ANIMATION);
    openTeam(ProjectKinds::PT_WAR);
    // Three of the five picks come first and the other two after the shot, so the team screen is
    // checked both half filled and full.
    for (int n = 0; n < 3; ++n) tick(n);
    look("team-war-partial");
    tick(3);
    tick(4);
    look("team-war-ready");
}

TEST_P(ProjectLookTest, Stages) {
    // The stubs cover the scenes a run leads to, the main menu after a failure and the others
    // after a success.
    stubScene(SceneManager::SCENE_MAIN_MENU);
    stubScene(SceneManager::SCENE_NEW_RELATIONSHIP);
    stubScene(SceneManager::SCENE_PROJECT_RESULT_PERSON);
    stubScene(SceneManager::SCENE_PROJECT_RESULT_TEXT);
    stubScene(SceneManager::SCENE_ENDING);
    stage("idol", ProjectKinds::PT_IDOL, 100, kids(1, "JOB_ENTERTAINER", 60));
    stage("holy", ProjectKinds::PT_GOD, 100, kids(10, "JOB_MONK", 60));
    std::vector<Human*> army = kids(5, "JOB_SOLDIER", 60);
    army[0]->SetJob("JOB_GERNERAL");
    // The same five people fight both wars, and only the rate decides which outcome is drawn.
    stage("war", ProjectKinds::PT_WAR, 100, army);
    stage("war-lost", ProjectKinds::PT_WAR, -1, army);
    stage("sansam", ProjectKinds::PT_SANSAM, 100, kids(7, "JOB_FAMER", 60));
    stage("sansam-failed", ProjectKinds::PT_SANSAM, -1, kids(7, "JOB_FAMER", 60));
    stage("rocket", ProjectKinds::PT_ROCKET, 100, kids(4, "JOB_RESEARCHER", 60));
    stage("rocket-failed", ProjectKinds::PT_ROCKET, -1, kids(4, "JOB_RESEARCHER", 60));
}

TEST_P(ProjectLookTest, ResultsAndEndings) {
    GameState* state = GameState::getInstance();
    SceneManager* router = SceneManager::getInstance();
    std::string faith = text("BE_GOD");
    // The text must contain %1 in each language: without it find returns npos and replace throws,
    // which fails the test.
    faith.replace(faith.find("%1"), 2, "5");
    router->NextScene(SceneManager::SCENE_PROJECT_RESULT_PERSON, game()->GetMe(), faith,
                      SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    look("result-holy");

    Human* idol = kids(1, "JOB_IDOL", 60)[0];
    // This screen takes its text as an untyped pointer in the second argument, not as a string,
    // hence the cast. Only a screenshot follows, without the label checks.
    router->NextScene(SceneManager::SCENE_NEW_RELATIONSHIP, idol,
                      static_cast<void*>(state->GetSystemString("BE_IDOL")), SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    screenshot("shots/projects/" + std::string(GetParam().code) + "-result-idol.png");

    Human* slave = addMember(Human::TYPE_SLAVE);
    router->NextScene(SceneManager::SCENE_PROJECT_RESULT_PERSON, slave, text("WAR_RESULT"),
                      SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    look("result-war");

    router->NextSceneSS(SceneManager::SCENE_PROJECT_RESULT_TEXT, state->GetResource("PROJECT_SANSAM"),
                        text("SANSAM_UPGRADE"), SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    look("result-sansam");

    // The game is filled before goTo, so the election screen opens with these members, fans and
    // clears already in place.
    kids(3, "JOB_CLERK", 50);
    addMember(Human::TYPE_WIFE, 30);
    game()->AddFan(12);
    for (int i = 0; i < 5; ++i) game()->Clear();
    goTo(SceneManager::SCENE_LAST_ELECTION);
    look("final-election");

    const std::string name = game()->GetMe()->GetName();
    // Each key names both the text and the picture resource, and its first letter picks the shot's
    // name: SPACE_ENDING gives ending-space.
    for (const char* key : {"SPACE_ENDING", "ELECTION_ENDING"}) {
        std::string ending = text(key);
        ending.replace(ending.find("%1"), 2, name);
        router->NextSceneSS(SceneManager::SCENE_ENDING, state->GetResource(key), ending,
                            SceneManager::REPLACE_NONE, 0);
        stepFrames(1);
        look(std::string("ending-") + (key[0] == 'S' ? "space" : "election"));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ProjectLookTest, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
