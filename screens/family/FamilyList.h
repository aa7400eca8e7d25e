#pragma once
// The family list (scene 3): everyone, or only the wives, the children or
// the staff, ten to a page. The filter button names the filter its next
// press selects; the arrows turn the pages round. Where the player left the
// list (filter and page) is kept for the whole run. A row opens the card.
#include <string>
#include <vector>

#include "ui/Base.h"
#include "ui/Command.h"

namespace engine {
class Label;
class MenuItemImage;
class Ref;
class Scene;
}  // namespace engine

class Human;
class HumanListLayer;

class FamilyList : public Base, public Receiver {
public:
    enum FILTER : int { FILTER_EVERYONE = 0, FILTER_WIFE = 1, FILTER_CHILD = 2, FILTER_EMPLOYEE = 3 };
    static constexpr int kFilterCount = 4;
    static constexpr int kPageSize = 10;
    static constexpr int kArrowY = 132;
    // "Showing: <filter>" in the bottom bar, clear of BACK and the filter button.
    static constexpr int kFilterCaptionY = 50;
    static constexpr int kFilterCaptionWidth = 300;
    static constexpr int kArrowOffset = 100;
    static constexpr int kPageLabelWidth = 160;
    enum Tag { TAG_LIST = 3300 };

    static engine::Scene* scene();
    static FamilyList* create();

    // Pages of kPageSize needed for n members; an empty list still has one.
    static int PageCount(int members);
    // The filter and page the next visit opens on (page 0: the last page).
    static void SetView(int filter, int page);
    static int GetFilterIndex();
    static int GetCurrentPage();

    void FilterChange();
    void Refresh();
    void MenuPrev(engine::Ref* sender);
    void MenuNext(engine::Ref* sender);
    void SelectItem(void* object) override;
    void doNotification(const std::string& object) override;

    HumanListLayer* GetList() const { return list_; }
    const std::vector<Human*>& GetFiltered() const { return filtered_; }
    int GetPageCount() const { return pageCount_; }
    engine::Label* GetPageLabel() const { return pageLabel_; }
    engine::Label* GetFilterLabel() const { return filterLabel_; }

protected:
    FamilyList() = default;
    bool setUp();

private:
    HumanListLayer* list_ = nullptr;  // child, replaced on every page change
    std::vector<Human*> filtered_;
    int pageCount_ = 1;
    engine::Label* pageLabel_ = nullptr;     // child
    engine::Label* filterLabel_ = nullptr;   // child
    engine::MenuItemImage* prev_ = nullptr;  // child of the arrows' menu
    engine::MenuItemImage* next_ = nullptr;
};
