#pragma once
// The women the head may propose to: his girlfriends first, then the staff
// of the household. The list keeps its scroll position between visits, so
// coming back from a proposal shows the same rows.
#include "ui/Base.h"
#include "ui/Command.h"

namespace engine {
class Scene;
}

class Human;
class HumanListLayer;

class FriendList : public Base, public Receiver {
public:
    static engine::Scene* scene();
    static FriendList* create();

    // A woman (Human*) was chosen: her proposal screen.
    void SelectItem(void* object) override;

    HumanListLayer* GetList() const { return list_; }
    // The scroll position the next list starts at.
    static int GetKeptOffset() { return keptOffset_; }
    static void SetKeptOffset(int offset) { keptOffset_ = offset; }

protected:
    FriendList() = default;
    ~FriendList() override;
    bool setUp();

private:
    HumanListLayer* list_ = nullptr;  // child
    static int keptOffset_;
};
