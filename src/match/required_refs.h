#pragma once
#include <set>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/world_instance.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// Scene references a component cannot work without. A missing one is logged
// as an error the first time a step needs it, and the caller skips that step.
class RequiredRefs {
public:
    explicit RequiredRefs(const gs::Behaviour& owner) : owner_(owner) {}
    RequiredRefs(const RequiredRefs&) = delete;
    RequiredRefs& operator=(const RequiredRefs&) = delete;

    template <class T>
    T* operator()(const gs::Ref<T>& ref, const char* field) {
        T* target = ref.get();
        if (!target) reportMissing(field);
        return target;
    }
    template <class T>
    T* operator()(const gs::WorldInstance<T>& instance, const char* name) {
        T* target = instance(owner_.world());
        if (!target) reportMissing(name);
        return target;
    }
    // For needs that are not a single reference ("two lines", "a main camera").
    void reportMissing(const std::string& what);

    // The usual writes into required scene objects.
    void setText(const gs::Ref<gs::Text>& label, const char* field, const std::string& text);
    void setSprite(const gs::Ref<gs::Image>& image, const char* field, const gs::Sprite& sprite);
    void setShown(const gs::Ref<gs::GameObject>& object, const char* field, bool shown);

private:
    const gs::Behaviour& owner_;
    std::set<std::string> reported_;
};
