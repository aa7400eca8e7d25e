// GameState::CreateGame(), a member of app/'s GameState defined here: only the
// model knows how a GameData is made, and app/ may not include the model. The
// game is handed to GameState with the deleter that matches it (AdoptGame).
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
