/*
 * Runs the settings screen, where a tap on an option does two things: it marks the choice on
 * screen and stores it in GameSetting, which onExit saves. A new language is only stored at first;
 * ApplyLanguage reloads the texts just before another screen is opened. Importing takes a round
 * trip: GetImportFile asks the host, the host answers through the static HostImportFileList, and
 * that finds the open screen through g_current and has it run ImportFile. g_current is therefore
 * set only after a successful setUp and cleared as soon as the screen starts to leave.
 */
#include "screens/front/System.h"

#include <utility>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "jni/HostBridge.h"
#include "screens/SceneRoutes.h"
#include "screens/front/TitleNewGame.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

namespace {

// Not an owner. Each place that clears it first checks that it still points to the screen
// concerned, so an old screen that goes late cannot wipe out a newer one's registration.
System* g_current = nullptr;

// The list lives outside any screen, so it survives a change of screen. It is created on first
// use, so the host may call before a settings screen has ever been opened.
std::string& ImportListText() {
    static std::string text;
    return text;
}

const engine::Color3B kSelectable(166, 166, 166);
const engine::Color3B kChosen(255, 255, 0);
constexpr int kFontSize = 32;

}  // namespace

engine::Scene* System::scene() {
    return WrapInScene(create());
}

System* System::create() {
    System* screen = CreateScreen(new System(), &System::setUp);
    if (screen) g_current = screen;
    return screen;
}

System* System::Current() {
    return g_current;
}

const std::string& System::ImportFileListText() {
    return ImportListText();
}

// The text is stored before the screen is looked up, so the list is kept even when no screen can
// open it.
void System::HostImportFileList(const std::string& list) {
    ImportListText() = list;
    System* screen = Current();
    if (!screen) {
        engine::log("Error : pSystem is null!!");
        return;
    }
    // The callback holds a bare pointer, so the action must be run by that same screen. ImportFile
    // reads the stored list when the delay ends, not a copy taken here.
    screen->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                               engine::CallFunc::create([screen] { screen->ImportFile(); })));
}

System::~System() {
    if (g_current == this) g_current = nullptr;
}

void System::onExitTransitionDidStart() {
    // A list that arrives once the screen is on its way out opens nothing.
    if (g_current == this) g_current = nullptr;
    Base::onExitTransitionDidStart();
}

// One save on leaving covers the options changed during the visit.
void System::onExit() {
    if (g_current == this) g_current = nullptr;
    GameSetting::getInstance()->Save();
    Base::onExit();
}

// Wraps a member function as the item's callback and adds the item to the menu, which owns it.
// Returns null if the item cannot be made; ShowChoice and SetLanguage check for that, so a missing
// option does not stop the screen.
engine::MenuItem* System::AddOption(engine::Node* menu, const std::string& caption, int x, int y,
                                    Callback callback) {
    engine::MenuItemFont* item = engine::MenuItemFont::create(
        caption, [this, callback](engine::Ref* sender) { (this->*callback)(sender); }, kFontSize,
        GetFontPath());
    if (!item) return nullptr;
    item->getLabel()->setColor(kSelectable);
    // A chosen option is shown by disabling it, so the disabled colour is the highlight.
    item->setDisabledColor(kChosen);
    item->setPosition(static_cast<float>(x), static_cast<float>(y));
    menu->addChild(item);
    return item;
}

bool System::setUp() {
    if (!Base::init(false)) return false;
    GameState* state = GameState::getInstance();
    GameSetting* setting = GameSetting::getInstance();
    SetMenuButton(0, state->GetSystemString("BACK"), "Back");
    // Remembers which language the loaded texts are in, so that ApplyLanguage can tell whether a
    // reload is needed.
    languageAtStart_ = setting->GetLanguage();

    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    // These captions are fixed text and do not change with the language. The left-centre anchor
    // lines up their left edges at x 50 whatever their length.
    for (const auto& [text, y] : {std::pair<const char*, int>{"MUSIC", h - 70},
                                  {"SOUND", h - 150},
                                  {"Auto Shot", h - 230},
                                  {"Language", h - 450}}) {
        if (engine::Label* label = CreateLabel(this, LabelDef(text).At(50, y).FontSize(kFontSize)))
            label->setAnchorPoint(engine::Vec2(0, 0.5f));
    }

    engine::Menu* options = engine::Menu::create();
    options->setPosition(0, 0);
    addChild(options, 0, kOptionMenuTag);
    musicOn_ = AddOption(options, "ON", 360, h - 70, &System::MusicOn);
    musicOff_ = AddOption(options, "OFF", 480, h - 70, &System::MusicOff);
    soundOn_ = AddOption(options, "ON", 360, h - 150, &System::SoundOn);
    soundOff_ = AddOption(options, "OFF", 480, h - 150, &System::SoundOff);
    autoShotOn_ = AddOption(options, "ON", 360, h - 230, &System::AutoShotOn);
    autoShotOff_ = AddOption(options, "OFF", 480, h - 230, &System::AutoShotOff);
    korean_ =
        AddOption(options, setting->GetLanguageName("KOREAN"), w / 2 - 200, h - 500, &System::SetLanguageKor);
    english_ =
        AddOption(options, setting->GetLanguageName("ENGLISH"), w / 2, h - 500, &System::SetLanguageEng);
    japanese_ = AddOption(options, setting->GetLanguageName("JAPANESE"), w / 2 + 200, h - 500,
                          &System::SetLanguageJpn);

    engine::Menu* transfers = engine::Menu::create();
    transfers->setPosition(0, 0);
    addChild(transfers);
    const char* button = state->GetResource("MENU_BUTTON_LONG");
    const engine::Color3B black(0, 0, 0);
    // Unlike the options, both transfer buttons are required: if either cannot be made, setUp
    // fails.
    if (!CreateTextMenuItem(transfers, MenuItemDef(button)
                                           .Caption("Export Save")
                                           .At(w / 4, 200)
                                           .FontSize(kFontSize)
                                           .Color(black)
                                           .OnTap(this, &System::ExportFile)) ||
        !CreateTextMenuItem(transfers, MenuItemDef(button)
                                           .Caption("Import Save")
                                           .At(3 * w / 4, 200)
                                           .FontSize(kFontSize)
                                           .Color(black)
                                           .OnTap(this, &System::GetImportFile)))
        return false;

    // Runs last because the items must exist before they can be marked. The two sound settings are
    // stored as "off" flags, hence the negation.
    SetMusic(!setting->musicOff);
    SetSound(!setting->effectOff);
    SetAutoShot(setting->IsAutoShot());
    SetLanguage(setting->GetLanguage());
    return true;
}

// Marks one ON and OFF pair. With isOn true, ON is disabled and highlighted while OFF can be
// tapped; false swaps them.
void System::ShowChoice(engine::MenuItem* on, engine::MenuItem* off, bool isOn) {
    // The current choice is the disabled item: tapping it again does nothing.
    if (on) on->setEnabled(!isOn);
    if (off) off->setEnabled(isOn);
}

void System::SetMusic(bool on) {
    ShowChoice(musicOn_, musicOff_, on);
}

void System::SetSound(bool on) {
    ShowChoice(soundOn_, soundOff_, on);
}

void System::SetAutoShot(bool on) {
    ShowChoice(autoShotOn_, autoShotOff_, on);
}

// Only marks the choice; storing it is left to the tap handlers. The position in the array is
// compared with the language number, so the order of the items must follow the numbering: 1
// disables english_ and enables the other two.
void System::SetLanguage(int language) {
    engine::MenuItem* items[] = {korean_, english_, japanese_};
    for (int i = 0; i < 3; ++i)
        if (items[i]) items[i]->setEnabled(i != language);
}

// The tap handlers all follow this pattern, marking the choice and then storing it. The Set
// methods do not store, so setUp can use them to show the current settings.
void System::MusicOn(engine::Ref*) {
    SetMusic(true);
    GameSetting::getInstance()->musicOff = false;
}

void System::MusicOff(engine::Ref*) {
    SetMusic(false);
    GameSetting::getInstance()->musicOff = true;
}

void System::SoundOn(engine::Ref*) {
    SetSound(true);
    GameSetting::getInstance()->effectOff = false;
}

void System::SoundOff(engine::Ref*) {
    SetSound(false);
    GameSetting::getInstance()->effectOff = true;
}

void System::AutoShotOn(engine::Ref*) {
    SetAutoShot(true);
    GameSetting::getInstance()->SetAutoShot(true);
}

void System::AutoShotOff(engine::Ref*) {
    SetAutoShot(false);
    GameSetting::getInstance()->SetAutoShot(false);
}

// The texts on this screen stay as they are after a language tap; the reload waits for
// ApplyLanguage.
void System::SetLanguageKor(engine::Ref*) {
    SetLanguage(GameSetting::LANGUAGE_KOREAN);
    GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_KOREAN);
}

void System::SetLanguageEng(engine::Ref*) {
    SetLanguage(GameSetting::LANGUAGE_ENGLISH);
    GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_ENGLISH);
}

void System::SetLanguageJpn(engine::Ref*) {
    SetLanguage(GameSetting::LANGUAGE_JAPANESE);
    GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_JAPANESE);
}

void System::ExportFile(engine::Ref*) {
    ApplyLanguage();
    scenes::ToTitleNewGame(TitleNewGame::MODE_EXPORT, SceneManager::REPLACE_NONE, 0.5f);
}

// Only sends the request. The screen stays open until the list arrives, so ApplyLanguage is left
// to ImportFile.
void System::GetImportFile(engine::Ref*) {
    hostbridge::GetImportFileList();
}

void System::ImportFile() {
    ApplyLanguage();
    scenes::ToFileList(ImportListText(), SceneManager::REPLACE_NONE, 0.5f);
}

// Compares the stored language with the loaded one. Opening with 0 and choosing 1 reloads once;
// going to 1 and back to 0 before leaving reloads nothing.
void System::ApplyLanguage() {
    // Left by Export Save or the import list, a new language would otherwise
    // wait for a restart: the next visit opens with it already chosen, so its
    // Back would see no change either.
    const int language = GameSetting::getInstance()->GetLanguage();
    if (language == languageAtStart_) return;
    GameState* state = GameState::getInstance();
    state->Release();
    state->Init();
    // Records the language now loaded, so another call without a new choice does no work.
    languageAtStart_ = language;
}

void System::doNotification(const std::string& object) {
    if (object != "Back") return;
    ApplyLanguage();
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_TITLE, nullptr, SceneManager::REPLACE_FADE,
                                           0.5f);
}
