/*
 * Puts a message box over a given screen when a failed settings write has not been reported yet.
 */
#include "screens/front/SettingsNotice.h"

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "ui/CustomMessageBox.h"

namespace {
constexpr const char* kSettingsNotSavedBox = "SETTINGS_NOT_SAVED";
}

void TellSettingsNotSaved(engine::Node* screen) {
    GameSetting* setting = GameSetting::getInstance();
    // The screen is tested first, so a call without one returns before taking the notice and
    // leaves it for a later screen.
    if (!screen || !setting->TakeSaveFailureNotice()) return;
    const char* id = setting->IsSaveFailedThere() ? "SETTINGS_NOT_SAVED_THERE" : "SETTINGS_NOT_SAVED";
    if (CustomMessageBox* box = CustomMessageBox::create(CustomMessageBox::BOX_OK,
                                                         GameState::getInstance()->GetSystemString(id),
                                                         kSettingsNotSavedBox)) {
        box->setPosition(0, 0);
        screen->addChild(box, 100);
    }
}
