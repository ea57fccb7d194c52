#pragma once
#include <string>
#include <string_view>

namespace gs {

class World;

// Layer settings of both physics worlds of a world.
//
// Layers: every object has a layer 0..31; assets/settings.json names them
// ("layers") and lists the pairs that do not collide ("collisionMatrix").
// The matrix filters solid contacts and trigger overlaps alike. A world
// without physics knows the layer names of no settings and lets everything collide.
class Physics {
public:
    static int nameToLayer(const World& world, std::string_view name);  // -1 when no layer has that name
    static std::string layerToName(const World& world, int layer);       // "" for an unnamed layer
    static bool layersCollide(const World& world, int a, int b);
    static void ignoreLayerCollision(World& world, int a, int b, bool ignore = true);
};

// Layers the engine itself relies on.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kUiLayer = 5;

}  // namespace gs
