#pragma once
// The family tree screen (the main screen's Tree button): the line of heads
// from the founder down to the living household, panned with the finger. A
// living person opens their card; a former head shows his record. BACK
// returns to the main screen; the chronicle and a picture of the tree are a
// tap away.
#include "ui/Base.h"

namespace engine {
class Scene;
}

namespace tree {
class FamilyTreeView;
struct Card;
}  // namespace tree

class FamilyTree : public Base {
public:
    static engine::Scene* scene();
    static FamilyTree* create();

    void doNotification(const std::string& object) override;
    tree::FamilyTreeView* GetView() const { return view_; }

protected:
    FamilyTree() = default;
    bool setUp();

private:
    void Tapped(const tree::Card& card);
    // The next tree opens where this one is (after a look at a card or the chronicle).
    void KeepPlace();
    // The whole tree as a picture, handed to the host's export.
    void SavePicture();

    tree::FamilyTreeView* view_ = nullptr;
};
