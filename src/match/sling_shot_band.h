#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "match/required_refs.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/line_renderer.h"

// An elastic band: two line segments from fixed anchors to a middle point
// that follows the held object, and a row of aim dots under the aimer.
// Drivers set `ObjectHolder` and `aimer` and call setPath to show or hide the dots.
class SlingShotBand : public gs::Behaviour {
public:
    gs::Ref<gs::GameObject> leftAnchor, rightAnchor;
    std::vector<gs::Ref<gs::LineRenderer>> lines;  // [0] from the left anchor, [1] from the right
    gs::Ref<gs::GameObject> innitialObjectHolder;
    gs::Ref<gs::GameObject> ObjectHolder;  // may be empty: the lines keep their last shape
    glm::vec3 offset{0.0f};                // from a held puck's centre to where the band touches it
    gs::Ref<gs::GameObject> initialAimer;
    gs::Ref<gs::GameObject> aimer;
    std::vector<gs::Ref<gs::GameObject>> points;  // nearest first

    void start() override;
    void update() override;
    void setPath(bool show);

    // Driver helpers.
    void hold(gs::GameObject& puck) { ObjectHolder = &puck; }
    void holdRest();         // the middle back to the rest point, the aimer back to the rest aimer
    void straightenAimer();  // the aimer's world orientation to zero

    template <class T> static void describe(T& t) {
        t.field("leftAnchor", &SlingShotBand::leftAnchor);
        t.field("rightAnchor", &SlingShotBand::rightAnchor);
        t.field("lines", &SlingShotBand::lines);
        t.field("innitialObjectHolder", &SlingShotBand::innitialObjectHolder);
        t.field("ObjectHolder", &SlingShotBand::ObjectHolder);
        t.field("offset", &SlingShotBand::offset);
        t.field("initialAimer", &SlingShotBand::initialAimer);
        t.field("aimer", &SlingShotBand::aimer);
        t.field("points", &SlingShotBand::points);
        t.operation("setPath", &SlingShotBand::setPath);
    }

private:
    RequiredRefs need{*this};
};
