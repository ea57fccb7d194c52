#pragma once
#include "platform/core/object.h"

namespace gs {

// A safe reference to a game object or a component. It reads as empty once
// its target has been destroyed (or marked for destruction).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life_(target ? static_cast<const Object*>(target)->life() : nullptr) {}

    T* get() const {
        if (!life_ || !life_->target || life_->target->destroyed()) return nullptr;
        return static_cast<T*>(life_->target);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace gs
