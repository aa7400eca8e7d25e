#pragma once
// A level shown as a row of segments: filled up to the level, empty after.
#include <string>

#include "engine/scene/Sprite.h"

class LevelBar : public engine::Sprite {
public:
    // Shows 0..count filled segments; other levels are clamped.
    void SetLevel(int level);
    int GetLevel() const { return level_; }
    int GetCount() const { return count_; }

protected:
    LevelBar() = default;
    // False when the filled image cannot be loaded or the count is negative.
    bool init(const std::string& filledImage, const std::string& emptyImage, int count, int gap);

private:
    std::string filledImage_;
    std::string emptyImage_;
    int count_ = 0;
    int step_ = 0;
    int level_ = 0;
};

class GreenLevelBar : public LevelBar {
public:
    static GreenLevelBar* create(int count);

protected:
    GreenLevelBar() = default;
};
