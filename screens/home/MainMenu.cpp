#include "screens/home/MainMenu.h"

#include <algorithm>
#include <string>

#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/home/FamilyNumberLayer.h"
#include "screens/home/MainHelp.h"
#include "ui/Base.h"
#include "ui/CreateScreen.h"
#include "ui/CustomMessageBox.h"
#include "ui/GameSound.h"
#include "ui/NodeHelpers.h"
#include "ui/Notice.h"
#include "ui/SceneManager.h"
#include "ui/StatusLayer.h"

namespace {

constexpr const char* kTurnEnd = "TURN_END";
constexpr const char* kSaveFailedBox = "SAVE_FAILED";
constexpr const char* kSaveQuitBox = "SAVE_QUIT";
// The action that forgets a first press of the back key once its notice is gone.
constexpr int kBackWindowAction = 24001;

engine::Size WindowSize() {
    return engine::Director::instance().winSize();
}

}  // namespace

engine::Scene* MainMenu::scene() {
    return Base::WrapInScene(create());
}

MainMenu* MainMenu::create() {
    return CreateScreen(new MainMenu(), &MainMenu::setUp);
}

MainMenu::~MainMenu() {
    // Both callbacks capture this, so they must be gone before the object is. A screen whose setUp
    // failed passes through here too.
    engine::NotificationCenter::instance().removeObserver(this, kTurnEnd);
    engine::NotificationCenter::instance().removeObserver(this, kSaveQuitBox);
}

bool MainMenu::setUp() {
    // Observers are added only once the layout has succeeded, so a half-built screen never
    // receives an answer.
    if (!initCore()) return false;
    setKeypadEnabled(true);
    GameSound::getInstance()->PlayMusic(GameSound::MUSIC_TOWN, true);
    engine::NotificationCenter::instance().addObserver(
        this, kTurnEnd, [this](const std::string& object) { doNotification(object); });
    engine::NotificationCenter::instance().addObserver(
        this, kSaveQuitBox, [this](const std::string& object) { doSaveQuitNotification(object); });
    return true;
}

bool MainMenu::initCore() {
    GameData* game = GameState::getGame();
    if (!game) return false;
    GameState* state = GameState::getInstance();
    const int w = static_cast<int>(WindowSize().width);
    const int h = static_cast<int>(WindowSize().height);

    StatusLayer* status = StatusLayer::create();
    if (!status) return false;
    status->setPosition(0, 0);
    // Above the room and the family, whose pictures may reach up under it.
    addChild(status, 100);

    family_ = engine::Node::create();
    if (!family_) return false;
    family_->setPosition(0, 0);
    addChild(family_, 10);

    CreateSprite(this, SpriteDef(state->GetResource("ROOM")).At(w / 2, h - 330));
    if (game->GetArchievement(1) > 0)
        CreateSprite(this, SpriteDef(state->GetResource("HOLY")).At(w / 2, h - 130));
    // A slot without a head is never offered for loading; should one get
    // through, the room is simply shown without him.
    if (Human* head = game->GetMe())
        CreateSprite(this, SpriteDef(head->GetCharacterFilename().c_str()).At(w / 2, h - 150));

    PutWife();
    PutChilds();
    PutEmployee();

    engine::Menu* menu = engine::Menu::create();
    if (!menu) return false;
    menu->setPosition(0, 0);
    addChild(menu, 20);
    if (!AddButtons(menu)) return false;

    engine::MenuItem* detail =
        engine::MenuItem::create([this](engine::Ref* sender) { MenuStatusDetail(sender); });
    if (!detail) return false;
    detail->setAnchorPoint(engine::Vec2(0, 0));
    detail->setContentSize(engine::Size(640, 560));
    detail->setPosition(0, 400);
    menu->addChild(detail, 0, -1);

    FamilyNumberLayer* numbers = FamilyNumberLayer::create();
    if (!numbers) return false;
    numbers->setAnchorPoint(engine::Vec2(0, 0));
    numbers->setPosition(10, static_cast<float>(h - 160));
    addChild(numbers, 30);

    AddInfoRow();
    return true;
}

bool MainMenu::AddButtons(engine::Menu* menu) {
    GameData* game = GameState::getGame();
    GameState* state = GameState::getInstance();
    struct Button {
        const char* image;
        int x;
        int y;
        void (MainMenu::*tap)(engine::Ref*);
        bool works;
        const char* whyNot;  // told when a dimmed button is tapped
    };
    const Button buttons[] = {
        {"HUNTING_BUTTON", 110, 350, &MainMenu::MenuHunting, true, nullptr},
        {"PROPOSE_BUTTON", 320, 350, &MainMenu::MenuFriend, true, nullptr},
        {"SEX_BUTTON", 530, 350, &MainMenu::MenuSex, game->GetPlayerHealth() > 0, "NOTICE_NO_HEALTH"},
        {"MERCHANT_BUTTON", 110, 250, &MainMenu::MenuMerchant, true, nullptr},
        {"HIRE_BUTTON", 320, 250, &MainMenu::MenuHire, true, nullptr},
        {"WASTE_BUTTON", 530, 250, &MainMenu::MenuWaste, true, nullptr},
        {"JUDGE_BUTTON", 110, 150, &MainMenu::MenuJudge, true, nullptr},
        {"FAMILY_TREE_BUTTON", 320, 150, &MainMenu::MenuGenealogy, true, nullptr},
        {"PROJECT_BUTTON", 530, 150, &MainMenu::MenuProject, !game->IsProjectDone(), "NOTICE_PROJECT_DONE"},
        {"FAMILY_BUTTON", 110, 50, &MainMenu::MenuFamily, true, nullptr},
        {"END_BUTTON", 320, 50, &MainMenu::MenuTurnEnd, true, nullptr},
        {"SYSTEM_BUTTON", 530, 50, &MainMenu::MenuSystem, true, nullptr},
    };
    for (const Button& button : buttons) {
        engine::MenuItemImage* item =
            CreateMenuItem(menu, MenuItemDef(state->GetResource(button.image)).At(button.x, button.y));
        if (!item) return false;
        item->setScaleY(0.9f);
        if (button.works) {
            auto tap = button.tap;
            item->setCallback([this, tap](engine::Ref* sender) { (this->*tap)(sender); });
        } else {
            item->setOpacity(kButtonOpacityDimmed);
            const std::string why = state->GetSystemString(button.whyNot);
            item->setCallback([this, why](engine::Ref*) { Notice::Show(this, why); });
        }
    }
    return true;
}

void MainMenu::AddInfoRow() {
    GameData* game = GameState::getGame();
    GameState* state = GameState::getInstance();
    const engine::Color3B black(0, 0, 0);
    // The row stands on the room's floor, its texts' descenders clear of the
    // buttons' panel below.
    const int y = kInfoRowY;
    const int happy = game->GetHappy();
    CreateSprite(this, SpriteDef(state->GetHappyFilename(happy / 10).c_str()).At(40, y).ZOrder(10));
    if (engine::Label* label = CreateLabel(this, LabelDef(std::to_string(happy).c_str()).At(70, y).Color(black)))
        label->setAnchorPoint(engine::Vec2(0, 0.5f));

    // The staff count rarely needs more than two digits; the home and car
    // names get the room, so that the longer Korean and Japanese names stay
    // readable instead of shrinking to a smudge.
    CreateSprite(this, SpriteDef(state->GetResource("EMPLOYEE_MARK")).At(150, y).ZOrder(10));
    if (engine::Label* label = CreateLabel(
            this, LabelDef(std::to_string(game->GetEmployeeCount()).c_str()).At(175, y).Color(black))) {
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        FitLabel(label, 50);
    }
    AddOwned(game->GetCurrentHomeImage(), game->GetCurrentHomeName(), 250, 146);
    AddOwned(game->GetCurrentCarImage(), game->GetCurrentCarName(), 458, 144);
}

void MainMenu::AddOwned(const std::string& image, const std::string& name, int x, int nameWidth) {
    // The home's or car's own picture, small: a bicycle is not shown as a car.
    if (engine::Sprite* picture = CreateSprite(this, SpriteDef(image.c_str()).At(x, kInfoRowY).ZOrder(10))) {
        const engine::Size size = picture->getContentSize();
        if (size.width > 0 && size.height > 0)
            picture->setScale(std::min(kOwnedIconWidth / size.width, kOwnedIconHeight / size.height));
    }
    const int nameX = x + static_cast<int>(kOwnedIconWidth) / 2 + 6;
    if (engine::Label* label = CreateLabel(
            this, LabelDef(name.c_str()).At(nameX, kInfoRowY).FontSize(24).Color(engine::Color3B(0, 0, 0)))) {
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        FitLabel(label, nameWidth);
    }
}

// Only notes that a failed save has to be told; onEnterTransitionDidFinish shows the box and
// clears the flag.
void MainMenu::onEnter() {
    // Writes the slot only when something changed since the last save.
    if (GameData* game = GameState::getGame()) {
        game->Save();
        // Told once per run of failures; the game goes on and the next
        // return here tries again.
        tellSaveFailed_ = game->TakeSaveFailureNotice();
    }
    engine::Layer::onEnter();
}

void MainMenu::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // After the fade, so the box switches off this screen's buttons, not the fade's.
    if (tellSaveFailed_) {
        GameData* game = GameState::getGame();
        const bool there = game && game->IsSaveFailedThere();
        ShowBox(CustomMessageBox::BOX_OK, there ? "SAVE_FAILED_THERE" : "SAVE_FAILED", kSaveFailedBox);
    }
    tellSaveFailed_ = false;
}

void MainMenu::ShowBox(int type, const char* textId, const char* name) {
    if (CustomMessageBox* box =
            CustomMessageBox::create(static_cast<CustomMessageBox::BoxType>(type),
                                     GameState::getInstance()->GetSystemString(textId), name)) {
        box->setPosition(0, 0);
        addChild(box, 1000);
    }
}

// leaving_ is raised only if the target scene can be built. Raising it otherwise would leave the
// player here with LeaveToTitle refusing every call.
void MainMenu::GoTo(int scene) {
    SceneManager* router = SceneManager::getInstance();
    // Once a change of screen is under way the back key must not start a second one.
    if (router->HasSceneBuilder(scene)) leaving_ = true;
    router->NextScene(scene, nullptr, SceneManager::REPLACE_FADE, 0.5f);
}

void MainMenu::MenuHunting(engine::Ref*) {
    GoTo(SceneManager::SCENE_HUNTING);
}

void MainMenu::MenuFriend(engine::Ref*) {
    GoTo(SceneManager::SCENE_FRIEND_LIST);
}

void MainMenu::MenuSex(engine::Ref*) {
    GoTo(SceneManager::SCENE_WIFE_LIST);
}

void MainMenu::MenuMerchant(engine::Ref*) {
    GoTo(SceneManager::SCENE_MERCHANT);
}

void MainMenu::MenuHire(engine::Ref*) {
    GoTo(SceneManager::SCENE_HIRE);
}

void MainMenu::MenuWaste(engine::Ref*) {
    GoTo(SceneManager::SCENE_WASTE);
}

void MainMenu::MenuJudge(engine::Ref*) {
    GoTo(SceneManager::SCENE_JUDGE);
}

void MainMenu::MenuGenealogy(engine::Ref*) {
    GoTo(SceneManager::SCENE_ANCESTOR_LIST);
}

void MainMenu::MenuProject(engine::Ref*) {
    GoTo(SceneManager::SCENE_PROJECT);
}

void MainMenu::MenuFamily(engine::Ref*) {
    GoTo(SceneManager::SCENE_FAMILY_LIST);
}

void MainMenu::MenuTurnEnd(engine::Ref*) {
    TurnEnd();
}

void MainMenu::TurnEnd() {
    GameSound::getInstance()->StopMusic();
    // Cleared before the new year starts, so the next home screen offers the project button again.
    if (GameData* game = GameState::getGame()) game->SetProjectDone(false);
    GoTo(SceneManager::SCENE_NEW_YEAR);
}

void MainMenu::MenuSystem(engine::Ref*) {
    LeaveToTitle();
}

void MainMenu::keyBackClicked() {
    // One stray press must not end the session: the first only says what a
    // second one, while the notice is up, will do.
    if (leaving_) return;
    if (!backPressed_) {
        backPressed_ = true;
        Notice::Show(this, GameState::getInstance()->GetSystemString("NOTICE_BACK_AGAIN"));
        engine::Action* forget =
            engine::Sequence::create(engine::DelayTime::create(Notice::kSeconds),
                                     engine::CallFunc::create([this] { backPressed_ = false; }));
        forget->setTag(kBackWindowAction);
        runAction(forget);
        return;
    }
    stopActionByTag(kBackWindowAction);
    LeaveToTitle();
}

void MainMenu::LeaveToTitle() {
    // The button and the back key may both fire before the fade starts: the
    // game is saved and ended once.
    if (leaving_) return;
    leaving_ = true;
    GameData* game = GameState::getInstance()->GetGameInstance();
    // Forced, unlike the Save in onEnter, and done before QuitToTitle deletes the game. With no
    // game there is nothing to write and the way to the title is open.
    if (game) game->ForceSave();
    if (game && game->IsSaveFailed()) {
        // Leaving now would lose the year just played without a word: the
        // player decides, knowing.
        game->TakeSaveFailureNotice();
        // The notice was taken just above because this box already tells of the failure. leaving_
        // stays true while the question is open, so the back key cannot stack a second box.
        ShowBox(CustomMessageBox::BOX_YES_NO, "SAVE_FAILED_RETRY", kSaveQuitBox);
        return;
    }
    QuitToTitle();
}

// Ends the game without saving. Call it only after a successful save or when the player has agreed
// to lose the changes, and do not use an earlier GameData pointer afterwards.
void MainMenu::QuitToTitle() {
    GameSound::getInstance()->StopMusic();
    GameState::getInstance()->DeleteGame();
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_TITLE, nullptr, SceneManager::REPLACE_FADE,
                                           0.5f);
}

void MainMenu::doSaveQuitNotification(const std::string& object) {
    if (object == "OK") {
        // Next frame: the answered box puts the screen's switches back as it
        // goes, which would undo a second box opened from here.
        runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([this] {
                                               leaving_ = false;
                                               LeaveToTitle();
                                           })));
    } else if (object == "CANCEL") {
        QuitToTitle();
    }
}

void MainMenu::MenuStatusDetail(engine::Ref*) {
    if (MainHelp* help = MainHelp::create("STATUS_DETAIL")) {
        help->setPosition(0, 0);
        addChild(help, 1000);
    }
}

void MainMenu::doNotification(const std::string& object) {
    if (object == "OK") TurnEnd();
}
