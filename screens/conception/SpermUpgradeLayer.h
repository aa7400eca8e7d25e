#pragma once
// The three upgrade rows of the sperm upgrade screen: power, speed and
// shield, each bought level by level with gold.
#include "engine/scene/Layer.h"

class StatusLayer;

class SpermUpgradeLayer : public engine::Layer {
public:
    enum Tag : int { TAG_POWER = 100, TAG_SPEED = 101, TAG_SHIELD = 102 };

    static SpermUpgradeLayer* create();

    void SetStatusLayer(StatusLayer* status) { status_ = status; }
    void Refresh();

    int GetSpermPower();
    int GetSpermSpeed();
    int GetSpermShield();
    void SetSpermPower(int level);
    void SetSpermSpeed(int level);
    void SetSpermShield(int level);

    // Price of the step up from each level 0..5 (the top level costs nothing).
    static const int kPowerCost[];
    static const int kSpeedCost[];
    static const int kShieldCost[];

protected:
    SpermUpgradeLayer() = default;
    ~SpermUpgradeLayer() override;
    bool init();

private:
    bool AddRow(const char* nameKey, int y, const int* costs, int tag, int (SpermUpgradeLayer::*getter)(),
                void (SpermUpgradeLayer::*setter)(int));

    StatusLayer* status_ = nullptr;  // the screen's, not owned
};
