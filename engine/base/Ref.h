#pragma once
// Intrusive reference counting. An object starts with one reference owned by
// its creator; create() functions hand that reference to the autorelease pool
// so the object lives to the end of the current frame unless someone retains it.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; the object deletes itself when none are left.
    void release();
    // Schedules one release() for the next drain of the autorelease pool.
    Ref* autorelease();
    unsigned referenceCount() const { return refs_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned refs_ = 1;
};

// Objects waiting for their deferred release. The director drains the pool
// once per frame, after drawing.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return pending_.size(); }

private:
    std::vector<Ref*> pending_;
    bool draining_ = false;
};

// Hands a new object's first reference to the pool and returns it typed.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// Releases the held reference on destruction; for owners outside the scene graph.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    explicit RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~RefPtr() {
        if (p_) p_->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset(T* p = nullptr) { RefPtr(p).swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

}  // namespace engine
