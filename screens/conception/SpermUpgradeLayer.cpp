/*
 * Builds one row per sperm property and stands between the rows and the game data. Each row is
 * given a price table and a getter and setter of this layer, through which it reads and stores its
 * level in the current game. When a row has sold a level it posts "UPGRADE"; the observer set up
 * here then refreshes all three rows, because they draw on the same gold.
 */
#include "screens/conception/SpermUpgradeLayer.h"

#include "app/GameState.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "screens/conception/UpgradeLayer.h"
#include "ui/CreateScreen.h"
#include "ui/GameSound.h"
#include "ui/NodeHelpers.h"

// Looked up by the level already held: in this table the step from 0 to 1 is free and the one from
// 1 to 2 costs 5000.
const int SpermUpgradeLayer::kPowerCost[] = {0, 5000, 10000, 15000, 20000, 25000};
const int SpermUpgradeLayer::kSpeedCost[] = {0, 3000, 6000, 10000, 15000, 20000};
const int SpermUpgradeLayer::kShieldCost[] = {0, 10000, 20000, 30000, 40000, 50000};

SpermUpgradeLayer* SpermUpgradeLayer::create() {
    return CreateScreen(new SpermUpgradeLayer(), &SpermUpgradeLayer::init);
}

SpermUpgradeLayer::~SpermUpgradeLayer() {
    // The observer's lambda holds a bare this, so it must not outlive the layer.
    engine::NotificationCenter::instance().removeObserver(this, "UPGRADE");
}

bool SpermUpgradeLayer::init() {
    GameState* state = GameState::getInstance();
    const int h = static_cast<int>(engine::Director::instance().winSize().height);
    CreateLabel(this, LabelDef(state->GetSystemString("COST")).At(400, h / 2 + 120));
    if (!AddRow("POWER_UPGRADE", h / 2 + 60, kPowerCost, TAG_POWER, &SpermUpgradeLayer::GetSpermPower,
                &SpermUpgradeLayer::SetSpermPower) ||
        !AddRow("SPEED_UPGRADE", h / 2, kSpeedCost, TAG_SPEED, &SpermUpgradeLayer::GetSpermSpeed,
                &SpermUpgradeLayer::SetSpermSpeed) ||
        !AddRow("SHIELD_UPGRADE", h / 2 - 60, kShieldCost, TAG_SHIELD, &SpermUpgradeLayer::GetSpermShield,
                &SpermUpgradeLayer::SetSpermShield))
        return false;
    // A purchase in one row changes the gold every row's button depends on.
    engine::NotificationCenter::instance().addObserver(this, "UPGRADE",
                                                       [this](const std::string&) { Refresh(); });
    // Until this first call the rows show no price, since their price labels start out empty.
    Refresh();
    return true;
}

// Each table needs at least SPERM_LEVEL_MAX entries. The loop stops short of the top level, whose
// price stays at the 0 the row starts with.
bool SpermUpgradeLayer::AddRow(const char* nameKey, int y, const int* costs, int tag,
                               int (SpermUpgradeLayer::*getter)(), void (SpermUpgradeLayer::*setter)(int)) {
    GameState* state = GameState::getInstance();
    UpgradeLayer* row = UpgradeLayer::create(
        state->GetSystemString(nameKey), GameData::SPERM_LEVEL_MAX, state->GetResource("GREEN_BUTTON"),
        state->GetResource("GRAY_BUTTON"), state->GetSystemString("UPGRADE"));
    if (!row) return false;
    for (int level = 0; level < GameData::SPERM_LEVEL_MAX; ++level) row->SetCost(level, costs[level]);
    // A row ignores Refresh until both functions are set.
    row->SetGetterSetter(this, getter, setter);
    row->setPosition(0, static_cast<float>(y));
    addChild(row, 0, tag);
    return true;
}

void SpermUpgradeLayer::Refresh() {
    for (int tag : {TAG_POWER, TAG_SPEED, TAG_SHIELD})
        if (auto* row = dynamic_cast<UpgradeLayer*>(getChildByTag(tag))) row->Refresh();
}

// With no current game the level counts as 0.
int SpermUpgradeLayer::GetSpermPower() {
    GameData* game = GameState::getGame();
    return game ? game->GetSpermPower() : 0;
}

int SpermUpgradeLayer::GetSpermSpeed() {
    GameData* game = GameState::getGame();
    return game ? game->GetSpermSpeed() : 0;
}

int SpermUpgradeLayer::GetSpermShield() {
    GameData* game = GameState::getGame();
    return game ? game->GetSpermShield() : 0;
}

// Called by the row after it has taken the gold; the level arrives already capped at the row's
// maximum.
void SpermUpgradeLayer::SetSpermPower(int level) {
    GameSound::getInstance()->PlayEffect(GameSound::SE_ITEM);
    if (GameData* game = GameState::getGame()) game->SetSpermPower(level);
}

void SpermUpgradeLayer::SetSpermSpeed(int level) {
    GameSound::getInstance()->PlayEffect(GameSound::SE_ITEM);
    if (GameData* game = GameState::getGame()) game->SetSpermSpeed(level);
}

void SpermUpgradeLayer::SetSpermShield(int level) {
    GameSound::getInstance()->PlayEffect(GameSound::SE_ITEM);
    if (GameData* game = GameState::getGame()) game->SetSpermShield(level);
}
