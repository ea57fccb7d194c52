#pragma once
#include <functional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace gs {
class InputSystem;
}

// A built-in player's shot, made through the ordinary pointer path a frame
// at a time: press on the puck, slide sideways into the lane (a free drag
// follows the pointer), then straight along y onto the band to the pull
// point, then sideways by the aim's pixels (a pull turns the puck), and let go.
class ShotGesture {
public:
    enum class Phase { Idle, Lining, Dragging, Aiming, Releasing };

    int pointerId = 0;
    Phase phase = Phase::Idle;
    glm::vec2 pointer{0.0f};  // window pixels
    float laneX = 0.0f;       // window pixels
    float pullY = 0.0f;       // window pixels
    float turnLeft = 0.0f;    // pixels of sideways movement still to make
    int phaseFrames = 0;

    void press(gs::InputSystem& input, glm::vec2 puck, float laneXPixels, float pullYPixels);
    // One frame. `bound`: the puck touches its band now. `aimPixels` is asked
    // once, when the puck is held at the pull point. True on the frame the
    // shot is let go; a pull that never reaches the band is let go unshot.
    bool step(gs::InputSystem& input, bool bound, const std::function<float()>& aimPixels);
    // Lets go at once.
    void release(gs::InputSystem& input);
    bool busy() const { return phase != Phase::Idle; }

private:
    void movePointer(gs::InputSystem& input, glm::vec2 to);
};

inline std::vector<std::pair<ShotGesture::Phase, const char*>> enumNames(ShotGesture::Phase) {
    return {{ShotGesture::Phase::Idle, "idle"}, {ShotGesture::Phase::Lining, "lining"},
            {ShotGesture::Phase::Dragging, "dragging"}, {ShotGesture::Phase::Aiming, "aiming"},
            {ShotGesture::Phase::Releasing, "releasing"}};
}
