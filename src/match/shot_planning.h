#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

class DragObject;
namespace gs {
class GameObject;
class World;
}

// What a built-in player works out before a shot from the near band: which
// pucks it may take, and the lane from which a straight shot reaches the gap.
namespace shot_planning {

// Pucks lying at rest in the near half that the human may drag now.
std::vector<DragObject*> shootablePucks(const gs::World& world);

// The lanes of one shot of `puck` at `gap`, from the near side or (fromFar)
// from the far side: the round obstacles and the other pucks on that side of
// the gap are read once, for every lane tried.
class ShotLanes {
public:
    ShotLanes(const gs::GameObject& puck, glm::vec2 gap, bool fromFar = false);
    // The x between minX and maxX nearest the puck from which a straight shot
    // from height `pullY` to the gap passes clear; the puck's own x when there is none.
    float clearLane(float minX, float maxX, float pullY) const;
    // The x from which a straight shot from height `pullY` through the gap goes
    // on to `target`, when that x is between minX and maxX and the way is clear.
    std::optional<float> laneThrough(float minX, float maxX, float pullY, glm::vec2 target) const;

private:
    struct Obstacle {
        glm::vec2 at;
        float radius;
    };
    bool clear(float x, float pullY) const;

    glm::vec2 gap_;
    float puckX_;
    float puckRadius_;
    std::vector<Obstacle> obstacles_;
};

// ShotLanes(puck, gap, fromFar).clearLane(minX, maxX, pullY).
float clearLane(const gs::GameObject& puck, float minX, float maxX, float pullY, glm::vec2 gap, bool fromFar = false);

// The coins still lying on the table.
std::vector<gs::GameObject*> coinsOnTable(const gs::World& world);

}  // namespace shot_planning
