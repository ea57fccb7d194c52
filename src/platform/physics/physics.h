#pragma once
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace gs {

class PhysicsShape;

// Queries and layer settings of both physics worlds.
//
// Layers: every object has a layer 0..31; assets/settings.json names them
// ("layers") and lists the pairs that do not collide ("collisionMatrix").
// The matrix filters solid contacts and trigger overlaps alike.
class Physics {
public:
    // The shape under a world point that is topmost as the main camera sees
    // it, triggers included, in either world. The camera sits at negative z
    // looking along +z, so topmost is the smallest z of the shape's object;
    // on a tie the shape that came into the world last wins. Shapes on the
    // "Ignore Raycast" layer and behind the camera are skipped. Null for none.
    static PhysicsShape* pickTopmost(glm::vec2 worldPoint);

    static int nameToLayer(std::string_view name);  // -1 when no layer has that name
    static std::string layerToName(int layer);       // "" for an unnamed layer
    static bool layersCollide(int a, int b);
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
};

// Layers the engine itself relies on.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kUiLayer = 5;

}  // namespace gs
