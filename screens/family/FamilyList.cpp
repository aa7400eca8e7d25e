/*
 * Filters the family and shows it one page at a time. FilterChange rebuilds the filtered members,
 * the captions and the page count; Refresh then brings the page number into range and replaces the
 * list layer. A filter change needs both, in that order, while the arrows need Refresh alone.
 * Filter and page live in file-level variables shared by all instances, so a new screen opens
 * where the last one was left.
 */
#include "screens/family/FamilyList.h"

#include <algorithm>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "screens/family/FamilyDetail.h"
#include "ui/CreateScreen.h"
#include "ui/HumanListLayer.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

namespace {

// Where the player left the list; kept between visits, not saved.
int gFilterIndex = 0;
// Counted from 1; 0 stands for the last page until Refresh knows how many there are.
int gCurrentPage = 0;

// The caption names the filter the next press selects.
const char* const kNextFilterText[FamilyList::kFilterCount] = {"WIFE", "CHILD", "EMPLOYEE", "EVERYONE"};
// The filter's own name, for the caption of the one shown now.
const char* const kFilterText[FamilyList::kFilterCount] = {"EVERYONE", "WIFE", "CHILD", "EMPLOYEE"};

bool Passes(int filter, Human* member) {
    switch (filter) {
        case FamilyList::FILTER_WIFE:
            return member->GetType() == Human::TYPE_WIFE;
        case FamilyList::FILTER_CHILD:
            return member->IsChild();
        case FamilyList::FILTER_EMPLOYEE:
            return member->IsEmployee();
        default:
            return true;
    }
}

}  // namespace

engine::Scene* FamilyList::scene() {
    return WrapInScene(create());
}

FamilyList* FamilyList::create() {
    return CreateScreen(new FamilyList(), &FamilyList::setUp);
}

// Taking one off first keeps a full page from opening an extra one: 10 members give 9 / 10 + 1 = 1
// page, 11 give 2. For an empty list max holds the value at 0, so the result is 1.
int FamilyList::PageCount(int members) {
    return std::max(members - 1, 0) / kPageSize + 1;
}

// Stores both values unchecked; FilterChange and Refresh bring them into range when the next
// screen is built.
void FamilyList::SetView(int filter, int page) {
    gFilterIndex = filter;
    gCurrentPage = page;
}

int FamilyList::GetFilterIndex() {
    return gFilterIndex;
}

int FamilyList::GetCurrentPage() {
    return gCurrentPage;
}

bool FamilyList::setUp() {
    if (!GameState::getGame()) return false;
    if (!Base::init(true)) return false;
    SetMenuButton(COMMON_BACK);

    GameState* state = GameState::getInstance();
    const int w = static_cast<int>(engine::Director::instance().winSize().width);
    const engine::Color3B black(0, 0, 0);
    engine::Menu* arrows = engine::Menu::create();
    if (!arrows) return false;
    arrows->setPosition(0, 0);
    addChild(arrows, 2);
    const char* button = state->GetResource("SMALL_BUTTON");
    prev_ = CreateTextMenuItem(arrows, MenuItemDef(button)
                                           .Caption("<-")
                                           .At(w / 2 - kArrowOffset, kArrowY)
                                           .FontSize(20)
                                           .Color(black)
                                           .OnTap(this, &FamilyList::MenuPrev));
    next_ = CreateTextMenuItem(arrows, MenuItemDef(button)
                                           .Caption("->")
                                           .At(w / 2 + kArrowOffset, kArrowY)
                                           .FontSize(20)
                                           .Color(black)
                                           .OnTap(this, &FamilyList::MenuNext));
    pageLabel_ = CreateLabel(this, LabelDef("").At(w / 2, kArrowY));
    // In the bar between BACK and the filter button, which names the next filter.
    filterLabel_ = CreateLabel(this, LabelDef("").At(w / 2, kFilterCaptionY).FontSize(24).ZOrder(200));
    // FilterChange and Refresh use these four without a null test, so setup has to stop here if
    // one is missing.
    if (!prev_ || !next_ || !pageLabel_ || !filterLabel_) return false;

    FilterChange();
    Refresh();
    // Refresh returns nothing, so a list layer that could not be made shows only as a null list_.
    return list_ != nullptr;
}

void FamilyList::FilterChange() {
    // This is also what wraps the filter button round: a press on the employees raises the index
    // from 3 to 4, which becomes everyone here.
    if (gFilterIndex < 0 || gFilterIndex >= kFilterCount) gFilterIndex = FILTER_EVERYONE;
    filtered_.clear();
    for (Human* member : GameState::getGame()->GetFamily())
        if (member && Passes(gFilterIndex, member)) filtered_.push_back(member);
    GameState* state = GameState::getInstance();
    SetMenuButton(4, state->GetSystemString(kNextFilterText[gFilterIndex]), "Filter");
    std::string shown = state->GetSystemString("FILTER_NOW");
    ReplaceString(shown, "%1", state->GetSystemString(kFilterText[gFilterIndex]));
    // Clears the scale left from fitting the previous caption, so a short text after a long one is
    // not drawn small.
    filterLabel_->setScale(1);
    filterLabel_->setString(shown);
    FitLabel(filterLabel_, kFilterCaptionWidth);
    pageCount_ = PageCount(static_cast<int>(filtered_.size()));
    const bool paged = pageCount_ > 1;
    pageLabel_->setVisible(paged);
    prev_->setVisible(paged);
    next_->setVisible(paged);
}

void FamilyList::Refresh() {
    // Paging wraps round: before the first page is the last, and the first
    // visit (page 0) opens on the last page.
    if (gCurrentPage < 1) gCurrentPage = pageCount_;
    // Next on page 3 of 3 asks for page 4 and gets page 1. A filter change keeps the page number
    // if the new list has that page, and otherwise also lands here.
    if (gCurrentPage > pageCount_) gCurrentPage = 1;
    char text[32];
    snprintf(text, sizeof text, "%d/%d", gCurrentPage, pageCount_);
    pageLabel_->setString(text);
    pageLabel_->setScale(1);
    FitLabel(pageLabel_, kPageLabelWidth);

    if (list_) removeChild(list_);
    // Cleared before the new layer is made, so a failure leaves null and not a pointer to the
    // removed child.
    list_ = nullptr;
    const std::size_t first = static_cast<std::size_t>(gCurrentPage - 1) * kPageSize;
    // The last page may be short: with 23 members, page 3 runs from 20 to 23, not 30. An empty
    // filter gives 0 to 0 and an empty page.
    const std::size_t last = std::min(filtered_.size(), first + kPageSize);
    std::vector<Human*> page;
    if (first < last)
        page.assign(filtered_.begin() + static_cast<std::ptrdiff_t>(first),
                    filtered_.begin() + static_cast<std::ptrdiff_t>(last));
    HumanListLayer* list = HumanListLayer::create(page, HumanListLayer::LIST_HUMAN);
    if (!list) return;
    list->setPosition(0, 100);
    list->SetTouchType(BaseListLayer::TOUCH_SELECT);
    list->SetSelectItemCommand(new SelectItemCommand(this));
    list->GetScrollNode()->setPosition(0, 0);
    list->CheckScroll();
    addChild(list, 1, TAG_LIST);
    list_ = list;
}

void FamilyList::MenuPrev(engine::Ref*) {
    --gCurrentPage;
    Refresh();
}

void FamilyList::MenuNext(engine::Ref*) {
    ++gCurrentPage;
    Refresh();
}

void FamilyList::SelectItem(void* object) {
    if (!object) return;
    // Set before the scene change because the card reads its BACK target while it is being built,
    // and another screen may have left a different one.
    FamilyDetail::ReturnTo(SceneManager::SCENE_FAMILY_LIST);
    scenes::ToFamilyDetail(static_cast<Human*>(object), SceneManager::REPLACE_NONE, 0);
}

void FamilyList::doNotification(const std::string& object) {
    if (object == "Filter") {
        ++gFilterIndex;
        FilterChange();
        Refresh();
        return;
    }
    Base::doNotification(object);
}
