/*
 * Builds the save-slot screen and carries out a tap on a slot. setUp reads the state of each slot
 * it shows and, from that and the mode, picks the caption, handler and detail line of its button.
 * The selected slot lives in GameState, and building the list moves it, so the handlers that use a
 * slot's file select the tapped one again first. Importing into a used slot waits for the answer
 * of a box, which arrives by notification; the host reports the end of the copy through
 * HostImportEnded.
 */
#include "screens/front/TitleNewGame.h"

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/os/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"
#include "jni/HostBridge.h"
#include "model/GameData.h"
#include "screens/front/SettingsNotice.h"
#include "ui/Base.h"
#include "ui/CreateScreen.h"
#include "ui/CustomMessageBox.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

namespace {

constexpr const char* kImportBox = "IMPORT";
constexpr const char* kNewerBox = "NEWER_SAVE";
constexpr int kHeadingY = 764;  // between the logo and the first slot
TitleNewGame* g_current = nullptr;

// The path follows the slot selected in GameState, so SetSaveSlot has to run before this is
// called.
std::string SlotPath() {
    return engine::FileUtils::instance().writablePath() + GameState::getInstance()->GetSaveFilename();
}

// Reads the slot back from the tag setUp gave the button: tag 102 is slot 2. A null sender, or one
// that is no node, gives -1, which IsSlot refuses.
int SlotOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() - TitleNewGame::kFirstSlotTag : -1;
}

bool IsSlot(int slot) {
    return slot >= 0 && slot < TitleNewGame::kSlotCount;
}

void Go(int scene, SceneManager::ReplaceEffect effect) {
    SceneManager::getInstance()->NextScene(scene, nullptr, effect, 0.5f);
}

}  // namespace

engine::Scene* TitleNewGame::scene(int mode) {
    return Base::WrapInScene(create(mode));
}

TitleNewGame* TitleNewGame::create(int mode) {
    TitleNewGame* screen = CreateScreen(new TitleNewGame(), &TitleNewGame::setUp, mode);
    if (screen) g_current = screen;
    return screen;
}

TitleNewGame* TitleNewGame::Current() {
    return g_current;
}

TitleNewGame::~TitleNewGame() {
    StopObserving();
    // onExit has normally cleared this already. A newer screen may have taken g_current in the
    // meantime, and that one must stay.
    if (g_current == this) g_current = nullptr;
}

// The observer's callback holds a raw this, so it must be gone before the screen is.
void TitleNewGame::StopObserving() {
    engine::NotificationCenter::instance().removeObserver(this, kImportBox);
}

std::string TitleNewGame::ProgressText(const GameData::SlotProgress& progress) {
    std::string text = GameState::getInstance()->GetSystemString("SLOT_DETAIL");
    // Generation and years count from 0 in the progress and from 1 on the screen: 2 and 44 are
    // shown as 3 and 45.
    ReplaceString(text, "%1", progress.generation + 1);
    ReplaceString(text, "%2", progress.years + 1);
    ReplaceString(text, "%3", GameState::MoneyUnit(progress.gold, GameState::MONEY_MINUS_ONLY));
    return text;
}

// LoadInfo takes no slot, so the summary is that of the slot selected in GameState; setUp selects
// it just before the call. A state without a case of its own, SLOT_EMPTY among them, gets the
// EMPTY text.
std::string TitleNewGame::SlotCaption(int state) {
    GameState* game = GameState::getInstance();
    std::string summary;
    switch (state) {
        case GameData::SLOT_SAVED:
            GameData::LoadInfo(summary);
            return summary;
        case GameData::SLOT_PREVIOUS: {
            // The file is missing or damaged; its previous copy is what loads.
            GameData::LoadInfo(summary);
            std::string caption = game->GetSystemString("SLOT_PREVIOUS");
            ReplaceString(caption, "%1", summary);
            return caption;
        }
        case GameData::SLOT_DAMAGED:
            return game->GetSystemString("SLOT_DAMAGED");
        case GameData::SLOT_NEWER: {
            GameData::LoadInfo(summary);
            std::string caption = game->GetSystemString("SLOT_NEWER");
            ReplaceString(caption, "%1", summary);
            return caption;
        }
        default:
            return game->GetSystemString("EMPTY");
    }
}

void TitleNewGame::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // Opened by the settings screen's Export or an import: its settings'
    // failure is told here, where the player is.
    TellSettingsNotSaved(this);
}

// Stops listening as soon as the screen leaves, so that neither a late box answer nor the end of
// an import acts on a screen no longer shown.
void TitleNewGame::onExit() {
    StopObserving();
    if (g_current == this) g_current = nullptr;
    engine::Layer::onExit();
}

bool TitleNewGame::setUp(int mode) {
    setKeypadEnabled(true);
    mode_ = mode;
    GameState* state = GameState::getInstance();
    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    if (mode == MODE_NEW_GAME || mode == MODE_LOAD) {
        CreateSprite(this, SpriteDef(state->GetResource("TITLE_BG")).At(w / 2, h / 2));
        CreateSprite(this, SpriteDef(state->GetResource("TITLE")).At(w / 2, h / 2 + 390));
        // The heading says what a tap on a slot will do.
        const char* heading =
            state->GetSystemString(mode == MODE_NEW_GAME ? "SLOT_TITLE_NEW" : "SLOT_TITLE_LOAD");
        if (engine::Label* label = CreateLabel(this, LabelDef(heading)
                                                         .At(w / 2, kHeadingY)
                                                         .FontSize(26)
                                                         .Color(engine::Color3B(72, 40, 16))
                                                         .Tag(kHeadingTag)))
            FitLabel(label, 600);
    }

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    const char* button = state->GetResource("MENU_BUTTON_LONG");
    const engine::Color3B black(0, 0, 0);
    const int slots = GameSetting::getInstance()->GetSaveSlotMax();
    // The setting may allow fewer slots than the screen has room for, and slotHasSave_ holds only
    // kSlotCount. A setting of 3 shows three buttons, a setting of 8 still five.
    for (int s = 0; s < slots && s < kSlotCount; ++s) {
        state->SetSaveSlot(s);
        // A file without a head (damaged or foreign) would load as a game
        // nobody can play: such a slot loads its previous copy or nothing.
        const GameData::SlotState slot = GameData::GetSlotState();
        const bool has = slot == GameData::SLOT_SAVED || slot == GameData::SLOT_PREVIOUS;
        const std::string caption = SlotCaption(slot);
        if (slot == GameData::SLOT_DAMAGED) engine::log("save slot %d holds no game it can load", s + 1);
        // Stays null where a tap has nothing to work on: an empty or damaged slot when loading or
        // exporting.
        void (TitleNewGame::*callback)(engine::Ref*) = nullptr;
        switch (mode) {
            case MODE_NEW_GAME:
                callback = &TitleNewGame::NewGame;
                break;
            case MODE_LOAD:
                if (has) callback = &TitleNewGame::LoadGame;
                if (slot == GameData::SLOT_NEWER) callback = &TitleNewGame::NewerSave;
                break;
            case MODE_IMPORT:
                callback = &TitleNewGame::ImportSaveFile;
                // A damaged file is asked about as well: it may be all that is left.
                slotHasSave_[s] = slot != GameData::SLOT_EMPTY;
                break;
            case MODE_EXPORT:
                // A newer version's save is the player's all the same.
                if (has || slot == GameData::SLOT_NEWER) callback = &TitleNewGame::ExportSaveFile;
                break;
            default:
                break;
        }
        // The buttons go down from 700 in steps of 120, so slot 4 stands at 220, one step above
        // the Back button at 100. The tag, 100 to 104, is what SlotOf turns back into the slot.
        CreateTextMenuItem(menu, MenuItemDef(button)
                                     .Caption(caption.c_str())
                                     .At(w / 2, 700 - 120 * s)
                                     .Color(black)
                                     .OnTap(this, callback)
                                     .Tag(kFirstSlotTag + s));
        // How far the game has come, in the room below its button.
        GameData::SlotProgress progress;
        // Empty and damaged slots are not asked for progress. For the others the line sits 59
        // below the button's position, at 641 for slot 0, and is left out if LoadProgress fails.
        if (slot != GameData::SLOT_EMPTY && slot != GameData::SLOT_DAMAGED && GameData::LoadProgress(progress)) {
            const std::string detail = ProgressText(progress);
            const bool overPicture = mode == MODE_NEW_GAME || mode == MODE_LOAD;
            if (engine::Label* label = CreateLabel(
                    this, LabelDef(detail.c_str())
                              .At(w / 2, 700 - 120 * s - 59)
                              .FontSize(20)
                              .Color(overPicture ? engine::Color3B(72, 40, 16) : engine::Color3B::white())
                              .Tag(kFirstDetailTag + s)))
                FitLabel(label, 600);
        }
    }
    CreateTextMenuItem(menu, MenuItemDef(button)
                                 .Caption(state->GetSystemString("BACK"))
                                 .At(w / 2, 100)
                                 .Color(black)
                                 .OnTap(this, &TitleNewGame::Back));

    // The name has to match the one ImportSaveFile gives its box, or the answer would not arrive
    // here.
    engine::NotificationCenter::instance().addObserver(
        this, kImportBox, [this](const std::string& object) { doStartNotification(object); });
    return true;
}

void TitleNewGame::NewGame(engine::Ref* sender) {
    const int slot = SlotOf(sender);
    if (!IsSlot(slot)) return;
    GameState* state = GameState::getInstance();
    state->SetSaveSlot(slot);
    state->CreateGame();
    Go(SceneManager::SCENE_NEW_GAME, SceneManager::REPLACE_FADE);
}

void TitleNewGame::LoadGame(engine::Ref* sender) {
    const int slot = SlotOf(sender);
    if (!IsSlot(slot)) return;
    GameState* state = GameState::getInstance();
    state->SetSaveSlot(slot);
    // Load fills the instance CreateGame has just made, so the order is select, create, load.
    state->CreateGame();
    state->GetGameInstance()->Load();
    Go(SceneManager::SCENE_MAIN_MENU, SceneManager::REPLACE_FADE);
}

void TitleNewGame::NewerSave(engine::Ref*) {
    if (CustomMessageBox* box = CustomMessageBox::create(
            CustomMessageBox::BOX_OK, GameState::getInstance()->GetSystemString("NEWER_SAVE"), kNewerBox)) {
        box->setPosition(0, 0);
        addChild(box, 100);
    }
}

void TitleNewGame::ExportSaveFile(engine::Ref* sender) {
    const int slot = SlotOf(sender);
    if (!IsSlot(slot)) return;
    GameState::getInstance()->SetSaveSlot(slot);
    hostbridge::ExportFile(SlotPath());
}

// May run twice for one import. A tap selects the slot and, if it is in use, only opens the box;
// OK then calls this again without a sender, and the copy goes to the slot the tap selected. An
// unused slot goes straight to the host.
void TitleNewGame::ImportSaveFile(engine::Ref* sender) {
    GameState* state = GameState::getInstance();
    if (sender) {
        const int slot = SlotOf(sender);
        if (!IsSlot(slot)) return;
        state->SetSaveSlot(slot);
        if (slotHasSave_[slot]) {
            if (CustomMessageBox* box = CustomMessageBox::create(
                    CustomMessageBox::BOX_YES_NO, state->GetSystemString("REALLY_NEW_GAME"), kImportBox)) {
                box->setPosition(0, 0);
                addChild(box, 100);
            }
            // Returns even when the box could not be made, so a used slot is not overwritten
            // unasked.
            return;
        }
    }
    hostbridge::ImportFile(state->GetBackupFIlename(), SlotPath());
}

void TitleNewGame::doStartNotification(const std::string& object) {
    if (object == "OK") ImportSaveFile(nullptr);
}

void TitleNewGame::Back(engine::Ref*) {
    const bool fromSettings = mode_ == MODE_IMPORT || mode_ == MODE_EXPORT;
    Go(fromSettings ? SceneManager::SCENE_SYSTEM : SceneManager::SCENE_TITLE, SceneManager::REPLACE_NONE);
}

void TitleNewGame::keyBackClicked() {
    Go(SceneManager::SCENE_TITLE, SceneManager::REPLACE_NONE);
}

void TitleNewGame::ImportEnd() {
    Go(SceneManager::SCENE_TITLE, SceneManager::REPLACE_NONE);
}

// Current is null when the screen was left before the host finished; the end of the import is then
// only logged and no change of scene follows.
void TitleNewGame::HostImportEnded() {
    TitleNewGame* screen = Current();
    if (!screen) {
        engine::log("Error : pTitleNewGame is null!!");
        return;
    }
    // The wait runs as an action of the screen, so the change of scene does not happen inside the
    // host's call.
    screen->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                               engine::CallFunc::create([screen] { screen->ImportEnd(); })));
}
