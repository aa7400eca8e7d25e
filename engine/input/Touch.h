/*
 * Tracks one finger's id with its start, previous and current positions. It is reference counted,
 * so it can outlive the event that delivers it if someone retains it.
 */
#pragma once
// One finger on the screen, in design coordinates (origin bottom left).
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Touch : public Ref {
public:
    Touch(int id, Vec2 start) : id_(id), location_(start), previous_(start), start_(start) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) {
        // Saved before the overwrite, so the delta covers just the latest step: moving x from 10
        // to 13 to 18 leaves a delta of 5.
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 location_, previous_, start_;
};

}  // namespace engine
