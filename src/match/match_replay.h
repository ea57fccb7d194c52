#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class Manager;

// "Watch again" on an arcade match's win and loss panels. From the moment the
// match clock starts until an end panel shows, each frame's time step, where
// every puck lay and the board (scores and clock) are kept in memory. Watching
// hides the panel and plays that record back on the table, the pucks frozen as
// the match left them and moved only by the record, under a "Replay" mark;
// the Skip button or Escape ends it early. Nothing of the match runs again,
// so no coin, level, counter or other saved value changes; at its end the
// table and the board are as the match left them and the same panel shows.
class MatchReplay : public gs::Behaviour {
public:
    gs::Ref<gs::GameObject> overlay;  // the replay mark and Skip, shown while playing

    void lateUpdate() override;

    void watchAgain();
    void skip();
    bool playing() const { return playing_; }
    // Seconds of the match kept so far.
    float recordedSeconds() const;
    // A replay is playing in this world.
    static bool playingIn(const gs::World& world);

    template <class T> static void describe(T& t) {
        t.field("overlay", &MatchReplay::overlay);
        t.operation("watchAgain", &MatchReplay::watchAgain);
        t.operation("skip", &MatchReplay::skip);
    }

private:
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };
    struct Frame {
        float seconds;  // the frame's time step
        int player, enemy;
        float clock;
    };
    void record(const Manager& manager);
    void makeRoom(const Manager& manager, float step);
    void play(Manager& manager);
    void show(size_t frame, Manager& manager);
    void finish();

    std::vector<gs::Ref<gs::GameObject>> pucks_;  // in the order of each frame's poses
    std::vector<Frame> frames_;
    std::vector<Pose> poses_;  // pucks_.size() poses a frame, frame after frame
    bool done_ = false;      // the record ended with the end panel
    bool playing_ = false;
    size_t next_ = 0;        // the next frame to show
    float ahead_ = 0.0f;     // seconds of playback not yet shown
    gs::Ref<gs::GameObject> panel_;  // the end panel hidden while playing
};
