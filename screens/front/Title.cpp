/*
 * Shows the title picture and main menu and sends each button to its screen. Most buttons change
 * the scene directly, but Load first checks the save slots and shows a message when there is
 * nothing to list. The back key opens a quit question, whose answer returns through the
 * notification centre to doNotification. quitLock_ links these steps, so that only one question is
 * open at a time.
 */
#include "screens/front/Title.h"

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"
#include "model/GameData.h"
#include "screens/SceneRoutes.h"
#include "screens/front/EndApplication.h"
#include "screens/front/SettingsNotice.h"
#include "ui/Base.h"
#include "ui/CreateScreen.h"
#include "ui/CustomMessageBox.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

namespace {

constexpr const char* kVersion = "Ver1.24c";
constexpr const char* kWebAddress = "www.quorvik.example";
// The quit box's answer is observed under this key. The no-save box has only an OK button, and no
// observer is registered here for its key.
constexpr const char* kQuitBox = "APP_END";
constexpr const char* kNoSaveBox = "NO_SAVE";

}  // namespace

engine::Scene* Title::scene() {
    return Base::WrapInScene(create());
}

Title* Title::create() {
    return CreateScreen(new Title(), &Title::setUp);
}

// Ends the observation begun in setUp, whose callback captures this.
Title::~Title() {
    engine::NotificationCenter::instance().removeObserver(this, kQuitBox);
}

bool Title::setUp() {
    setKeypadEnabled(true);
    GameState* state = GameState::getInstance();
    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    CreateSprite(this, SpriteDef(state->GetResource("TITLE_BG")).At(w / 2, h / 2));
    CreateSprite(this, SpriteDef(state->GetResource("TITLE")).At(w / 2, h / 2 + 390));

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    struct Row {
        const char* caption;
        int x;
        int y;
        void (Title::*callback)(engine::Ref*);
    };
    // Each row ties a caption id and position to its handler, so adding a button takes one more
    // row. On a window 640 wide, the columns fall at 160 and 480, with the single buttons at 320.
    const Row rows[] = {
        {"LOAD", w / 4, 300, &Title::Load},     {"NEW_GAME", 3 * w / 4, 300, &Title::NewGame},
        {"SYSTEM", w / 4, 200, &Title::System}, {"STAFF", 3 * w / 4, 200, &Title::Staff},
        {"LINK", w / 2, 100, &Title::Donate},   {"TITLE_HALL", w / 2, 400, &Title::Hall},
    };
    const char* button = state->GetResource("MENU_BUTTON_LONG");
    for (const Row& row : rows) {
        CreateTextMenuItem(menu, MenuItemDef(button)
                                     .Caption(state->GetSystemString(row.caption))
                                     .At(row.x, row.y)
                                     .Color(engine::Color3B(0, 0, 0))
                                     .OnTap(this, row.callback));
    }

    if (engine::Label* version = CreateLabel(this, LabelDef(kVersion).At(5, 5).FontSize(24)))
        version->setAnchorPoint(engine::Vec2(0, 0));
    if (engine::Label* web = CreateLabel(this, LabelDef(kWebAddress).At(w - 5, 5).FontSize(24)))
        web->setAnchorPoint(engine::Vec2(1, 0));

    engine::NotificationCenter::instance().addObserver(
        this, kQuitBox, [this](const std::string& object) { doNotification(object); });
    return true;
}

// Clears the lock once the screen has fully entered, so a lock still set from before cannot keep
// the back key dead.
void Title::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    quitLock_ = false;
    // Every start and the settings screen's Back lead here.
    TellSettingsNotSaved(this);
}

// The lock is set before the box is made, so a second press cannot stack another box on the first.
// It is released on CANCEL, or here if the box could not be created.
void Title::keyBackClicked() {
    if (quitLock_) return;
    quitLock_ = true;
    if (CustomMessageBox* box = CustomMessageBox::create(
            CustomMessageBox::BOX_YES_NO, GameState::getInstance()->GetSystemString("QUIT_ASK"), kQuitBox)) {
        box->setPosition(0, 0);
        addChild(box, 100);
    } else {
        quitLock_ = false;
    }
}

// Receives the quit box's answer. OK leaves the lock set, since the application is ending.
void Title::doNotification(const std::string& object) {
    if (object == "OK") {
        EndApplication();
    } else if (object == "CANCEL") {
        quitLock_ = false;
    }
}

// Opens the same slot screen as Load; the first argument tells them apart, 0 here and 1 there.
void Title::NewGame(engine::Ref*) {
    scenes::ToTitleNewGame(0, SceneManager::REPLACE_NONE, 0.5f);
}

void Title::Load(engine::Ref*) {
    // Continue with nothing saved says so instead of opening five empty slots.
    if (!AnySlotLoadable()) {
        GameState* state = GameState::getInstance();
        if (CustomMessageBox* box = CustomMessageBox::create(CustomMessageBox::BOX_OK,
                                                             state->GetSystemString("NO_SAVE"), kNoSaveBox)) {
            box->setPosition(0, 0);
            addChild(box, 100);
        }
        return;
    }
    scenes::ToTitleNewGame(1, SceneManager::REPLACE_NONE, 0.5f);
}

// Stops at the first slot worth listing. If slot 0 has nothing and slot 1 loads, it returns true
// with slot 1 selected; if none qualifies, the last slot checked stays selected.
bool Title::AnySlotLoadable() {
    // The slot chosen next sets its own file, as the slot screen does.
    GameState* state = GameState::getInstance();
    bool any = false;
    for (int s = 0; s < GameSetting::getInstance()->GetSaveSlotMax() && !any; ++s) {
        // The GameData checks take no slot number and work on the selected slot, so it has to be
        // selected first.
        state->SetSaveSlot(s);
        // A newer version's save is listed too, to say why it does not load.
        any = GameData::IsLoadAble() || GameData::GetSlotState() == GameData::SLOT_NEWER;
    }
    return any;
}

void Title::System(engine::Ref*) {
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_SYSTEM, nullptr, SceneManager::REPLACE_FADE,
                                           0.5f);
}

void Title::Staff(engine::Ref*) {
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_STAFF, nullptr, SceneManager::REPLACE_FADE,
                                           0.5f);
}

void Title::Hall(engine::Ref*) {
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_HALL, nullptr, SceneManager::REPLACE_FADE,
                                           0.5f);
}

// Reached from the LINK button; it opens the promotion scene inside the game.
void Title::Donate(engine::Ref*) {
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_PROMOTION, nullptr, SceneManager::REPLACE_FADE,
                                           0.5f);
}
