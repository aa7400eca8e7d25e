#pragma once
// The three court lists (divorce, disowning, dismissal): the members who can
// be taken to court for the case, or a line saying there are none. A tapped
// row opens the trial at once; BACK returns to the court without a fade.
// Each list remembers where it was scrolled to for the next visit.
#include <vector>

#include "engine/base/Ref.h"
#include "model/TrialRules.h"
#include "ui/Base.h"
#include "ui/Command.h"
#include "ui/CreateScreen.h"
#include "ui/HumanListLayer.h"

namespace engine {
class Scene;
}

class GameData;
class Human;

class DefendantList : public Base, public Receiver {
public:
    // What tells one case's list from another's.
    struct Case {
        TrialRules::TRIAL_TYPE kind;
        bool (*offered)(Human* member);  // may be a defendant in this case
        HumanListLayer::TYPE rows;
        const char* emptyText;
        int* scrollOffset;  // kept for the whole run
    };
    // Tags clear of the frame's and the list's own.
    enum Tag { TAG_LIST = 3200, TAG_EMPTY = 3201 };

    // The members offered for the case, in family order.
    static std::vector<Human*> Defendants(GameData* game, const Case& c);

    void SelectItem(void* object) override;
    HumanListLayer* GetList() const { return list_.get(); }

protected:
    DefendantList() = default;
    ~DefendantList() override;
    bool setUp(const Case& c);

    template <class Screen>
    static Screen* Make() {
        return CreateScreen(new Screen(), &DefendantList::setUp, Screen::kCase);
    }

private:
    const Case* case_ = nullptr;
    engine::RefPtr<HumanListLayer> list_;
};
