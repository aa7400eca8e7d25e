/*
 * Shows and sells one levelled value without knowing what it stands for. init lays out name, bar,
 * price and button; the owner then fills in the prices and binds a getter and a setter, and
 * Refresh does nothing before they are bound. A tap runs ButtonPush, which charges the price of
 * the present level, stores the next one through the setter, redraws the row and announces the
 * purchase. The level is not kept here but asked for each time.
 */
#include "screens/conception/UpgradeLayer.h"

#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"
#include "model/GameData.h"
#include "screens/conception/LevelBar.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/Refusal.h"

UpgradeLayer* UpgradeLayer::create(const char* name, int levelMax, const char* buttonImage,
                                   const char* disabledImage, const char* buttonText) {
    return CreateScreen(new UpgradeLayer(), &UpgradeLayer::init, name, levelMax, buttonImage, disabledImage,
                        buttonText);
}

bool UpgradeLayer::init(const char* name, int levelMax, const char* buttonImage, const char* disabledImage,
                        const char* buttonText) {
    if (levelMax < 0) return false;
    levelMax_ = levelMax;
    // One slot per level including the top: a maximum of 6 gives indices 0 to 6, so the top level
    // has a price too, 0 unless set.
    cost_.assign(static_cast<std::size_t>(levelMax) + 1, 0);

    engine::Label* nameLabel = CreateLabel(this, LabelDef(name).At(nameX_, 0).FontSize(28).ZOrder(0));
    if (!nameLabel) return false;
    nameLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    // 200 - 20 - 10 leaves the name 170 wide, clear of the bar.
    FitLabel(nameLabel, barX_ - nameX_ - 10);

    GreenLevelBar* bar = GreenLevelBar::create(levelMax);
    if (!bar) return false;
    bar->setAnchorPoint(engine::Vec2(0, 0.5f));
    bar->setPosition(static_cast<float>(barX_), 0);
    addChild(bar, 0, TAG_LEVEL_BAR);

    if (!CreateLabel(this, LabelDef("").At(priceX_, 0).FontSize(28).Tag(TAG_PRICE))) return false;

    engine::Sprite* disabled = CreateSprite(disabledImage);
    if (!disabled) return false;
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    button_ = CreateTextMenuItem(menu, MenuItemDef(buttonImage)
                                           .Caption(buttonText)
                                           .At(buttonX_, 0)
                                           .FontSize(24)
                                           .Color(engine::Color3B(0, 0, 0))
                                           .OnTap(this, &UpgradeLayer::ButtonPush)
                                           .ZOrder(20)
                                           .Tag(TAG_BUTTON));
    if (!button_) return false;
    button_->setDisabledImage(disabled);
    // Worked out when called, as level and gold change. The top level is tested first: its price
    // is 0 unless set, so a lack of gold would not explain the refusal.
    refusal::Explain(button_, this, [this] {
        const int level = getter_ ? getter_() : 0;
        return level >= levelMax_ ? refusal::Text("NOTICE_TOP_LEVEL") : refusal::GoldShort(GetCost(level));
    });
    return true;
}

void UpgradeLayer::SetCost(int level, int price) {
    if (level < 0 || level > levelMax_) {
        engine::log("%d is out of level max", level);
        return;
    }
    cost_[static_cast<std::size_t>(level)] = price;
}

int UpgradeLayer::GetCost(int level) const {
    return level >= 0 && level <= levelMax_ ? cost_[static_cast<std::size_t>(level)] : 0;
}

void UpgradeLayer::Refresh() {
    if (!IsReady()) return;
    const int level = getter_();
    if (auto* bar = dynamic_cast<LevelBar*>(getChildByTag(TAG_LEVEL_BAR))) bar->SetLevel(level);
    const int price = GetCost(level);
    TextChange(this, TAG_PRICE, GameState::MoneyUnit(price, GameState::MONEY_UNSIGNED));
    // The price column lies between the level bar and the button.
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(TAG_PRICE))) {
        // Back to full size first, so that shrinking for an earlier, longer price does not carry
        // over.
        label->setScale(1);
        FitLabel(label, 2 * (buttonX_ - priceX_) - 120);
    }
    GameData* game = GameState::getGame();
    const bool affordable = game && game->GetPlayerGold() >= price;
    // At the top level a price of 0 would pass as affordable, hence the separate level test.
    button_->setEnabled(affordable && level < levelMax_);
}

// Relies on Refresh to enable the button just when the gold covers the price. With the power
// prices, a tap at level 2 takes 10000 and stores 3.
void UpgradeLayer::ButtonPush(engine::Ref*) {
    GameData* game = GameState::getGame();
    if (!IsReady() || !game) return;
    const int level = getter_();
    game->AddPlayerGold(-GetCost(level));
    setter_(level + 1 > levelMax_ ? levelMax_ : level + 1);
    // The row redraws itself, so it is up to date even when nobody observes "UPGRADE".
    Refresh();
    engine::NotificationCenter::instance().postNotification("UPGRADE", "Refresh");
}
