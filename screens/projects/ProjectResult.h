#pragma once
// What a successful project brought: a person (the head with his new
// followers, the slave taken in war) or a picture (the ginseng harvest), with
// one line of text. OK goes home.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class ProjectResult : public Base {
public:
    static constexpr int kTextY = 200;
    static constexpr int kTextWidth = 620;
    static constexpr float kCardWidth = 300;
    static constexpr float kCardHeight = 420;
    static constexpr float kPictureMaxScale = 3;

    static engine::Scene* scene(Human* human, std::string text);
    static ProjectResult* create(Human* human, std::string text);
    static engine::Scene* scene(char const* image, std::string text);
    static ProjectResult* create(char const* image, std::string text);

protected:
    ProjectResult() = default;
    virtual bool setUp(Human* human, std::string text);
    virtual bool setUp(char const* image, std::string text);

private:
    bool InitFrame(const std::string& text);
};
