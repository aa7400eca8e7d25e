/*
 * Counts references and batches deferred releases. autorelease() leaves the count alone and only
 * queues the object; drain() later makes one release() call for each queue entry, so queuing an
 * object twice costs it two references.
 */
#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(refs_ > 0 && "retain of a dead object");
    ++refs_;
}

void Ref::release() {
    assert(refs_ > 0 && "release of a dead object");
    // The object may be gone after this line, so nothing may touch its members afterwards.
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    pending_.push_back(object);
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(pending_.begin(), pending_.end(), object) != pending_.end();
}

void AutoreleasePool::drain() {
    // A drain started from a destructor returns at once and leaves the running one to finish its
    // batch.
    if (draining_) return;
    draining_ = true;
    // A release may autorelease further objects (a destructor creating
    // temporaries); they wait for the next frame.
    std::vector<Ref*> batch;
    batch.swap(pending_);
    for (Ref* object : batch) object->release();
    draining_ = false;
}

}  // namespace engine
