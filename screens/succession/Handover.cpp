/*
 * Moves the family from the old head to a son and then leads through the rivals' trials. HandOver
 * checks the son, prunes the brother list, records the old head and only then calls Succeed.
 * NextRival looks just at the front of the list, so a brother must be taken off it when his trial
 * ends, as SucceedTrialResult does, or the same one comes up again.
 */
#include "screens/succession/Handover.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "screens/succession/Succeed.h"
#include "ui/SceneManager.h"

namespace succession {

namespace {

bool InFamily(GameData* game, const Human* human) {
    const std::vector<Human*>& family = game->GetFamily();
    return std::find(family.begin(), family.end(), human) != family.end();
}

}  // namespace

bool IsHeir(GameData* game, Human* son) {
    return game && son && InFamily(game, son) && Succeed::IsCandidate(son);
}

bool HandOver(GameData* game, Human* son) {
    if (!game || !game->GetMe()) return false;
    if (!IsHeir(game, son)) {
        engine::log("succession: the chosen son is not an heir of this family any more");
        return false;
    }
    std::vector<Human*>& rivals = game->GetBrother();
    rivals.erase(std::remove_if(rivals.begin(), rivals.end(),
                                [&](Human* rival) {
                                    // The family test must stand before IsCandidate: it compares
                                    // pointers only, while IsCandidate reads the rival.
                                    return rival == son || !InFamily(game, rival) ||
                                           !Succeed::IsCandidate(rival);
                                }),
                 rivals.end());

    // The old head's totals are read here, and his person copied below, before Succeed puts the
    // son in his place.
    auto* ancestor =
        new Ancestor(game->GetGeneration(), game->GetPlayerGold(), game->GetClear(),
                     game->GetWifeNumber(false), game->GetSonNumber(false), game->GetDaughterNumber(false));
    // A count becomes a mere flag: 1 and 3 both switch it on, 0 leaves it off.
    for (int i = 0; i < Ancestor::ACHIEVEMENT_COUNT; ++i)
        if (game->GetArchievement(i) > 0) ancestor->AchievementOn(i);
    ancestor->Copy(game->GetMe());
    game->AddAncestor(ancestor);
    game->Succeed(son);
    return true;
}

void NextRival(GameData* game) {
    SceneManager* router = SceneManager::getInstance();
    if (!game || game->GetBrother().empty()) {
        router->NextScene(SceneManager::SCENE_MAIN_MENU, nullptr, SceneManager::REPLACE_FADE, 0.5f);
        return;
    }
    scenes::ToSucceedTrial(game->GetBrother().front(), SceneManager::REPLACE_NONE, 0);
}

}  // namespace succession
