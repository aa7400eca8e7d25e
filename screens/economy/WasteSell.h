#pragma once
// Selling luxuries back: the current home level and car level for half what
// they cost, or one work of art. Each SELL asks first, naming what goes and
// for how much; NO leaves everything as it was.
#include <functional>
#include <string>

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
    // The question a SELL button asks: "sell <what> for <price>?".
    static std::string SaleQuestion(const std::string& what, int price);

protected:
    WasteSell();
    void BuildSections(engine::Menu* menu) override;

private:
    void AskSale(const std::string& what, int price, void (WasteSell::*sell)(engine::Ref*));
};
