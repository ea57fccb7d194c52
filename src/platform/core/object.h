#pragma once
#include <memory>
#include <string>

namespace gs {

// Shared by every reference to an object: when the object dies the target is
// cleared, so references held elsewhere go stale safely instead of dangling.
struct ObjectLife {
    class Object* target = nullptr;
};

// Base of game objects and components: something a reference can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        if (life_) life_->target = nullptr;
    }

    // Made when the first reference is taken: most objects and components
    // are never referred to, and a scene load makes thousands of them.
    const std::shared_ptr<ObjectLife>& life() const {
        if (!life_) life_ = std::make_shared<ObjectLife>(ObjectLife{const_cast<Object*>(this)});
        return life_;
    }
    bool destroyed() const { return destroyed_; }

protected:
    friend class World;
    bool destroyed_ = false;  // marked for destruction at the end of the frame

private:
    mutable std::shared_ptr<ObjectLife> life_;
};

}  // namespace gs
