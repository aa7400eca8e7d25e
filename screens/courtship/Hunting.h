#pragma once
// The places to meet women. A visit pays the place's gold and action points
// and always brings one new girlfriend, announced in a pop-up; until a touch
// closes it nothing else on the screen can be chosen.
#include <string>

#include "ui/Base.h"
#include "ui/Command.h"

namespace engine {
class Scene;
}

class NewRelationshipLayer;
class SpotListLayer;

class Hunting : public Base, public Receiver {
public:
    static constexpr int kPopUpZOrder = 100;

    static engine::Scene* scene();
    static Hunting* create();

    // A place (Spot*) was chosen: the visit.
    void SelectItem(void* object) override;
    // "Relationship": the pop-up was touched.
    void doPopupNotification(const std::string& object);

    SpotListLayer* GetList() const { return list_; }
    NewRelationshipLayer* GetPopUp() const { return popUp_; }

protected:
    Hunting() = default;
    ~Hunting() override;
    bool setUp();

private:
    SpotListLayer* list_ = nullptr;          // child
    NewRelationshipLayer* popUp_ = nullptr;  // child while shown
};
