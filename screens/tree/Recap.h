#pragma once
// When a story ends (the head's death, either ending): the family's story in
// a page before the title. The line of heads, the generations and years, the
// children born, the most gold held and how it ended. The story goes into
// the hall of past families as the page opens; OK leads to the title.
#include "ui/Base.h"

namespace engine {
class Scene;
}

class Recap : public Base {
public:
    static engine::Scene* scene();
    static Recap* create();
    void doNotification(const std::string& object) override;

protected:
    Recap() = default;
    bool setUp();

private:
    bool left_ = false;
};
