/*
 * Draws a row of dots from the held puck along the direction of its shot. start creates the dots
 * once, switched off; lateUpdate then only moves, shows or hides them, after the frame's updates
 * have moved the puck. reach sets the length: up to the wall, or a little past it when the aim
 * goes through the gap.
 */
#include "match/aim_line.h"

#include <cmath>

#include "match/drag_object.h"
#include "match/gap_rescue.h"
#include "match/sling_shot_band.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"

GS_COMPONENT(AimLine);

namespace {
constexpr float kDotDepth = -0.8f;  // over the table, like the band's own dots
}  // namespace

void AimLine::start() {
    for (int i = 0; i < count; ++i)
        if (gs::GameObject* d = gs::instantiate(world(), dot, &gameObject())) {
            d->setActive(false);
            dots.emplace_back(d);
        }
}

float AimLine::reach(glm::vec2 from, glm::vec2 direction) const {
    const float longest = spacing * static_cast<float>(count);
    const GapRescue* table = world().findObjectOfType<GapRescue>();
    glm::vec2 middle;
    float halfWidth = 0.0f;
    // A nearly level aim is left out because dividing by its tiny y would give a huge toWall.
    if (!table || !table->gap(middle, halfWidth) || std::abs(direction.y) < 1e-4f) return longest;
    const float toWall = (middle.y - from.y) / direction.y;
    if (toWall <= 0.0f) return longest;  // aimed away from the wall
    const float crossingX = from.x + direction.x * toWall;
    // From (0, -4) along (0.6, 0.8) to a wall at y 0, toWall is 5 and crossingX is 3. Unless 3
    // lies within the narrowed gap, the row ends at the wall.
    return std::abs(crossingX - middle.x) < halfWidth - clearance ? std::min(longest, toWall + beyond) : toWall;
}

void AimLine::lateUpdate() {
    const SlingShotBand* band = getComponent<SlingShotBand>();
    const gs::GameObject* held = band ? band->ObjectHolder.get() : nullptr;
    if (!held || !held->compareTag("token")) {
        hide();
        return;
    }
    // An arcade puck's shot starts where it is let go from, not where the band pushed it this frame.
    const DragObject* pulled = held->getComponent<DragObject>();
    const glm::vec2 from(pulled ? pulled->launchPoint() : held->transform().position());
    const glm::vec2 direction = glm::vec2(held->transform().up()) * forward;
    const float length = reach(from, direction);
    for (size_t i = 0; i < dots.size(); ++i) {
        gs::GameObject* d = dots[i].get();
        if (!d) continue;
        const float along = spacing * static_cast<float>(i + 1);
        // With spacing 0.5 and a length of 1.2, the dots at 0.5 and 1.0 show and the one at 1.5 is
        // hidden.
        d->setActive(along <= length);
        d->transform().setPosition(glm::vec3(from + direction * along, kDotDepth));
    }
}

void AimLine::hide() {
    for (const auto& d : dots)
        if (gs::GameObject* o = d.get()) o->setActive(false);
}
