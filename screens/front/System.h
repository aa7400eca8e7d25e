#pragma once
// The settings screen: music, sound effects, the minigame's auto shot and the
// language, written to the settings file when the screen is left; and the two
// save transfers, which the host performs (export picks a slot, import asks
// the host for its files first).
#include <string>

#include "ui/Base.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine

class System : public Base {
public:
    static engine::Scene* scene();
    static System* create();
    // The settings screen on show, or null.
    static System* Current();
    // The host's list of importable files (names separated by ";"): kept, and
    // opened in the file list shortly after when the screen is still shown.
    static void HostImportFileList(const std::string& list);
    // The last list the host sent.
    static const std::string& ImportFileListText();

    void SetMusic(bool on);
    void SetSound(bool on);
    void SetAutoShot(bool on);
    // 0 Korean, 1 English, 2 Japanese; any other value marks none.
    void SetLanguage(int language);

    void MusicOn(engine::Ref* sender);
    void MusicOff(engine::Ref* sender);
    void SoundOn(engine::Ref* sender);
    void SoundOff(engine::Ref* sender);
    void AutoShotOn(engine::Ref* sender);
    void AutoShotOff(engine::Ref* sender);
    void SetLanguageKor(engine::Ref* sender);
    void SetLanguageEng(engine::Ref* sender);
    void SetLanguageJpn(engine::Ref* sender);
    void ExportFile(engine::Ref* sender);
    void GetImportFile(engine::Ref* sender);
    void ImportFile();

    void doNotification(const std::string& object) override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    static constexpr int kOptionMenuTag = 102;

protected:
    System() = default;
    ~System() override;
    bool setUp();

private:
    using Callback = void (System::*)(engine::Ref*);
    engine::MenuItem* AddOption(engine::Node* menu, const std::string& caption, int x, int y,
                                Callback callback);
    static void ShowChoice(engine::MenuItem* on, engine::MenuItem* off, bool isOn);
    // Reloads the texts and resources when the chosen language is not the
    // loaded one; called on every way out, before the next screen is built.
    void ApplyLanguage();

    int languageAtStart_ = 0;
    engine::MenuItem* musicOn_ = nullptr;  // children of the option menu
    engine::MenuItem* musicOff_ = nullptr;
    engine::MenuItem* soundOn_ = nullptr;
    engine::MenuItem* soundOff_ = nullptr;
    engine::MenuItem* autoShotOn_ = nullptr;
    engine::MenuItem* autoShotOff_ = nullptr;
    engine::MenuItem* korean_ = nullptr;
    engine::MenuItem* english_ = nullptr;
    engine::MenuItem* japanese_ = nullptr;
};
