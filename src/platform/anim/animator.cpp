/*
 * Keeps one running state and time per layer and writes their clips onto the object's tree. play()
 * finds a state by name and sets the layer to its start; update() then moves each layer's time on
 * and applies its clip. The public state and stateTime only mirror layer 0, so changing them does
 * not change what plays.
 */
#include "platform/anim/animator.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"

namespace gs {

GS_COMPONENT(Animator);

namespace {
// Layers run from 0 to 7, which bounds how far play() can grow layers_.
constexpr int kMostLayers = 8;
}

void Animator::play(const std::string& name, int layer) {
    if (layer < 0) layer = 0;
    if (layer >= kMostLayers) {
        log().warning("ANIM: {}: layer {} is beyond the {} layers an animator has", gameObject().path(), layer, kMostLayers);
        return;
    }
    int index = -1;
    // The search does not stop at a match, so the last of several states with the same name is
    // played.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) index = static_cast<int>(i);
    if (index < 0) {
        log().warning("ANIM: {}: the animator has no state '{}'", gameObject().path(), name);
        return;
    }
    // Layers added on the way stay idle: playing on layer 2 first creates layers 0 and 1 with
    // state -1, which update() skips.
    if (layers_.size() <= static_cast<size_t>(layer)) layers_.resize(static_cast<size_t>(layer) + 1);
    layers_[static_cast<size_t>(layer)] = {index, 0.0f};
    if (layer == 0) {
        state = name;
        stateTime = 0.0f;
    }
    // Shows the first frame at once instead of leaving the old pose until the next update.
    states[static_cast<size_t>(index)].clip.apply(gameObject(), 0.0f);
}

void Animator::onEnable() {
    layers_.clear();
    state.clear();
    stateTime = 0.0f;
    if (!defaultState.empty()) play(defaultState, 0);
}

void Animator::update() {
    const float dt = clock().deltaTime;
    // Layers are applied in rising order, so where two animate the same value the higher one wins.
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        Playing& p = layers_[layer];
        // The states list is public and may have shrunk since play() stored this index.
        if (p.state < 0 || p.state >= static_cast<int>(states.size())) continue;
        const AnimationClip& clip = states[static_cast<size_t>(p.state)].clip;
        p.time += dt;
        if (clip.loop() && p.time >= clip.length()) p.time = clip.wrap(p.time);
        clip.apply(gameObject(), p.time);
        if (layer == 0) stateTime = p.time;
    }
}

void Codec<AnimatorState>::load(const Json& j, AnimatorState& value, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("name")) ctx.fail("an animator state is {\"name\":..., \"clip\":...}");
    Codec<std::string>::load(j["name"], value.name, ctx);
    // A missing clip is read as null.
    Codec<AnimationClip>::load(j.value("clip", Json()), value.clip, ctx);
}

OrderedJson Codec<AnimatorState>::dump(const AnimatorState& value, DumpContext& ctx) {
    return {{"name", value.name}, {"clip", Codec<AnimationClip>::dump(value.clip, ctx)}};
}

}  // namespace gs
