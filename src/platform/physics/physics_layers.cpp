/*
 * Holds the layer names and, for each layer, a bit mask of the layers it collides with. The
 * constructor lets everything collide; read then applies the settings on top, going on past bad
 * entries and returning what was wrong, which load logs. Names are read before the collision pairs
 * because the pairs may refer to them.
 */
#include "platform/physics/physics_layers.h"

#include <fmt/format.h>

#include "platform/core/log.h"

namespace gs {

PhysicsLayers::PhysicsLayers() {
    masks_.fill(~0u);
    // The engine's own layers; settings.json names the others.
    names_[0] = "Default";
    names_[2] = "Ignore Raycast";
    names_[5] = "UI";
}

void PhysicsLayers::load(const Json& settings, Log& log) {
    for (const std::string& problem : read(settings)) log.error("PHYSICS: {}", problem);
}

std::vector<std::string> PhysicsLayers::read(const Json& settings) {
    std::vector<std::string> problems;
    if (const auto layers = settings.find("layers"); layers != settings.end()) {
        if (!layers->is_object()) {
            problems.push_back("settings.json: layers: expected an object of name: number");
        } else {
            for (auto it = layers->begin(); it != layers->end(); ++it) {
                if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() >= kCount) {
                    problems.push_back(fmt::format("settings.json: layers.{}: expected a layer number 0..31", it.key()));
                    continue;
                }
                // A number listed twice keeps the name visited last; a built-in name stays unless
                // its number is listed.
                names_[static_cast<size_t>(it->get<int>())] = it.key();
            }
        }
    }
    const auto matrix = settings.find("collisionMatrix");
    if (matrix == settings.end()) return problems;
    // A matrix that is no object and one without "ignore" both give null here and share one
    // problem below.
    const Json* pairs = matrix->is_object() && matrix->contains("ignore") ? &(*matrix)["ignore"] : nullptr;
    if (!pairs || !pairs->is_array()) {
        problems.push_back("settings.json: collisionMatrix: expected {\"ignore\": [[layerA, layerB], ...]}");
        return problems;
    }
    for (size_t i = 0; i < pairs->size(); ++i) {
        const Json& pair = (*pairs)[i];
        const std::string where = "collisionMatrix.ignore[" + std::to_string(i) + "]";
        if (!pair.is_array() || pair.size() != 2) {
            problems.push_back(fmt::format("settings.json: {}: expected a pair of layers", where));
            continue;
        }
        // Both layers are resolved before the test, so a pair with two bad entries reports both.
        const int a = layerFrom(pair[0], where, problems);
        const int b = layerFrom(pair[1], where, problems);
        if (a >= 0 && b >= 0) setCollision(a, b, false);
    }
    return problems;
}

// Gives the layer number, or -1 after adding a problem. For a pair of "UI" and 40 the results are
// 5 and -1, and the pair is not applied.
int PhysicsLayers::layerFrom(const Json& value, const std::string& where, std::vector<std::string>& problems) const {
    if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < kCount) return value.get<int>();
    if (value.is_string()) {
        if (const int layer = nameToLayer(value.get<std::string>()); layer >= 0) return layer;
        problems.push_back(fmt::format("settings.json: {}: unknown layer '{}'", where, value.get<std::string>()));
        return -1;
    }
    problems.push_back(fmt::format("settings.json: {}: expected a layer name or a number 0..31", where));
    return -1;
}

int PhysicsLayers::nameToLayer(std::string_view name) const {
    // Unnamed layers are passed over, and if two layers share a name the lower number wins.
    for (int i = 0; i < kCount; ++i)
        if (!names_[static_cast<size_t>(i)].empty() && names_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string PhysicsLayers::layerToName(int layer) const {
    return layer >= 0 && layer < kCount ? names_[static_cast<size_t>(layer)] : std::string();
}

// Both masks are written so that collide gives the same answer in either order: turning off 2 and
// 5 clears bit 5 of masks_[2] and bit 2 of masks_[5]. A layer out of range is clamped, not
// ignored, so 40 acts as 31.
void PhysicsLayers::setCollision(int a, int b, bool collide) {
    a = clampLayer(a);
    b = clampLayer(b);
    if (collide) {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    } else {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    }
}

}  // namespace gs
