// The running game's creation, which needs to know what a GameData is.
#include "app/GameState.h"
#include "model/GameData.h"

namespace {

void destroyGame(GameData* game) {
    delete game;
}

}  // namespace

void GameState::CreateGame() {
    DeleteGame();
    GameData* game = new GameData();
    AdoptGame(game, destroyGame);
    game->Init();
}
