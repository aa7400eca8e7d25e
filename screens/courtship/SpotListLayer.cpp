/*
 * Fills a two-column list with the places open to the head and links it to the shared list code.
 * setUp hands over the places as untyped pointers, CreateListPanel turns each into a panel,
 * CheckEnable compares prices with what the player has, and Select passes the tapped place to the
 * command.
 */
#include "screens/courtship/SpotListLayer.h"

#include <vector>

#include "app/GameState.h"
#include "model/GameData.h"
#include "model/Spot.h"
#include "screens/courtship/SpotListPanel.h"
#include "ui/CreateScreen.h"

SpotListLayer* SpotListLayer::create() {
    return CreateScreen(new SpotListLayer(), &SpotListLayer::setUp);
}

bool SpotListLayer::setUp() {
    if (!BaseListLayer::init(kCellWidth, kCellHeight, kViewHeight, 2)) return false;
    std::vector<Spot*> spots;
    if (GameData* game = GameState::getGame()) game->GetEnableSpot(spots, game->GetMe());
    SetDataArray(std::vector<void*>(spots.begin(), spots.end()));
    CreateList();
    return true;
}

// The cast is valid because setUp stores nothing but Spot pointers.
BaseListPanel* SpotListLayer::CreateListPanel(void* object) {
    return SpotListPanel::create(static_cast<Spot*>(object));
}

void SpotListLayer::CheckEnable(BaseListPanel* panel) {
    auto* place = panel ? static_cast<Spot*>(panel->GetData()) : nullptr;
    GameData* game = GameState::getGame();
    if (!place || !game) return;
    // Having exactly the price is enough, for AP and gold alike.
    panel->Enable(game->GetPlayerAP() >= place->GetEnergy() && game->GetPlayerGold() >= place->GetCost());
}

void SpotListLayer::Select(BaseListPanel* panel) {
    if (!panel) return;
    if (void* place = panel->GetData()) ExecuteSelectItemCommand(place);
}
