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

// The x nearest the puck from which a straight shot from height `pullY` to
// `gap` passes clear of the round obstacles and the other pucks in the near
// half; the puck's own x when there is none.
float clearLane(const DragObject& puck, float pullY, glm::vec2 gap);
// The same for any puck that may be pulled between minX and maxX, shot from
// the near side or (fromFar) from the far side of the gap.
float clearLane(const gs::GameObject& puck, float minX, float maxX, float pullY, glm::vec2 gap, bool fromFar = false);

// The x from which a straight shot from height `pullY` through `gap` goes on
// to `target`, when that x is within the puck's reach and the way is clear.
std::optional<float> laneThrough(const DragObject& puck, float pullY, glm::vec2 gap, glm::vec2 target);

// The coins still lying on the table.
std::vector<gs::GameObject*> coinsOnTable(const gs::World& world);

}  // namespace shot_planning
