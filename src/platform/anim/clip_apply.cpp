/*
 * Writes a clip's values at one moment onto a tree of objects. apply() wraps the time once,
 * samples each track and passes the value to applyValue(), which picks the component or transform
 * to change. A target without the needed component is left alone.
 */
#include <cmath>

#include "platform/anim/animation_clip.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace gs {

namespace {
void setColor(GameObject& target, glm::vec4 color) {
    if (Graphic* g = target.getComponent<Graphic>())
        g->color = color;
    else if (SpriteRenderer* s = target.getComponent<SpriteRenderer>())
        s->color = color;
}

void applyValue(GameObject& target, AnimatedProperty property, glm::vec4 v) {
    Transform& t = target.transform();
    switch (property) {
        case AnimatedProperty::position:
            // A UI object takes only x and y; z is dropped.
            if (RectTransform* r = target.getComponent<RectTransform>())
                r->anchoredPosition = glm::vec2(v);
            else
                t.setLocalPosition(glm::vec3(v));
            break;
        case AnimatedProperty::scale: t.setLocalScale(glm::vec3(v)); break;
        case AnimatedProperty::rotation: t.setLocalEulerAngles(glm::vec3(v)); break;
        case AnimatedProperty::color: setColor(target, v); break;
        // Exactly 0.5 counts as off.
        case AnimatedProperty::active: target.setActive(v.x > 0.5f); break;
        case AnimatedProperty::fillAmount:
            if (Image* image = target.getComponent<Image>()) image->fillAmount = v.x;
            break;
    }
}
}  // namespace

float AnimationClip::wrap(float time) const {
    if (!asset_) return 0.0f;
    if (!asset_->loop) return std::min(time, asset_->length);
    // With a length of 1, 2.25 becomes 0.25 and -0.25 becomes 0.75. A time equal to the length
    // becomes 0, so a looping clip shows its start there.
    const float t = std::fmod(time, asset_->length);
    return t < 0.0f ? t + asset_->length : t;
}

void AnimationClip::apply(GameObject& root, float time) const {
    if (!asset_) return;
    const float t = wrap(time);
    for (const AnimationTrack& track : asset_->tracks) {
        // The path is looked up on each call, and a track whose object is absent is passed over
        // while the rest still apply. Tracks run in file order, so a later one overrides an
        // earlier one on the same value.
        GameObject* target = track.path.empty() ? &root : root.find(track.path);
        if (target && !target->destroyed()) applyValue(*target, track.property, track.sample(t));
    }
}

}  // namespace gs
