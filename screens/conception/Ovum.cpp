/*
 * Creates the ovum's sprite and applies damage to it.
 */
#include "screens/conception/Ovum.h"

#include "screens/conception/GameSprite.h"

Ovum* Ovum::create() {
    return CreateGameSprite(new Ovum(), "OVUM");
}

void Ovum::Damage(int amount) {
    hp_ -= amount;
    // IsDead tests for exactly zero, so an overshoot is cut: 10 - 25 gives 0.
    if (hp_ < 0) hp_ = 0;
}
