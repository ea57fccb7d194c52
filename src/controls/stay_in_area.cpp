/*
 * Clamps x and y after the frame's updates, leaves z alone, and writes the position only when
 * clamping changed it.
 */
#include "controls/stay_in_area.h"

#include "match/puck_steps.h"
#include "platform/data/component_table.h"

GS_COMPONENT(StayInArea);

void StayInArea::lateUpdate() {
    const glm::vec3 at = transform().position();
    const glm::vec3 kept{puck_steps::clampTo(at.x, min.x, max.x), puck_steps::clampTo(at.y, min.y, max.y), at.z};
    if (kept != at) transform().setPosition(kept);
}
