#pragma once
// Selling luxuries back: the current home level and car level for half what
// they cost, or one work of art.
#include "screens/economy/LuxuryScreen.h"

namespace engine {
class Scene;
}

class WasteSell : public LuxuryScreen {
public:
    static constexpr int kArtValue = 9500000;

    static engine::Scene* scene();
    static WasteSell* create();

    void SellHome(engine::Ref* sender);
    void SellCar(engine::Ref* sender);
    void SellArt(engine::Ref* sender);

protected:
    WasteSell();
    void BuildSections(engine::Menu* menu) override;
};
