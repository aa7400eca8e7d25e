#pragma once
// Named broadcasts with a text object, delivered at once on the main thread.
// Observers are identified by (target, name); the target is never touched.
//
// Safe to change during a post: an observer removed before its turn is not
// called, and one added during a post first hears the next post.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    using Handler = std::function<void(const std::string& object)>;
    static NotificationCenter& instance();

    // A second observer with the same target and name is ignored.
    void addObserver(void* target, const std::string& name, Handler handler);
    void removeObserver(void* target, const std::string& name);
    void removeAllObservers(void* target);
    void postNotification(const std::string& name, const std::string& object = std::string());

    bool hasObserver(void* target, const std::string& name) const;
    std::size_t observerCount() const { return observers_.size(); }
    void clear();

private:
    struct Observer {
        void* target;
        std::string name;
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
