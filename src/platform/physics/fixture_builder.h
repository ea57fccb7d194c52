#pragma once
#include <vector>

#include <glm/vec2.hpp>

class b2Body;
class b2Fixture;

namespace gs {

class PhysicsShape;

// Where a shape's outline lies on its body: scaled, turned, then offset.
struct ShapePlacement {
    glm::vec2 offset{0.0f};
    float angle = 0.0f;
    glm::vec2 scale{1.0f};
    glm::vec2 apply(glm::vec2 local) const;
};

// Adds the shape's fixtures to the body; an outline Box2D cannot take (a
// polygon without area, a circle of no radius) is skipped with a warning.
std::vector<b2Fixture*> buildFixtures(PhysicsShape& shape, const ShapePlacement& placement, b2Body& body);

}  // namespace gs
