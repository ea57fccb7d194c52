#pragma once
#include <ostream>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "match/match_record.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class DragObject;

// A simple built-in player for the near side (--autoplay). It plays only
// through the ordinary input path: it presses a puck lying in the near half,
// drags it onto the band, pulls, aims at the gap with a little randomness by
// moving sideways, and lets go. It keeps a record of every match it plays.
class Autoplayer : public gs::Behaviour {
public:
    enum class Phase { Waiting, Lining, Dragging, Aiming, Releasing };

    float thinkTime = 1.6f;        // seconds between shots
    float aimSpread = 0.5f;        // world units of randomness around the gap
    glm::vec3 gapCentre{0.0f, -0.85f, 0.0f};
    float pullDepth = 0.6f;        // how far below the band contact the puck is pulled
    int pointerId = 0;

    // Run-time state.
    Phase phase = Phase::Waiting;
    gs::Ref<DragObject> puck;
    float waited = 0.0f;
    int phaseFrames = 0;
    float laneX = 0.0f;            // where the puck is pulled from: a line to the gap clear of bumpers
    glm::vec2 aimPoint{0.0f};      // what the shot goes for: the gap, or a coin beyond it
    float turnLeft = 0.0f;         // pixels of sideways movement still to make
    glm::vec2 pointer{0.0f};       // window pixels

    void update() override;
    const std::vector<MatchRecord>& matches() const { return matches_; }

    template <class T> static void describe(T& t) {
        t.field("thinkTime", &Autoplayer::thinkTime);
        t.field("aimSpread", &Autoplayer::aimSpread);
        t.field("gapCentre", &Autoplayer::gapCentre);
        t.field("pullDepth", &Autoplayer::pullDepth);
        t.field("pointerId", &Autoplayer::pointerId);
        t.field("phase", &Autoplayer::phase);
        t.field("puck", &Autoplayer::puck);
        t.field("waited", &Autoplayer::waited);
        t.field("phaseFrames", &Autoplayer::phaseFrames);
        t.field("laneX", &Autoplayer::laneX);
        t.field("aimPoint", &Autoplayer::aimPoint);
        t.field("turnLeft", &Autoplayer::turnLeft);
        t.field("pointer", &Autoplayer::pointer);
    }

private:
    void record();
    void press(DragObject& chosen, bool forCoins);
    void movePointer(glm::vec2 to);
    void release();
    glm::vec2 toScreen(glm::vec3 world) const;

    std::vector<MatchRecord> matches_;
};

inline std::vector<std::pair<Autoplayer::Phase, const char*>> enumNames(Autoplayer::Phase) {
    return {{Autoplayer::Phase::Waiting, "waiting"}, {Autoplayer::Phase::Lining, "lining"},
            {Autoplayer::Phase::Dragging, "dragging"},
            {Autoplayer::Phase::Aiming, "aiming"},
            {Autoplayer::Phase::Releasing, "releasing"}};
}

// The --demo-report: every match the built-in player recorded, or, without
// one, the result of the match that is running.
void writeDemoReport(std::ostream& out, const gs::World& world);
