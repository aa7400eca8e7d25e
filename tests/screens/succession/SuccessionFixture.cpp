/*
 * Drives the succession screens for the tests: it starts from a screen, sends taps or scene
 * requests, steps frames and reads back what is shown or stored. Main menu and court are stubbed
 * in SetUp, so a request for either lands in a list that requested() reads. Frames must be stepped
 * after an action before its screen can be looked up.
 */
#include "tests/screens/succession/SuccessionFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/GameData.h"
#include "screens/succession/Succeed.h"
#include "screens/succession/SucceedCheck.h"
#include "ui/HumanListLayer.h"
#include "ui/SceneManager.h"

void SuccessionFixture::SetUp() {
    FrontFixture::SetUp();
    // The main screen and the court are stood in: the road ends there.
    stubScene(SceneManager::SCENE_MAIN_MENU);
    stubScene(SceneManager::SCENE_JUDGE);
}

Human* SuccessionFixture::son(int age, const char* firstName, bool atHome) {
    Human* member = addMember(Human::TYPE_SON, age);
    member->SetFirstName(firstName);
    member->SetLastName("Kim");
    if (!atHome) member->Leave();
    return member;
}

void SuccessionFixture::openSucceed() {
    goTo(SceneManager::SCENE_SUCCEED);
    ASSERT_NE(shown<Succeed>(), nullptr);
}

// Row centres are counted down from the top edge of the list view: row 0 lies half a row height
// below it, row 2 two and a half.
void SuccessionFixture::tapRow(int row) {
    const float top = 100 + HumanListLayer::kViewHeight;
    tap(320, top - HumanListLayer::kRowHeight * (row + 0.5f));
    stepFrames(1);
}

// A failed ASSERT leaves only this helper, not the calling test, so callers check for the end
// screen themselves.
void SuccessionFixture::handOverTo(Human* heir) {
    openSucceed();
    shown<Succeed>()->SelectItem(heir);
    stepFrames(1);
    ASSERT_NE(shown<SucceedCheck>(), nullptr);
    tapNext();
}

void SuccessionFixture::endTrial(Human* brother, const std::string& outcome) {
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_SUCCEED_TRIAL_RESULT, brother, outcome,
                                           SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
}

std::vector<std::string> SuccessionFixture::rivals() const {
    std::vector<std::string> names;
    for (Human* brother : game()->GetBrother()) names.push_back(brother->GetFirstName());
    return names;
}

std::vector<int> SuccessionFixture::requested() const {
    std::vector<int> scenes;
    for (const StubbedRequest& r : stubbed()) scenes.push_back(r.scene);
    return scenes;
}

bool SuccessionFixture::shownHasText(const std::string& text) const {
    const std::vector<std::string> texts = labelTexts(shownScene());
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
