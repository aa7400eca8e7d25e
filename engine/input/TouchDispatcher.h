#pragma once
// Targeted touch handling. Every handler sees a new touch's began in turn:
// lower priority numbers first; at equal priority the handler whose node is
// drawn on top. A handler that returns true from onTouchBegan claims the
// touch and gets its moved / ended / cancelled; a claiming handler that
// swallows hides the began from the handlers after it. Each finger is claimed
// on its own, so several fingers can be held on different handlers.
//
// Handlers on invisible nodes (or under an invisible parent) are skipped.
// Adding or removing handlers while a touch is being delivered takes effect
// after the delivery, except that a removed handler is never called again.
// New touches are ignored while a scene transition runs.
#include <map>
#include <vector>

#include "engine/base/Types.h"
#include "engine/input/Input.h"

namespace engine {

class Node;
class Touch;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
    // The node the handler belongs to: it decides visibility and drawing
    // order, and is kept alive while the handler is called. May be null.
    virtual Node* touchNode() { return nullptr; }
};

class TouchDispatcher {
public:
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);
    bool hasDelegate(const TouchDelegate* delegate) const;
    void removeAllDelegates();

    void handle(int id, input::TouchPhase phase, Vec2 location);
    // Ends every held touch with cancelled.
    void cancelAll();
    // Ends every touch without telling anyone (used when resetting).
    void clear();
    std::size_t activeTouches() const { return touches_.size(); }

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        bool removed;
    };
    struct ActiveTouch {
        Touch* touch;  // retained
        std::vector<TouchDelegate*> claimers;
    };
    void began(int id, Vec2 location);
    void followUp(int id, input::TouchPhase phase, Vec2 location);
    std::vector<Handler> orderedHandlers() const;
    bool isLive(const TouchDelegate* delegate) const;
    void flushChanges();

    std::vector<Handler> handlers_;
    std::vector<Handler> toAdd_;
    std::map<int, ActiveTouch> touches_;
    int delivering_ = 0;
};

}  // namespace engine
