#pragma once
// The partners the conception game can be played with this year: wives and
// slaves at home who are not pregnant and not yet too hard, and for a head
// who betrays also the staff at home and his girlfriends. The list is taken
// when the screen opens. OPERATION leads to the upgrades.
#include <string>
#include <vector>

#include "ui/Base.h"
#include "ui/Command.h"

namespace engine {
class Scene;
}

class GameData;
class Human;

class WifeList : public Base, public Receiver {
public:
    // A partner this hard has won every round and is not offered again.
    static constexpr int kDifficultyLimit = 6;

    static engine::Scene* scene();
    static WifeList* create();

    // The partners in the order listed.
    static std::vector<Human*> Partners(GameData* game);

    // A partner (Human*) was chosen: the conception game, the first time
    // after its tutorial.
    void SelectItem(void* object) override;
    // "Back" (to the main screen), "OPERATION".
    void doNotification(const std::string& object) override;

protected:
    WifeList() = default;
    bool setUp();
};
