#pragma once
// The news screen reached from the title: a heading, one line of news and a
// Back button to the title.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class Promotion : public Base {
public:
    static engine::Scene* scene();
    static Promotion* create();

    void doNotification(const std::string& object) override;

    static constexpr int kTextWidth = 520;

protected:
    Promotion() = default;
    bool setUp();
};
