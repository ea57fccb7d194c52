#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/asset_handle.h"
#include "platform/data/codec.h"

namespace gs {

class GameObject;

enum class AnimatedProperty { position, scale, rotation, color, active, fillAmount };

// One animated value of one object of the animated tree. Keys hold the time
// then the value's components; values between keys are interpolated linearly
// ("active" holds the last key's value: above 0.5 is on).
struct AnimationTrack {
    std::string path;  // "" = the animated object, "Child/Sub" = a descendant
    AnimatedProperty property = AnimatedProperty::position;
    std::vector<float> times;
    std::vector<glm::vec4> values;

    glm::vec4 sample(float time) const;
};

// An animation file under assets/anims/:
//   {"version":1,"length":1.0,"loop":true,"tracks":[{"path":"","property":"scale","keys":[[0,1,1,1],[0.5,1.2,1.2,1]]}]}
// "position" moves a UI object's anchoredPosition (else its local position),
// "rotation" is euler degrees, "color" tints a UI graphic or a sprite renderer.
struct AnimationClipAsset {
    std::string path;
    float length = 1.0f;
    bool loop = true;
    std::vector<AnimationTrack> tracks;
};

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::shared_ptr<const AnimationClipAsset> asset) : asset_(std::move(asset)) {}
    // Loads (once) a clip file relative to the assets folder. On failure it
    // returns an empty clip and puts the reason in `error`, or logs it.
    static AnimationClip load(Assets& assets, const std::string& path, std::string* error = nullptr);
    // Parses a clip document; `file` names it in errors (thrown as DataError).
    static AnimationClip parse(const Json& document, const std::string& file);

    explicit operator bool() const { return asset_ != nullptr; }
    const std::string& path() const;
    float length() const { return asset_ ? asset_->length : 0.0f; }
    bool loop() const { return asset_ && asset_->loop; }
    const AnimationClipAsset* asset() const { return asset_.get(); }

    // Sets every animated value of the tree under `root` to its value at
    // `time` (seconds; wrapped when the clip loops, else held at the end).
    void apply(GameObject& root, float time) const;
    float wrap(float time) const;

private:
    std::shared_ptr<const AnimationClipAsset> asset_;
};

template <>
struct Codec<AnimationClip> : AssetCodec<AnimationClip, "expected an animation file or null"> {};

}  // namespace gs
