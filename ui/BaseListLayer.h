#pragma once
// A scrolling grid with one panel per data object. A tap on an enabled panel
// either reports it (select mode) or toggles its check mark and reports it
// (check mode, with an optional limit on the checked panels).
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "ui/BaseListPanel.h"
#include "ui/ScrollLayer.h"

class BaseListLayer : public ScrollLayer {
public:
    enum TouchType : int { TOUCH_CHECK = 0, TOUCH_SELECT = 1 };

    virtual void SetTouchType(TouchType type) { touchType_ = type; }
    // Reports the tapped panel to the list's owner.
    virtual void Select(BaseListPanel* panel) = 0;
    virtual void SetTouchable(bool touchable) { touchable_ = touchable; }
    // Runs with the data of a panel that was tapped and refused (disabled,
    // or one tick past the limit), so the screen can say why.
    void SetRefusalHandler(std::function<void(void*)> handler) { refused_ = std::move(handler); }
    // Re-evaluates every panel with CheckEnable.
    virtual void Refresh();
    // Hook for lists that enable or disable panels from the game state.
    virtual void CheckEnable(BaseListPanel* panel) { (void)panel; }
    // 0 or less: no limit.
    virtual void SetCheckMax(int max) { checkMax_ = max; }
    virtual int GetCheckCount() { return checkCount_; }
    // Rebuilds the list from the data array. A panel is made when its row
    // first comes near the window, and only the rows in and next to the
    // window hang on the scroll node, so however long the list, a frame
    // draws and visits a window's worth of rows. Panels once made are kept
    // (their ticks and states with them) until the next rebuild.
    virtual void CreateList();
    // A new panel for one data object, or null to leave its cell empty.
    virtual BaseListPanel* CreateListPanel(void* object) = 0;
    virtual bool init(int cellWidth, int cellHeight, int viewHeight, int columns);

    void TouchEvent(engine::Node* item) override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) override;

    TouchType GetTouchType() const { return touchType_; }
    bool IsTouchable() const { return touchable_; }
    int GetCheckMax() const { return checkMax_; }
    std::vector<void*>& GetDataArray() { return data_; }
    void SetDataArray(std::vector<void*> data) { data_ = std::move(data); }

protected:
    BaseListLayer() = default;
    void ScrollChanged() override { ShowRowsNearWindow(); }

private:
    // Puts the rows in or next to the window on the scroll node, making
    // their panels first if need be, and takes the others off.
    void ShowRowsNearWindow();
    void ShowRow(int row, bool& made);
    void HideRow(int row);
    BaseListPanel* MakePanel(int index, bool checked);
    int RowCount() const;
    void RebuildTouchItems();

    TouchType touchType_ = TOUCH_SELECT;
    bool touchable_ = true;
    int checkCount_ = 0;
    int checkMax_ = -1;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int listViewHeight_ = 0;
    int columns_ = 1;
    std::vector<void*> data_;
    std::function<void(void*)> refused_;
    // By data index: the panel once made (null when its cell stays empty),
    // and whether it has been tried.
    std::vector<engine::RefPtr<BaseListPanel>> panels_;
    std::vector<bool> tried_;
    int firstShownRow_ = 0;  // rows [first, end) hang on the scroll node
    int endShownRow_ = 0;
};
