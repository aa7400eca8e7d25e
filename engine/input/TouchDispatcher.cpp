/*
 * Routes each finger's events to registered delegates. began() offers a new touch to the handlers
 * in order, and those that accept become its claimers; followUp() sends later phases to these
 * claimers alone. The touches_ map owns one reference to each Touch until it finishes, goes
 * unclaimed or is cleared. Callbacks may add or remove delegates or feed in further touches, so
 * delivering_ counts nested handle() calls and list changes are settled when it returns to zero.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeWalk.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// Keeps a handler's node alive while the handler runs: it may remove itself.
class NodeHold {
public:
    explicit NodeHold(TouchDelegate* d) : node_(d->touchNode()) {
        if (node_) node_->retain();
    }
    ~NodeHold() {
        if (node_) node_->release();
    }
    NodeHold(const NodeHold&) = delete;
    NodeHold& operator=(const NodeHold&) = delete;

private:
    // Looked up once and kept, so the release needs nothing from the delegate, which may be gone
    // by then; null for a delegate without a node.
    Node* node_;
};
}  // namespace

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    // A delegate removed earlier in the same delivery no longer counts as present, so it can
    // register again.
    if (!delegate || hasDelegate(delegate)) return;
    Handler handler{delegate, priority, swallows, false};
    // A handler added during a delivery hears no touch until the outermost handle() is done.
    if (delivering_ > 0)
        toAdd_.push_back(handler);
    else
        handlers_.push_back(handler);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    toAdd_.erase(std::remove_if(toAdd_.begin(), toAdd_.end(),
                                [&](const Handler& h) { return h.delegate == delegate; }),
                 toAdd_.end());
    for (auto& [id, active] : touches_) {
        auto& c = active.claimers;
        c.erase(std::remove(c.begin(), c.end(), delegate), c.end());
    }
    // The mark takes effect at once through isLive(), while the entry itself may stay until the
    // delivery ends.
    for (Handler& h : handlers_)
        if (h.delegate == delegate) h.removed = true;
    if (delivering_ == 0) flushChanges();
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    auto same = [&](const Handler& h) { return h.delegate == delegate && !h.removed; };
    return std::any_of(handlers_.begin(), handlers_.end(), same) ||
           std::any_of(toAdd_.begin(), toAdd_.end(), same);
}

// Unlike hasDelegate(), this leaves out handlers still waiting in toAdd_. It compares pointers
// without following them, so it can be asked about a delegate that was removed and then destroyed.
bool TouchDispatcher::isLive(const TouchDelegate* delegate) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Handler& h) { return h.delegate == delegate && !h.removed; });
}

void TouchDispatcher::removeAllDelegates() {
    for (Handler& h : handlers_) h.removed = true;
    toAdd_.clear();
    for (auto& [id, active] : touches_) active.claimers.clear();
    if (delivering_ == 0) flushChanges();
}

void TouchDispatcher::flushChanges() {
    // Old entries go before new ones arrive, so a delegate removed and added again within one
    // delivery ends up with a single entry at the back.
    handlers_.erase(
        std::remove_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.removed; }),
        handlers_.end());
    for (const Handler& h : toAdd_) handlers_.push_back(h);
    toAdd_.clear();
}

std::vector<TouchDispatcher::Handler> TouchDispatcher::orderedHandlers() const {
    // Rank nodes by drawing order so that at equal priority the one on top goes first.
    std::unordered_map<const Node*, int> drawIndex;
    int next = 0;
    walkInDrawOrder(Director::instance().runningScene(), [&](Node* n) { drawIndex[n] = next++; });
    auto rank = [&](const Handler& h) {
        Node* node = h.delegate->touchNode();
        auto it = node ? drawIndex.find(node) : drawIndex.end();
        // A handler without a node, or with one outside the running scene's walk, comes after the
        // drawn ones of the same priority.
        return it == drawIndex.end() ? -1 : it->second;
    };
    std::vector<std::pair<int, Handler>> ranked;
    for (const Handler& h : handlers_)
        if (!h.removed) ranked.push_back({rank(h), h});
    // Lower priority values go first, then higher draw index; full ties keep registration order.
    // (priority 0, rank 5), (0, 9), (-1, 2) sorts to (-1, 2), (0, 9), (0, 5).
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) {
        if (x.second.priority != y.second.priority) return x.second.priority < y.second.priority;
        return x.first > y.first;
    });
    std::vector<Handler> out;
    for (auto& r : ranked) out.push_back(r.second);
    return out;
}

void TouchDispatcher::handle(int id, input::TouchPhase phase, Vec2 location) {
    ++delivering_;
    if (phase == input::TouchPhase::Began)
        began(id, location);
    else
        followUp(id, phase, location);
    if (--delivering_ == 0) flushChanges();
}

void TouchDispatcher::began(int id, Vec2 location) {
    if (touches_.count(id)) followUp(id, input::TouchPhase::Cancelled, location);  // a lost end
    // Comes after the cancel above, so the old claimers are told even during a transition. The new
    // touch gets no entry, and its later phases are ignored.
    if (Director::instance().isInTransition()) return;
    auto* touch = new Touch(id, location);
    ActiveTouch& active = touches_[id];
    // The map takes over the reference the Touch was created with.
    active.touch = touch;
    for (const Handler& h : orderedHandlers()) {
        // The ordered list is a copy, so an earlier handler may have removed this one since it was
        // made.
        if (!isLive(h.delegate)) continue;
        Node* node = h.delegate->touchNode();
        if (node && !node->isVisibleInTree()) continue;
        NodeHold hold(h.delegate);
        bool claimed = h.delegate->onTouchBegan(touch);
        // The handler may have removed itself, or a handler may have reset the touch.
        auto it = touches_.find(id);
        if (it == touches_.end() || it->second.touch != touch) break;
        // A handler that accepts but removes itself in the callback is not recorded and does not
        // swallow, so the next handler still gets its chance.
        if (claimed && isLive(h.delegate)) {
            it->second.claimers.push_back(h.delegate);
            if (h.swallows) break;
        }
    }
    auto it = touches_.find(id);
    if (it != touches_.end() && it->second.touch == touch && it->second.claimers.empty()) {
        touches_.erase(it);
        touch->release();
    }
}

void TouchDispatcher::followUp(int id, input::TouchPhase phase, Vec2 location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;  // nobody claimed it
    Touch* touch = it->second.touch;
    // Keeps the touch valid through the loop below, since the map's reference is dropped early for
    // a finished touch and a handler may call clear().
    touch->retain();
    if (phase == input::TouchPhase::Moved) {
        touch->moveTo(location);
    } else {
        // Ending on the same spot leaves the previous location alone, so getDelta() still reports
        // the last movement instead of zero.
        if (touch->getLocation() != location) touch->moveTo(location);
    }
    // Copied because a callback can remove delegates, which edits the original list.
    std::vector<TouchDelegate*> claimers = it->second.claimers;
    bool finished = phase == input::TouchPhase::Ended || phase == input::TouchPhase::Cancelled;
    if (finished) {
        // Forget the touch first: a handler that starts a new touch with
        // this id from its callback must not find the old one.
        touches_.erase(it);
        touch->release();
    }
    for (TouchDelegate* d : claimers) {
        if (!isLive(d)) continue;
        if (!finished) {
            auto again = touches_.find(id);
            // An earlier claimer ended this touch or began another under the same id, so the rest
            // of the move is void.
            if (again == touches_.end() || again->second.touch != touch) break;
            auto& current = again->second.claimers;
            if (std::find(current.begin(), current.end(), d) == current.end()) continue;
        }
        NodeHold hold(d);
        switch (phase) {
            case input::TouchPhase::Moved:
                d->onTouchMoved(touch);
                break;
            case input::TouchPhase::Ended:
                d->onTouchEnded(touch);
                break;
            case input::TouchPhase::Cancelled:
                d->onTouchCancelled(touch);
                break;
            case input::TouchPhase::Began:
                break;
        }
    }
    touch->release();
}

void TouchDispatcher::cancelAll() {
    // Collected first because each cancel erases from touches_, which would break a loop over the
    // map.
    std::vector<int> ids;
    for (auto& [id, active] : touches_) ids.push_back(id);
    for (int id : ids) {
        auto it = touches_.find(id);  // an earlier handler may have ended it
        if (it != touches_.end()) handle(id, input::TouchPhase::Cancelled, it->second.touch->getLocation());
    }
}

// Unlike cancelAll(), this drops the touches without telling their claimers.
void TouchDispatcher::clear() {
    for (auto& [id, active] : touches_) active.touch->release();
    touches_.clear();
}

}  // namespace engine
