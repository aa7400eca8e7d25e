#pragma once
// One ovum of the conception game: its hit points, the way it drifts and the
// timer of its acid drops.
#include "engine/scene/Sprite.h"

class Ovum : public engine::Sprite {
public:
    static constexpr int kFullHP = 100;

    // The "OVUM" image; null (logged) when it cannot be loaded.
    static Ovum* create();

    void Damage(int amount);
    int GetHP() const { return hp_; }
    bool IsDead() const { return hp_ == 0; }

    float GetInterval() const { return interval_; }
    void AddInterval(float dt) { interval_ += dt; }
    void ResetInterval() { interval_ = 0; }

    // Horizontal: 0 right, 1 left. Vertical: 0 up, 1 down.
    void GoLeft() { dir_ = 1; }
    void GoRight() { dir_ = 0; }
    void GoUp() { dirH_ = 0; }
    void GoDown() { dirH_ = 1; }
    void GoBack() { dir_ = 1 - dir_; }
    void GoBackH() { dirH_ = 1 - dirH_; }
    int GetDir() const { return dir_; }
    int GetDirH() const { return dirH_; }

protected:
    Ovum() = default;

private:
    int hp_ = kFullHP;
    int dir_ = 0;
    int dirH_ = 0;
    float interval_ = 0;
};
