/*
 * Turns each collider's settings into a ShapeOutline, whose first list holds circles and whose
 * second holds polygons, and registers the collider types as components. Centres, sizes and
 * offsets are used unscaled here.
 */
#include "platform/data/component_table.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"

namespace gs {

namespace {
// Lists the corners counter-clockwise from the lower left. Centre (1, 0) and size (2, 4) give (0,
// -2), (2, -2), (2, 2), (0, 2).
std::vector<glm::vec2> box(glm::vec2 center, glm::vec2 size) {
    const glm::vec2 h = size * 0.5f;
    return {center + glm::vec2(-h.x, -h.y), center + glm::vec2(h.x, -h.y), center + glm::vec2(h.x, h.y),
            center + glm::vec2(-h.x, h.y)};
}
}  // namespace

ShapeOutline SphereCollider::outline() const { return {{{glm::vec2(center), radius}}, {}}; }
ShapeOutline BoxCollider::outline() const { return {{}, {box(glm::vec2(center), glm::vec2(size))}}; }
ShapeOutline CircleCollider2D::outline() const { return {{{offset, radius}}, {}}; }
ShapeOutline BoxCollider2D::outline() const { return {{}, {box(offset, size)}}; }

// Returns all points as one polygon, however many there are; only the offset is applied here.
ShapeOutline PolygonCollider2D::outline() const {
    std::vector<glm::vec2> placed;
    for (glm::vec2 p : points) placed.push_back(p + offset);
    return {{}, {placed}};
}

}  // namespace gs

using gs::BoxCollider;
using gs::BoxCollider2D;
using gs::CircleCollider2D;
using gs::PolygonCollider2D;
using gs::SphereCollider;
GS_COMPONENT(SphereCollider);
GS_COMPONENT(BoxCollider);
GS_COMPONENT(CircleCollider2D);
GS_COMPONENT(BoxCollider2D);
GS_COMPONENT(PolygonCollider2D);
