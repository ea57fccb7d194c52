#pragma once
#include <functional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "match/player_model.h"

namespace gs {
class InputSystem;
class World;
enum class PointerPhase;
}

// A built-in player's shot, made through the ordinary pointer path a frame
// at a time: press on the puck, slide sideways into the lane (a free drag
// follows the pointer), then straight along y onto the band to the pull
// point, then sideways by the aim's pixels (a pull turns the puck), and let go.
// Its speeds are per second: a frame moves the pointer by its share of them.
class ShotGesture {
public:
    enum class Phase { Idle, Lining, Dragging, Aiming, Releasing };

    // How fast the hand goes, in window pixels a second.
    struct Pace {
        float dragPixels = 2160.0f;  // while dragging into the lane and onto the band
        float turnPixels = 360.0f;   // while aiming sideways
        float holdSeconds = 0.05f;   // held still at full aim before letting go
    };
    // A model's hand on this world's screen: its world units through the main camera.
    static Pace paceOf(const PlayerModel& model, const gs::World& world);
    // The sideways pixels that turn a pulled puck by `degrees` on this world's screen.
    static float aimPixels(float degrees, const gs::World& world);

    int pointerId = 0;
    Pace pace;
    Phase phase = Phase::Idle;
    glm::vec2 pointer{0.0f};  // window pixels
    float laneX = 0.0f;       // window pixels
    float pullY = 0.0f;       // window pixels
    float turnLeft = 0.0f;    // pixels of sideways movement still to make
    float phaseSeconds = 0.0f;

    void press(gs::InputSystem& input, glm::vec2 puck, float laneXPixels, float pullYPixels);
    // One frame of `seconds`. `bound`: the puck touches its band now.
    // `aimPixels` is asked once, when the puck is held at the pull point.
    // True on the frame the shot is let go; a pull that never reaches the
    // band is let go unshot.
    bool step(gs::InputSystem& input, float seconds, bool bound, const std::function<float()>& aimPixels);
    // Lets go at once.
    void release(gs::InputSystem& input);
    bool busy() const { return phase != Phase::Idle; }

private:
    void movePointer(gs::InputSystem& input, glm::vec2 to);
    void send(gs::InputSystem& input, gs::PointerPhase phase) const;
};

inline std::vector<std::pair<ShotGesture::Phase, const char*>> enumNames(ShotGesture::Phase) {
    return {{ShotGesture::Phase::Idle, "idle"}, {ShotGesture::Phase::Lining, "lining"},
            {ShotGesture::Phase::Dragging, "dragging"}, {ShotGesture::Phase::Aiming, "aiming"},
            {ShotGesture::Phase::Releasing, "releasing"}};
}
