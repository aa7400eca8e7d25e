/*
 * Builds a repeatable game in a chosen language and family size, then opens scenes on it and
 * brings them to the frame to be inspected. build has to come first, because it fills the name
 * pools that member draws from and the people that head, first and girlfriend return. The open
 * helpers differ only in the arguments they hand to SceneManager; each ends in settle, which lets
 * time pass undrawn and then draws a single frame.
 */
#include "tests/screens/layout/LayoutStage.h"

#include <cstdlib>

#include "engine/render/Fonts.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "ui/SceneManager.h"

namespace layout {
namespace {

// Long names as a player of each language might give them: the widest a
// row, card or sentence has to hold.
struct Names {
    const char* last;
    std::vector<std::string> male, female;
};

// The three sets are built on first use and kept, so the returned reference stays valid. A
// language without a case of its own gets the English names.
const Names& NamesFor(GameSetting::Language language) {
    static const Names korean{"황보", {"윤재헌", "한결찬", "도현우", "승민호"}, {"아름솔", "서윤아", "하은별"}};
    static const Names english{"Fitzgerald",
                               {"Maximilian", "Christopher", "Bartholomew", "Sebastian"},
                               {"Alexandrina", "Evangeline", "Gwendolyn"}};
    static const Names japanese{"勅使河原", {"龍之介", "慎太郎", "健一郎", "晋太郎"}, {"美智子", "沙也加", "由紀恵"}};
    switch (language) {
        case GameSetting::LANGUAGE_KOREAN:
            return korean;
        case GameSetting::LANGUAGE_JAPANESE:
            return japanese;
        default:
            return english;
    }
}

// Used by child index modulo eight, and only from age 20 on. In the large family that means
// children 6 to 11, who get entertainer, flight attendant, soldier, general, farmer and
// researcher.
const char* const kGrownJobs[] = {"JOB_SOLDIER", "JOB_GERNERAL", "JOB_FAMER",  "JOB_RESEARCHER",
                                  "JOB_DOCTOR",  "JOB_POLITICIAN", "JOB_ENTERTAINER", "JOB_FLIGHT_ATTENDANT"};

}  // namespace

// The seed and the font language are set before the game starts, so that creating it already uses
// both. The name pools must be filled before the first call to member, which takes a modulo of
// their size.
void LayoutStage::build(const looktest::Language& language, Family family) {
    srand48(11);  // the same draws on every run
    engine::Fonts::instance().setLanguage(language.code);
    startGame(0, language.id);
    const Names& names = NamesFor(language.id);
    maleNames_ = names.male;
    femaleNames_ = names.female;
    lastName_ = names.last;
    Human* me = head();
    me->SetLastName(lastName_);
    me->SetFirstName(maleNames_[0]);
    me->SetAge(family == Family::Large ? 52 : 34);

    const bool large = family == Family::Large;
    const int wives = large ? 4 : 1, children = large ? 12 : 2, staff = large ? 20 : 1;
    // Wives are 24, 27, 30 and 33 years old, each with a face of her own.
    for (int i = 0; i < wives; ++i) member(Human::TYPE_WIFE, 24 + 3 * i, i)->SetFace(i);
    for (int i = 0; i < children; ++i) {
        // Ages from a baby to grown sons with jobs, sons first.
        const int age = large ? 2 + 3 * i : 16 - 9 * i;
        // Even indexes are sons and odd ones daughters. The small family gets a son of 16 and a
        // daughter of 7; the large one gets ages 2 to 35 in steps of three.
        Human* child = member(i % 2 ? Human::TYPE_DAUGHTER : Human::TYPE_SON, age, i);
        if (age >= 20) child->SetJob(kGrownJobs[i % (sizeof kGrownJobs / sizeof kGrownJobs[0])]);
        // Spreads the attributes over 20 to 99. Child 2 with attribute 5 gets 20 + (13 * 7) % 80 =
        // 31.
        for (int a = 0; a < Human::ATTR_COUNT; ++a) child->SetAttr(a, 20 + (13 * (i + a)) % 80);
    }
    const Human::TYPE kinds[] = {Human::TYPE_MAID, Human::TYPE_TUTOR, Human::TYPE_LAWYER, Human::TYPE_SLAVE};
    // member gives anyone but wives and daughters a male name, so the staff are renamed here from
    // the female pool. Twenty staff make five of each kind; a single one is a maid.
    for (int i = 0; i < staff; ++i) member(kinds[i % 4], 22 + i, i)->SetFirstName(femaleNames_[i % femaleNames_.size()]);

    for (int i = 0; i < (large ? 4 : 1); ++i) {
        // Girlfriends are not family members, so they bypass member and are set up by hand before
        // being added to their own list. The marriage conditions run from 12000 to 762000, giving
        // amounts of different widths.
        auto* woman = new Human(nullptr, Human::TYPE_WIFE);
        woman->SetAge(21 + 2 * i);
        woman->SetLife(100);
        woman->SetFirstName(femaleNames_[i % femaleNames_.size()]);
        woman->SetLastName(lastName_);
        woman->SetMarryCondition(12000 + 250000 * i);
        game()->AddGirlfriend(woman);
    }
    if (large) {
        for (int i = 0; i < 8; ++i) {
            auto* ancestor = new Ancestor(i, 1000 * i * i * 37, i % 3, i % 4, i % 5, 2);
            // The head is copied before the first name is set, so that each ancestor ends up with
            // the name from the pool. Four names cover eight ancestors, each used twice.
            ancestor->Copy(me);
            ancestor->SetFirstName(maleNames_[i % maleNames_.size()]);
            game()->AddAncestor(ancestor);
        }
        // The longest home and car names in every language.
        for (int i = 0; i < 5; ++i) game()->IncreaseHomeLevel();
        for (int i = 0; i < 7; ++i) game()->IncreaseCarLevel();
        // A nine-digit addition makes the gold display wide.
        game()->AddPlayerGold(123456789);
    }
}

Human* LayoutStage::member(Human::TYPE type, int age, int index) {
    // Made as the game makes them: each with the sex of the role.
    auto* person = new Human(type);
    person->SetAge(age);
    game()->AddFamily(person);
    const bool woman = type == Human::TYPE_WIFE || type == Human::TYPE_DAUGHTER;
    const std::vector<std::string>& pool = woman ? femaleNames_ : maleNames_;
    // The shift by one starts the family at the second name. Sons have even indexes, so with four
    // male names they get entries 1 and 3 and do not share entry 0 with the head.
    person->SetFirstName(pool[static_cast<std::size_t>(index + 1) % pool.size()]);
    person->SetLastName(lastName_);
    person->SetLife(100);
    return person;
}

Human* LayoutStage::head() const {
    return game()->GetMe();
}

// Returns the earliest match in family order, so the same person comes back as long as the list
// does not change.
Human* LayoutStage::first(Human::TYPE type) const {
    for (Human* person : game()->GetFamily())
        if (person->GetType() == type) return person;
    return nullptr;
}

Human* LayoutStage::girlfriend() const {
    std::vector<Human*>& women = game()->GetGirlfriend();
    return women.empty() ? nullptr : women.front();
}

// With zero seconds just the last step runs, so one frame is drawn in either case. Drawing must be
// switched back on before that step, or there would be nothing current to inspect.
void LayoutStage::settle(float seconds) {
    if (seconds > 0) {
        // Animations run without drawing; only the frame looked at is drawn.
        setHeadless(true);
        stepSeconds(seconds);
        setHeadless(false);
    }
    stepFrames(1);
}

// As in the other helpers, REPLACE_NONE with 0 switches the scene without a fade, so settle starts
// on the new screen.
void LayoutStage::open(int scene, int mode, float seconds) {
    SceneManager::getInstance()->NextScene(scene, mode, SceneManager::REPLACE_NONE, 0);
    settle(seconds);
}

void LayoutStage::openWith(int scene, void* first, float seconds) {
    SceneManager::getInstance()->NextScene(scene, first, SceneManager::REPLACE_NONE, 0);
    settle(seconds);
}

// Chosen over the other openWith when a text follows the pointer; a plain number there is taken as
// the seconds.
void LayoutStage::openWith(int scene, void* first, const std::string& text, float seconds) {
    SceneManager::getInstance()->NextScene(scene, first, text, SceneManager::REPLACE_NONE, 0);
    settle(seconds);
}

void LayoutStage::openWithPointers(int scene, void* first, void* second, float seconds) {
    SceneManager::getInstance()->NextScene(scene, first, second, SceneManager::REPLACE_NONE, 0);
    settle(seconds);
}

void LayoutStage::openWithTexts(int scene, const std::string& text1, const std::string& text2, float seconds) {
    SceneManager::getInstance()->NextSceneSS(scene, text1, text2, SceneManager::REPLACE_NONE, 0);
    settle(seconds);
}

void LayoutStage::openWithInts(int scene, void* first, int a, int b, int c, float seconds) {
    SceneManager::getInstance()->NextScenePIII(scene, first, a, b, c, SceneManager::REPLACE_NONE, 0);
    settle(seconds);
}

}  // namespace layout
