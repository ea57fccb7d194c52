#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace gs {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class World;

// What a UI raycast walks, worked out from the hierarchy once and kept until
// it changes: the canvases that take raycasts and, on each, its graphics in
// the order a raycast tries them (topmost first), with the rectangle each is
// tested in and the masks that clip it. It changes when a rectangle, graphic,
// canvas or mask is added, enabled, disabled, activated, deactivated or
// destroyed, or an object moves to another parent, as the world's stamps tell.
// Rectangles are not kept (layout fields change at any time), nor what the
// fields raycastTarget and sortingOrder say: each raycast reads them and works
// out the rectangles it tests, each once, from the one above it.
class RaycastTargets {
public:
    // The object of the topmost raycast-target graphic under a screen point, or nullptr.
    GameObject* hit(const World& world, glm::vec2 screenPixels);

private:
    static constexpr int32_t kNone = -1;
    // An object with a rectangle, and its canvas if it has one; `above` is
    // the level its rectangle builds on.
    struct Level {
        const RectTransform* rect;
        const Canvas* canvas;
        int32_t above;
    };
    // An enabled mask: it clips to its rectangle within the clip of `outer`.
    struct Mask {
        const RectTransform* rect;
        int32_t outer;
    };
    struct Target {
        const Graphic* graphic;
        int32_t level;
        int32_t clip;  // the innermost mask above the graphic's object
    };
    struct CanvasTargets {
        const Canvas* canvas;
        std::vector<Target> targets;
    };
    struct Layout {
        glm::vec4 rect;
        glm::mat3 canvasMatrix;
    };

    using Stamp = std::array<uint64_t, 5>;
    static Stamp stampOf(const World& world);
    void refresh(const World& world);
    void collect(const GameObject& object, int32_t clip, int32_t above, std::vector<Target>& out);
    GameObject* hitOn(const CanvasTargets& canvas, glm::vec2 point);
    const Layout& layoutOf(int32_t level);
    const glm::vec4& clipOf(int32_t mask);

    // A stamp counts the changes of components of a type once one of them
    // was live at a search; the kept lists stand on it only while every
    // component they were made from was live (none made yet: not kept).
    bool keepable_ = false;
    Stamp builtAt_{};
    std::vector<CanvasTargets> canvases_;  // in hierarchy order
    std::vector<Level> levels_;
    std::vector<Mask> masks_;
    std::vector<const CanvasTargets*> order_;  // this raycast's, bottom canvas first
    // What this raycast has worked out, valid where the entry's pass is the current one.
    uint64_t pass_ = 0;
    std::vector<uint64_t> layoutPass_, clipPass_;
    std::vector<Layout> layouts_;
    std::vector<glm::vec4> clips_;
};

}  // namespace gs
