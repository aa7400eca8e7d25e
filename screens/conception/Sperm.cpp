/*
 * Creates the shot's sprite and applies damage, cutting the hit points off at zero.
 */
#include "screens/conception/Sperm.h"

#include "screens/conception/GameSprite.h"

Sperm* Sperm::create() {
    return CreateGameSprite(new Sperm(), "SPERM");
}

void Sperm::Damage(int amount) {
    hp_ -= amount;
    if (hp_ < 0) hp_ = 0;
}
