#pragma once
// One row of an upgrade screen: a name, a level bar, the price of the next
// step and a button that buys it. The row reads and writes the level through
// a getter and a setter of its target and posts "UPGRADE" after a purchase,
// so the other rows can follow the gold that is left.
#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
class Ref;
}  // namespace engine

class UpgradeLayer : public engine::Layer {
public:
    enum TYPE : int { TYPE_LEVEL_UP = 0 };
    enum Tag : int { TAG_PRICE = 100, TAG_LEVEL_BAR = 101, TAG_BUTTON = 102 };

    // Null for a negative maximum or when an image or label cannot be made.
    static UpgradeLayer* create(const char* name, int levelMax, const char* buttonImage,
                                const char* disabledImage, const char* buttonText);

    template <class T>
    void SetGetterSetter(T* target, int (T::*getter)(), void (T::*setter)(int)) {
        target_ = target;
        getter_ = target && getter ? std::function<int()>([target, getter] { return (target->*getter)(); })
                                   : std::function<int()>();
        setter_ = target && setter
                      ? std::function<void(int)>([target, setter](int v) { (target->*setter)(v); })
                      : std::function<void(int)>();
    }
    // The price of the step up from `level` (0..maximum).
    void SetCost(int level, int price);
    int GetCost(int level) const;
    int GetLevelMax() const { return levelMax_; }

    void Refresh();
    void ButtonPush(engine::Ref* sender);

protected:
    UpgradeLayer() = default;
    bool init(const char* name, int levelMax, const char* buttonImage, const char* disabledImage,
              const char* buttonText);

private:
    bool IsReady() const { return target_ && getter_ && setter_; }

    int nameX_ = 20;
    int barX_ = 200;
    int priceX_ = 400;
    int buttonX_ = 550;
    int levelMax_ = 0;
    std::vector<int> cost_;
    engine::MenuItemImage* button_ = nullptr;  // child of the row's menu
    void* target_ = nullptr;
    std::function<int()> getter_;
    std::function<void(int)> setter_;
};
