#pragma once
// One of the game's two endings: a picture, its text and the victory theme.
// OK stops the music and goes to the title; nothing is saved on the way, so
// the slot still holds the game as it was before the ending.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class Ending : public Base {
public:
    static constexpr int kTextY = 200;
    static constexpr int kTextWidth = 620;

    static engine::Scene* scene(char const* image, std::string text);
    static Ending* create(char const* image, std::string text);

    void doNotification(const std::string& object) override;

protected:
    Ending() = default;
    virtual bool setUp(char const* image, std::string text);

private:
    bool left_ = false;
};
