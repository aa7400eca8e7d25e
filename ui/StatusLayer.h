#pragma once
// The status bar along the top: the head's face, age and generation, health,
// action points, gold and yearly income. It redraws itself on "STATUS_CHANGE".
#include "engine/scene/Layer.h"

class StatusLayer : public engine::Layer {
public:
    enum Tag { TAG_AGE = 0, TAG_GOLD = 1, TAG_INCOME = 2, TAG_HEALTH = 3, TAG_AP = 4, TAG_GENERATION = 5 };
    static constexpr int kGoldWidth = 270;

    // Null when no game is running.
    static StatusLayer* create();

    virtual bool initCore();
    // Rewrites age, health, AP, gold and income from the running game.
    void RefreshData();
    void doNotification(const std::string& object);

protected:
    StatusLayer() = default;
    ~StatusLayer() override;
};
