#pragma once
// One shot of the conception game: a sprite with the hit points its shield
// gives it against acid.
#include "engine/scene/Sprite.h"

class Sperm : public engine::Sprite {
public:
    // The "SPERM" image; null (logged) when it cannot be loaded.
    static Sperm* create();

    void SetHP(int hp) { hp_ = hp; }
    int GetHP() const { return hp_; }
    void Damage(int amount);
    bool IsDead() const { return hp_ <= 0; }

protected:
    Sperm() = default;

private:
    int hp_ = 1;
};
