/*
 * Saves the running game unless there is none, its family is empty, or a year end is running; that
 * last case is logged.
 */
#include "screens/BackgroundSave.h"

#include "app/GameState.h"
#include "engine/base/Log.h"
#include "model/GameData.h"
#include "screens/year/NewYear.h"

namespace screens {

void SaveBeforeBackground() {
    GameData* game = GameState::getGame();
    if (!game || game->GetFamily().empty()) return;
    if (NewYear::IsRunning()) {
        engine::log("background: a year end is running, the slot keeps the year before");
        return;
    }
    game->Save();
}

}  // namespace screens
