#pragma once
// The last look before the handover: the head and the chosen son side by side,
// and a word on what the handover keeps and what it ends. NEXT hands the
// family over (for good); BACK returns to the succession screen.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class SucceedCheck : public Base {
public:
    static engine::Scene* scene(Human* son);
    static SucceedCheck* create(Human* son);

    void doNotification(const std::string& object) override;

    // The explanation's text, between the cards and the question.
    static constexpr int TAG_EXPLAIN = 250;
    static constexpr int kExplainTop = 405;
    static constexpr int kExplainWidth = 600;

protected:
    SucceedCheck() = default;
    bool setUp(Human* son);

private:
    Human* son_ = nullptr;  // not owned
};
