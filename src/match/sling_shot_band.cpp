/*
 * Draws the band as two lines and the aim dots as a row under the aimer. start() pins point 0 of
 * each line to its anchor once and shows the dots; from then on update() moves only point 1, to
 * the held object, so an anchor that moves later is not followed.
 */
#include "match/sling_shot_band.h"

namespace {
// In the aimer's local units: ten points under an upright aimer sit 0.5 apart, the last one at 5.
constexpr float kRowLength = 5.0f;
constexpr float kDotDepth = -0.8f;
}  // namespace

void SlingShotBand::start() {
    if (lines.size() < 2 || !lines[0] || !lines[1]) {
        need.reportMissing("two lines");
    } else {
        if (gs::GameObject* left = need(leftAnchor, "leftAnchor")) lines[0]->setPosition(0, left->transform().position());
        if (gs::GameObject* right = need(rightAnchor, "rightAnchor")) lines[1]->setPosition(0, right->transform().position());
    }
    setPath(true);
}

void SlingShotBand::update() {
    gs::GameObject* held = ObjectHolder.get();
    if (!held) return;
    glm::vec3 middle = held->transform().position();
    // A held object without this tag is followed at its own position, with no offset.
    if (held->compareTag("token")) middle += offset;
    for (const auto& line : lines)
        if (gs::LineRenderer* segment = line.get()) segment->setPosition(1, middle);
}

// The step uses only the y of the aimer's up direction, so a tilted aimer
// shortens the row (turned by 90 degrees, every dot sits on the aimer).
void SlingShotBand::setPath(bool show) {
    gs::GameObject* parent = need(aimer, "aimer");
    if (!parent) return;
    const float step = parent->transform().up().y * kRowLength / static_cast<float>(points.size());
    float along = 0.0f;
    for (const auto& point : points) {
        // Advanced before the empty check, so a missing dot leaves a gap and the others keep their
        // places.
        along += step;
        gs::GameObject* dot = point.get();
        if (!dot) continue;
        dot->setActive(show);
        dot->setParent(parent);
        dot->transform().setLocalPosition({0.0f, along, kDotDepth});
    }
}

void SlingShotBand::holdRest() {
    // The dots stay children of the previous aimer until the next setPath, which moves them under
    // the new one.
    ObjectHolder = innitialObjectHolder;
    aimer = initialAimer;
}

void SlingShotBand::straightenAimer() {
    // The first argument is w, so this is the identity rotation.
    if (gs::GameObject* parent = need(aimer, "aimer")) parent->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
