/*
 * Reads animation clips from JSON and works out a track's value at a given time. load() wraps
 * parse() so that its exceptions become an error text and an empty clip, while parse() checks the
 * document and hands each track to parseTrack(). The checks there give sample() what it relies on:
 * times and values of equal length, with times in rising or equal order.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/data/assets.h"
#include "platform/data/checked_read.h"
#include "platform/data/scene_loader.h"

namespace gs {

namespace {
// path() returns a reference, so an empty clip needs a string that outlives the call.
const std::string kNoPath;

struct PropertyInfo {
    const char* name;
    AnimatedProperty property;
    // The most values a key may give after its time.
    size_t components;
};
constexpr PropertyInfo kProperties[] = {
    {"position", AnimatedProperty::position, 3}, {"scale", AnimatedProperty::scale, 3},
    {"rotation", AnimatedProperty::rotation, 3}, {"color", AnimatedProperty::color, 4},
    {"active", AnimatedProperty::active, 1},     {"fillAmount", AnimatedProperty::fillAmount, 1},
};

AnimationTrack parseTrack(const Json& j, const std::string& where) {
    // This always throws; the return type only lets callers write it as a return statement.
    auto fail = [&](const std::string& why) -> AnimationTrack { throw DataError(where, "", "tracks", why); };
    if (!j.is_object()) return fail("a track must be an object");
    AnimationTrack track;
    LoadContext place = placeIn(where);
    place.field = "tracks";
    readField(j, "path", track.path, place);
    std::string property;
    readField(j, "property", property, place);
    const PropertyInfo* info = nullptr;
    for (const PropertyInfo& p : kProperties)
        if (property == p.name) info = &p;
    if (!info) return fail("unknown property '" + property + "'");
    track.property = info->property;
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) return fail("track '" + property + "' needs keys");
    float last = -1.0f;
    for (const Json& key : j["keys"]) {
        // A key needs its time and at least one value: a color key has 2 to 5 entries, an active
        // key exactly 2.
        if (!key.is_array() || key.size() < 2 || key.size() > 1 + info->components)
            return fail("a '" + property + "' key is [time, up to " + std::to_string(info->components) + " values]");
        // Tested as a double before the conversion, so a number such as 1e39 is refused instead of
        // overflowing a float.
        for (const Json& n : key)
            if (!n.is_number() || !(std::abs(n.get<double>()) <= std::numeric_limits<float>::max()))
                return fail("keys hold numbers within the range of floats");
        const float t = key[0].get<float>();
        // Equal times are allowed and make a jump: with keys at 0, 0.5, 0.5 and 1, sample(0.5)
        // gives the second of the pair.
        if (t < last) return fail("key times must not go back");
        last = t;
        // Values left out keep the usual defaults (scale 1, alpha 1).
        glm::vec4 v = track.property == AnimatedProperty::scale || track.property == AnimatedProperty::color ? glm::vec4(1.0f) : glm::vec4(0.0f);
        // A scale key [0.5, 2] becomes (2, 1, 1, 1): only x is replaced.
        for (size_t i = 1; i < key.size(); ++i) v[static_cast<int>(i - 1)] = key[i].get<float>();
        track.times.push_back(t);
        track.values.push_back(v);
    }
    return track;
}
}  // namespace

glm::vec4 AnimationTrack::sample(float time) const {
    if (times.empty()) return glm::vec4(0.0f);
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();
    // The first key later than time. The two returns above ensure that it exists and has a key
    // before it, so next - 1 is a valid index.
    const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    if (property == AnimatedProperty::active) return values[next - 1];
    const float span = times[next] - times[next - 1];
    const float f = span > 0.0f ? (time - times[next - 1]) / span : 1.0f;
    // Keys of 1 at 0 and 1.2 at 0.5 give f = 0.5 and the value 1.1 at 0.25. Components are blended
    // separately, so a rotation from 350 to 10 degrees passes through 180.
    return values[next - 1] + (values[next] - values[next - 1]) * f;
}

AnimationClip AnimationClip::parse(const Json& doc, const std::string& file) {
    if (!doc.is_object()) throw DataError(file, "", "", "an animation clip is a JSON object");
    auto asset = std::make_shared<AnimationClipAsset>();
    asset->path = file;
    LoadContext place = placeIn(file);
    readField(doc, "length", asset->length, place);
    readField(doc, "loop", asset->loop, place);
    // wrap() divides by the length to loop, so zero cannot be let through.
    if (asset->length <= 0.0f) throw DataError(file, "", "length", "the length must be above 0");
    // A clip without tracks is valid and animates nothing.
    const Json tracks = doc.value("tracks", Json::array());
    if (!tracks.is_array()) throw DataError(file, "", "tracks", "expected a list of tracks");
    for (const Json& t : tracks) asset->tracks.push_back(parseTrack(t, file));
    return AnimationClip(asset);
}

AnimationClip AnimationClip::load(Assets& assets, const std::string& path, std::string* error) {
    auto read = [&assets](const std::string& file, std::string& problem) -> std::shared_ptr<const AnimationClipAsset> {
        try {
            return parse(readDataFile(assets.path(file), file), file).asset_;
        } catch (const std::exception& e) {
            // A file that cannot be read and one that fails a check end the same way: a null asset
            // with the reason in problem.
            problem = e.what();
            return nullptr;
        }
    };
    return AnimationClip(loadAsset<const AnimationClipAsset>(assets, path, error, "ANIM", read));
}

const std::string& AnimationClip::path() const { return asset_ ? asset_->path : kNoPath; }

}  // namespace gs
