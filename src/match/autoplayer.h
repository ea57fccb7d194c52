#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "match/match_record.h"
#include "match/player_model.h"
#include "match/shot_gesture.h"
#include "platform/core/behaviour.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"

class DragObject;

// A simple built-in player for the near side (--autoplay). It plays only
// through the ordinary input path: it presses a puck lying in the near half,
// drags it onto the band, pulls, aims at the gap with a little randomness by
// moving sideways, and lets go, at the pace and with the aim of its model
// (player_model.h). It keeps a record of every match it plays.
class Autoplayer : public gs::Behaviour {
public:
    std::string model = "average";
    // Its own draws, apart from the game's: a replay without its input draws the game's numbers as the run did.
    gs::Random choices;  // the built-in model it plays as
    glm::vec3 gapCentre{0.0f, -0.85f, 0.0f};
    float pullDepth = 0.6f;        // how far below the band contact the puck is pulled
    int pointerId = 0;

    // Run-time state.
    ShotGesture gesture;
    gs::Ref<DragObject> puck;
    float waited = 0.0f;
    bool clockRan = false;         // the match clock ran in the last frame
    float laneX = 0.0f;            // where the puck is pulled from: a line to the gap clear of bumpers
    glm::vec2 aimPoint{0.0f};      // what the shot goes for: the gap, or a coin beyond it

    void update() override;
    const std::vector<MatchRecord>& matches() const { return matches_; }
    // Keeps only the record of the latest match (long runs report each match as it ends).
    void forgetEarlierMatches();

    template <class T> static void describe(T& t) {
        t.field("model", &Autoplayer::model);
        t.field("gapCentre", &Autoplayer::gapCentre);
        t.field("pullDepth", &Autoplayer::pullDepth);
        t.field("pointerId", &Autoplayer::pointerId);
        t.field("puck", &Autoplayer::puck);
        t.field("waited", &Autoplayer::waited);
        t.state("clockRan", &Autoplayer::clockRan);
        t.field("laneX", &Autoplayer::laneX);
        t.field("aimPoint", &Autoplayer::aimPoint);
    }

private:
    void record();
    PlayerModel playing() const;
    void press(DragObject& chosen, bool forCoins);
    void letGo();
    glm::vec2 toScreen(glm::vec3 point) const;

    std::vector<MatchRecord> matches_;
    // Kept between frames so watching the table allocates nothing.
    std::vector<DragObject*> pucksSeen_;
    std::vector<glm::vec3> positionsSeen_;
};

// The --demo-report: every match the built-in player recorded, or, without
// one, the result of the match that is running.
void writeDemoReport(std::ostream& out, const gs::World& world);
