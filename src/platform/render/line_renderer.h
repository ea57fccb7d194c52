#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/sprite.h"
#include "platform/render/world_graphic.h"

namespace gs {

// A polyline of the given width through world points (the elastic bands).
// Points are in world space unless useWorldSpace is false, then in the
// object's local space.
class LineRenderer : public WorldGraphic {
public:
    std::vector<glm::vec3> positions;
    float width = 0.1f;
    glm::vec4 color{1.0f};
    Sprite sprite;  // optional texture stretched along the line
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Out-of-range indices are logged and ignored (read as the origin).
    void setPosition(int index, glm::vec3 position);
    glm::vec3 getPosition(int index) const;

    void drawWorld(Painter& painter, const CameraView& view) override;

    template <class T> static void describe(T& t) {
        t.field("positions", &LineRenderer::positions);
        t.field("width", &LineRenderer::width);
        t.field("color", &LineRenderer::color);
        t.field("sortingOrder", &LineRenderer::sortingOrder);
        t.field("sprite", &LineRenderer::sprite);
        t.field("useWorldSpace", &LineRenderer::useWorldSpace);
    }
};

}  // namespace gs
