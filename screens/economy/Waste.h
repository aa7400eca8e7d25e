#pragma once
// The luxury shop: the next home level, the next car level and a work of art,
// each with a BUY button while the gold covers it.
#include "screens/economy/LuxuryScreen.h"

namespace engine {
class Scene;
}

class Waste : public LuxuryScreen {
public:
    static constexpr int kArtPrice = 10000000;

    static engine::Scene* scene();
    static Waste* create();

    void BuyHome(engine::Ref* sender);
    void BuyCar(engine::Ref* sender);
    void BuyArt(engine::Ref* sender);

protected:
    Waste();
    void BuildSections(engine::Menu* menu) override;
};
