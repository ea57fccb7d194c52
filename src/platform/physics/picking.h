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

// The shape under one press, for each that looks during it (the UI, then
// input): picked at the first look and kept, unless something ran since that
// may have moved, added or removed shapes and said so with forget().
class ShapeUnderPress {
public:
    ShapeUnderPress(const World& world, glm::vec2 screenPixels) : world_(world), at_(screenPixels) {}
    PhysicsShape* shape() {
        if (!known_) shape_ = pickShape(world_, at_);
        known_ = true;
        return shape_;
    }
    void forget() { known_ = false; }

private:
    const World& world_;
    glm::vec2 at_;
    bool known_ = false;
    PhysicsShape* shape_ = nullptr;
};

}  // namespace gs
