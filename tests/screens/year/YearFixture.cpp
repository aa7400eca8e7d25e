/*
 * Builds a running game with a family made to order, opens the year-end screen on it and plays it
 * through taps, as a player would. A test sets the language, starts a game, adds and adjusts
 * members, and then calls beginYear, because the members have to be in place when the screen is
 * made. The queries hold no pointer between calls: they walk down from the shown scene to the
 * NewYear layer, its event layer and its menu, and give null or an empty value where a link is
 * absent. The main menu and title are replaced by tagged scenes, which is how a test tells where
 * the year-end led.
 */
#include "screens/tree/Recap.h"
#include "tests/screens/year/YearFixture.h"

#include <algorithm>
#include <cstdlib>

#include "app/GameState.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "screens/SceneTable.h"
#include "ui/CustomMessageBox.h"
#include "ui/SceneManager.h"

namespace {

// The tag sits on a child node, so findByTag meets it while walking the shown scene.
engine::Scene* MarkerScene(int tag) {
    engine::Scene* scene = engine::Scene::create();
    engine::Node* marker = engine::Node::create();
    scene->addChild(marker, 0, tag);
    return scene;
}

// Sets advantage, habit, life and last name over whatever was there, so a caller wanting other
// values has to set them after this call, as addGirlfriend does.
void Calm(Human* human) {
    human->SetAdvantage(Human::ADVANTAGE_FAITHFUL);
    human->SetHabit(Human::HABIT_LUXURY);
    human->SetLife(100);
    human->SetLastName("Marlow");
}

}  // namespace

void YearFixture::SetUp() {
    EngineFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone; without this check the
    // set-up would go on with no working engine.
    if (HasFatalFailure()) return;
    GameSetting::getInstance()->LoadLanguageTable();
    useLanguage(GameSetting::LANGUAGE_ENGLISH);
    // The game's own screens (the recap after a death among them), the main
    // screen and the title stood in.
    InstallSceneTable();
    SceneManager* router = SceneManager::getInstance();
    router->SetSceneBuilder(SceneManager::SCENE_MAIN_MENU,
                            [](const SceneRequest&) { return MarkerScene(kMainMarker); });
    router->SetSceneBuilder(SceneManager::SCENE_TITLE,
                            [](const SceneRequest&) { return MarkerScene(kTitleMarker); });
}

void YearFixture::TearDown() {
    // SceneManager is shared between tests, so the table is installed again to take the place of
    // the marker builders.
    InstallSceneTable();
    EngineFixture::TearDown();
    // The game is deleted after the engine has shut down, so no scene is still being stepped when
    // the family goes away.
    GameState::getInstance()->DeleteGame();
    GameState::getInstance()->Release();
}

void YearFixture::useLanguage(GameSetting::Language language) {
    GameSetting::getInstance()->SetLanguage(language);
    // The language value is the index, so this order has to follow GameSetting::Language, and a
    // new language needs its code here.
    static const char* const kCodes[] = {"ko", "en", "ja"};
    engine::Fonts::instance().setLanguage(kCodes[language]);
    // GameState is released and initialised again after the language is set, since text() reads
    // its strings from there. Call this before startGame.
    GameState::getInstance()->Release();
    GameState::getInstance()->Init();
}

Human* YearFixture::startGame(int headAge, long seed) {
    // Seeded before the game is created, so draws from the drand48 family repeat from run to run
    // for the same seed.
    srand48(seed);
    GameState::getInstance()->SetSaveSlot(0);
    GameState::getInstance()->CreateGame();
    auto* head = new Human();
    head->SetType(Human::TYPE_HEAD);
    head->SetAge(headAge);
    head->SetFirstName("Tom");
    head->SetJob("JOB_NONE");
    Calm(head);
    // The head joins the family before NewGame runs, so the new game starts with him in it.
    game()->AddFamily(head);
    game()->NewGame();
    return head;
}

GameData* YearFixture::game() const {
    return GameState::getGame();
}

Human* YearFixture::addMember(Human::TYPE type, int age, const std::string& firstName) {
    // The comparison relies on the order of the enum: types from TYPE_MAID upward take the
    // one-argument constructor, the rest the one with a null first argument.
    Human* human = type >= Human::TYPE_MAID ? new Human(type) : new Human(nullptr, type);
    human->SetType(type);
    human->SetAge(age);
    human->SetFirstName(firstName);
    human->SetJob("JOB_NONE");
    Calm(human);
    game()->AddFamily(human);
    return human;
}

Human* YearFixture::addMember(Human::TYPE type, int age, const std::string& firstName,
                              const Json::Value& fields) {
    // The member is made and added first, then altered through its save record: the given keys
    // replace or extend what ToJsonData wrote, and the rest stays as addMember left it.
    Human* human = addMember(type, age, firstName);
    Json::Value record = human->ToJsonData();
    for (const std::string& key : fields.getMemberNames()) record[key] = fields[key];
    auto* read = new Human(record, game());
    // Copying into the existing object keeps the pointer already given to the family; a Human put
    // in its place would leave the family holding the old one.
    human->Copy(read);
    read->release();
    return human;
}

Human* YearFixture::addGirlfriend(int age, const std::string& firstName) {
    // Built with the wife type but handed to AddGirlfriend, so she does not join the family.
    auto* woman = new Human(nullptr, Human::TYPE_WIFE);
    woman->SetAge(age);
    woman->SetFirstName(firstName);
    woman->SetJob("JOB_NONE");
    Calm(woman);
    woman->SetLastName("Vale");
    woman->SetHabit(Human::HABIT_BETRAY);  // never wants to marry
    game()->AddGirlfriend(woman);
    return woman;
}

void YearFixture::makeMiserable() {
    // Brings the balance to -20000 whatever it was: with 5000 in hand the amount added is -25000.
    game()->AddPlayerGold(-game()->GetPlayerGold() - 20000);
    ASSERT_EQ(game()->GetHappy(), 0);
}

void YearFixture::beginYear() {
    runScene(NewYear::scene());
    // Time for the first event to come up before a test reads current().
    stepSeconds(0.2f);
    ASSERT_NE(year(), nullptr) << "the year-end screen did not open";
}

// shownScene looks through a fade to the incoming scene, so this turns null as soon as the screen
// starts to fade out, not when the fade ends.
NewYear* YearFixture::year() const {
    engine::Scene* scene = shownScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<NewYear*>(child)) return layer;
    return nullptr;
}

NewYear::EVENT_TYPE YearFixture::current() const {
    NewYear* layer = year();
    // EV_COUNT means that no year-end screen is shown.
    return layer ? layer->GetCurrentEvent().type : NewYear::EV_COUNT;
}

std::vector<NewYear::EVENT_TYPE> YearFixture::queued() const {
    std::vector<NewYear::EVENT_TYPE> types;
    if (NewYear* layer = year())
        for (const NewYear::NEW_EVENT& event : layer->GetEventQueue()) types.push_back(event.type);
    return types;
}

engine::Node* YearFixture::eventLayer() const {
    NewYear* layer = year();
    return layer ? layer->getChildByTag(NewYear::TAG_EVENT_LAYER) : nullptr;
}

engine::Node* YearFixture::eventMenu() const {
    engine::Node* layer = eventLayer();
    return layer ? layer->getChildByTag(NewYear::TAG_EVENT_MENU) : nullptr;
}

// Reads labels that are direct children of the event layer, one per line; text nested deeper, as
// inside a panel, is left out.
std::string YearFixture::message() const {
    std::string lines;
    engine::Node* layer = eventLayer();
    if (!layer) return lines;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            if (!lines.empty()) lines += "\n";
            lines += label->getString();
        }
    }
    return lines;
}

bool YearFixture::messageHas(const char* textId) const {
    return message().find(text(textId)) != std::string::npos;
}

void YearFixture::next() {
    tap(320, 700);
}

engine::MenuItem* YearFixture::answerItem(const char* captionId) const {
    // Captions are compared in the current language and in full, so a button whose label holds
    // more than the text does not match.
    const std::string caption = text(captionId);
    engine::Node* menu = eventMenu();
    if (!menu) return nullptr;
    for (engine::Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (!item || item->getTag() == NewYear::TAG_CONTINUE) continue;
        for (engine::Node* part : item->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(part);
            if (label && label->getString() == caption) return item;
        }
    }
    return nullptr;
}

void YearFixture::answer(const char* captionId) {
    engine::MenuItem* item = answerItem(captionId);
    ASSERT_NE(item, nullptr) << "no answer " << captionId << " on screen";
    // A real tap at the button's place, so the answer passes through the same touch handling as a
    // player's.
    engine::Vec2 at = item->getWorldPosition();
    tap(at.x, at.y);
}

bool YearFixture::continueShown() const {
    engine::Node* menu = eventMenu();
    engine::Node* item = menu ? menu->getChildByTag(NewYear::TAG_CONTINUE) : nullptr;
    return item && item->isVisible();
}

CustomMessageBox* YearFixture::farewellBox() const {
    NewYear* layer = year();
    if (!layer) return nullptr;
    // The box hangs on the year-end layer itself, not on the event layer.
    for (engine::Node* child : layer->getChildren())
        if (auto* box = dynamic_cast<CustomMessageBox*>(child)) return box;
    return nullptr;
}

void YearFixture::closeFarewell() {
    tap(320, 420);  // the box's OK
    // The story's recap comes first; its OK leads on to the title.
    stepSeconds(0.7f);
    engine::Scene* shown = shownScene();
    bool recap = false;
    // The conditional gives a temporary vector that lives as long as the loop, so a null scene
    // simply means no children.
    for (engine::Node* child : shown ? shown->getChildren() : std::vector<engine::Node*>())
        recap = recap || dynamic_cast<Recap*>(child);
    // EXPECT, not ASSERT, so the tap below still follows and the caller can go on.
    EXPECT_TRUE(recap) << "no recap before the title";
    tap(574, 50);
    stepFrames(1);
}

void YearFixture::finishYear() {
    // The cap of 200 steps keeps a stuck screen from looping forever; the last ASSERT then reports
    // it.
    for (int step = 0; step < 200 && year(); ++step) {
        // The farewell box is dealt with before the event, since its own OK has to be tapped to
        // get on.
        if (farewellBox()) {
            closeFarewell();
            stepFrames(1);
            continue;
        }
        if (continueShown()) {
            next();
            continue;
        }
        engine::MenuItem* top = nullptr;
        engine::Node* menu = eventMenu();
        for (engine::Node* child : menu ? menu->getChildren() : std::vector<engine::Node*>()) {
            auto* item = dynamic_cast<engine::MenuItem*>(child);
            if (!item || !item->isVisible() || !item->isEnabled() || item->getTag() == NewYear::TAG_CONTINUE)
                continue;
            // Y grows upward, so the largest Y is the top button: of items at 300 and 200 the one
            // at 300 is taken. On equal heights the first found stays.
            if (!top || item->getPositionY() > top->getPositionY()) top = item;
        }
        ASSERT_NE(top, nullptr) << "a question without an answer";
        engine::Vec2 at = top->getWorldPosition();
        tap(at.x, at.y);
    }
    stepSeconds(0.7f);
    ASSERT_EQ(year(), nullptr) << "the year-end did not end";
}

bool YearFixture::atMainMenu() const {
    return year() == nullptr && findByTag(kMainMarker) != nullptr;
}

bool YearFixture::atTitle() const {
    return year() == nullptr && findByTag(kTitleMarker) != nullptr;
}

std::string YearFixture::text(const char* id) const {
    return GameState::getInstance()->GetSystemString(id);
}
