/*
 * Shows the family tree in a FamilyTreeView and routes what the player does there: taps arrive
 * through the handler set in setUp, menu buttons through doNotification. The scroll position
 * outlives the screen in a function-level static. KeepPlace writes it before the player leaves for
 * a card or the chronicle, and the next setUp uses it once and clears it.
 */
#include "screens/tree/FamilyTree.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "screens/SceneRoutes.h"
#include "screens/family/FamilyDetail.h"
#include "screens/tree/AncestorRecord.h"
#include "screens/tree/FamilyTreeView.h"
#include "screens/tree/TreePicture.h"
#include "ui/CreateScreen.h"
#include "ui/CustomMessageBox.h"
#include "ui/SceneManager.h"

namespace {

constexpr const char* kPictureBox = "TREE_PICTURE";

// Where the last tree was left when the player looked at a card or the
// chronicle; the next one opens there. A tree opened from the main screen
// starts at the living household.
struct KeptPlace {
    // True only between KeepPlace and the next successful setUp; scroll means nothing while it is
    // false.
    bool kept = false;
    engine::Vec2 scroll;
};
KeptPlace& Kept() {
    static KeptPlace place;
    return place;
}

}  // namespace

engine::Scene* FamilyTree::scene() {
    return WrapInScene(create());
}

FamilyTree* FamilyTree::create() {
    return CreateScreen(new FamilyTree(), &FamilyTree::setUp);
}

bool FamilyTree::setUp() {
    GameData* game = GameState::getGame();
    if (!game || !Base::init(true)) return false;
    GameState* state = GameState::getInstance();
    SetMenuButton(COMMON_BACK);
    // The last argument is the string doNotification compares against, so the two must change
    // together.
    SetMenuButton(2, state->GetSystemString("TREE_CHRONICLE"), "Chronicle");
    SetMenuButton(4, state->GetSystemString("TREE_PICTURE"), "Picture");

    const engine::Size win = engine::Director::instance().winSize();
    view_ = tree::FamilyTreeView::create(tree::Layout::Of(*game, win.width),
                                         engine::Rect(0, 100, win.width, win.height - 200));
    if (!view_) return false;
    // The handler captures this screen, which holds the view as its child.
    view_->SetTapHandler([this](const tree::Card& card) { Tapped(card); });
    addChild(view_, 0);
    if (Kept().kept) {
        // SetScroll clamps again, so a place kept from a larger tree still lands inside the
        // present one.
        view_->SetScroll(Kept().scroll);
    } else {
        // The index comes from the view's own layout. ShowCard ignores an index out of range,
        // which leaves the view at its initial scroll.
        view_->ShowCard(view_->GetLayout().HeadIndex());
    }
    // Clearing the flag makes the kept place good for one opening. The early returns above come
    // before this, so a failed setUp does not use it up.
    Kept().kept = false;
    return true;
}

void FamilyTree::KeepPlace() {
    Kept().kept = true;
    Kept().scroll = view_->GetScroll();
}

void FamilyTree::Tapped(const tree::Card& card) {
    if (card.kind == tree::Card::ANCESTOR) {
        // The tag marks an open record; a second tap on an ancestor adds nothing while one is
        // there.
        if (getChildByTag(tree::AncestorRecord::kTag)) return;
        if (tree::AncestorRecord* record = tree::AncestorRecord::create(card.ancestor))
            addChild(record, 100, tree::AncestorRecord::kTag);
        return;
    }
    if (!card.person) return;
    // Must run before the scene changes, while view_ still holds the scroll to save.
    KeepPlace();
    // Set before the detail screen is opened, so that leaving it leads back to the tree.
    FamilyDetail::ReturnTo(SceneManager::SCENE_ANCESTOR_LIST);
    scenes::ToFamilyDetail(card.person, SceneManager::REPLACE_NONE, 0);
}

void FamilyTree::doNotification(const std::string& object) {
    if (object == "Chronicle") {
        KeepPlace();
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_CHRONICLE, nullptr,
                                               SceneManager::REPLACE_NONE, 0);
        return;
    }
    if (object == "Picture") {
        SavePicture();
        return;
    }
    Base::doNotification(object);
}

void FamilyTree::SavePicture() {
    GameData* game = GameState::getGame();
    if (!game) return;
    const tree::PictureResult result = tree::SaveAndExport(*game);
    if (result == tree::PictureResult::Exported) return;  // the host says where it went
    // Only Kept and Failed reach this point, so whatever is not Kept is reported as a failure.
    const char* message = result == tree::PictureResult::Kept ? "TREE_PICTURE_KEPT" : "TREE_PICTURE_FAILED";
    if (CustomMessageBox* box =
            CustomMessageBox::create(CustomMessageBox::BOX_OK, GameState::getInstance()->GetSystemString(message),
                                     kPictureBox)) {
        box->setPosition(0, 0);
        // Order 200 puts the message above an ancestor's record, which is added at 100.
        addChild(box, 200);
    }
}
