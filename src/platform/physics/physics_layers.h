#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/contexts.h"

namespace gs {

class Log;

// Layer names and which layers collide, from settings.json:
//   "layers": {"Default": 0, "UI": 5, ...}
//   "collisionMatrix": {"about": "...", "ignore": [["UI", "PulledPuck"], ...]}
// lists by name or number the pairs that never touch; every other pair
// collides. Each problem names the key at fault.
class PhysicsLayers {
public:
    static constexpr int kCount = 32;

    PhysicsLayers();
    // Reads the settings and logs each problem.
    void load(const Json& settings, Log& log);
    // Reads the settings; what is wrong with them, each "settings.json: key: problem".
    std::vector<std::string> read(const Json& settings);

    int nameToLayer(std::string_view name) const;
    std::string layerToName(int layer) const;
    bool collide(int a, int b) const { return (masks_[clampLayer(a)] >> clampLayer(b)) & 1u; }
    void setCollision(int a, int b, bool collide);

    static int clampLayer(int layer) { return layer < 0 ? 0 : (layer >= kCount ? kCount - 1 : layer); }

private:
    int layerFrom(const Json& value, const std::string& where, std::vector<std::string>& problems) const;

    std::array<std::string, kCount> names_;
    std::array<uint32_t, kCount> masks_;
};

}  // namespace gs
