#pragma once
#include <glm/vec2.hpp>

namespace gs {

class PhysicsShape;
class World;

// The shape under a screen point (window pixels, y down) that is topmost as
// the main camera sees it, triggers included, in either physics world. The
// camera sits at negative z looking along +z, so topmost is the smallest z of
// the shape's object; on a tie the shape that came into the world last wins.
// Shapes on the "Ignore Raycast" layer and behind the camera are skipped.
// Null for none. Input, the UI's pointer router and tests all pick with it.
PhysicsShape* pickShape(const World& world, glm::vec2 screenPixels);

}  // namespace gs
