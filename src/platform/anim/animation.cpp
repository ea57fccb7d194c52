#include "platform/anim/animation.h"

#include "platform/core/world.h"
#include "platform/data/component_table.h"

namespace gs {

GS_COMPONENT(Animation);

void Animation::onEnable() { play(); }

void Animation::play() {
    time = 0.0f;
    clip.apply(gameObject(), time);
}

void Animation::update() {
    if (!clip) return;
    time += clock().deltaTime;
    // A looping clip's time stays small, so float steps stay exact enough.
    if (clip.loop() && time >= clip.length()) time = clip.wrap(time);
    clip.apply(gameObject(), time);
}

}  // namespace gs
