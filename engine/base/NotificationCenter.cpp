/*
 * Keeps observers as shared records in registration order and calls the matching ones
 * synchronously when a name is posted. A post works from its own snapshot of those records, so a
 * removal both drops the record from the list and clears its alive flag, which is what a post
 * already under way looks at.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter* center = new NotificationCenter();  // outlives every observer
    return *center;
}

void NotificationCenter::addObserver(void* target, const std::string& name, Handler handler) {
    // An empty std::function would throw when called, so it is refused here rather than at post
    // time.
    if (!handler || hasObserver(target, name)) return;
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(handler), true}));
}

void NotificationCenter::removeObserver(void* target, const std::string& name) {
    for (auto& o : observers_)
        if (o->target == target && o->name == name) o->alive = false;
    observers_.erase(
        std::remove_if(observers_.begin(), observers_.end(), [](const auto& o) { return !o->alive; }),
        observers_.end());
}

void NotificationCenter::removeAllObservers(void* target) {
    for (auto& o : observers_)
        if (o->target == target) o->alive = false;
    observers_.erase(
        std::remove_if(observers_.begin(), observers_.end(), [](const auto& o) { return !o->alive; }),
        observers_.end());
}

bool NotificationCenter::hasObserver(void* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const auto& o) { return o->target == target && o->name == name; });
}

void NotificationCenter::postNotification(const std::string& name, const std::string& object) {
    // Shared ownership keeps a handler's function object alive while it runs, even if it removes
    // itself, and changes to observers_ cannot upset this loop.
    std::vector<std::shared_ptr<Observer>> receivers;
    for (const auto& o : observers_)
        if (o->name == name) receivers.push_back(o);
    // Copy the object too: a handler may destroy the string it came from.
    const std::string copy = object;
    for (const auto& o : receivers)
        if (o->alive) o->handler(copy);
}

void NotificationCenter::clear() {
    for (auto& o : observers_) o->alive = false;
    observers_.clear();
}

}  // namespace engine
