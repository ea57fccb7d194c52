/*
 * Draws a polyline as a strip of triangles in screen pixels. drawWorld() projects the points
 * through the camera, lengthens both ends a little, puts a pair of vertices at each point, one on
 * either side of the line, and joins neighbouring pairs into quads that go to the painter in one
 * call.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/camera/camera_view.h"
#include "platform/core/log.h"
#include "platform/data/component_table.h"
#include "platform/render/painter.h"

namespace gs {

GS_COMPONENT(LineRenderer);

namespace {
constexpr float kLongestMiter = 2.0f;  // sharp corners are cut beyond twice the half width
constexpr float kEndReach = 0.5f;      // pixels

// Points closer than 1e-6 give a zero vector instead of a division by almost nothing; drawWorld()
// takes zero to mean that there is no direction on that side.
glm::vec2 perpendicular(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = b - a;
    const float len = glm::length(d);
    return len > 1e-6f ? glm::vec2(-d.y, d.x) / len : glm::vec2(0.0f);
}
}  // namespace

void LineRenderer::setPosition(int index, glm::vec3 position) {
    if (index < 0 || index >= positionCount()) {
        log().warning("RENDER: {}: line point {} is outside 0..{}", gameObject().path(), index, positionCount() - 1);
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::drawWorld(Painter& painter, const CameraView& view) {
    const size_t n = positions.size();
    // Two points are also the least the index arithmetic below can take: n - 2 would wrap around
    // for a single point.
    if (n < 2 || width <= 0.0f || color.a <= 0.0f) return;
    std::vector<glm::vec2> points(n);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 world = useWorldSpace ? positions[i] : transform().transformPoint(positions[i]);
        points[i] = glm::vec2(view.worldToScreen(world));
    }
    // The ends reach half a pixel further: the software rasteriser drops the
    // last column of a shape, which showed as a seam where two lines meet.
    for (size_t end : {size_t{0}, n - 1}) {
        const glm::vec2 outward = points[end] - points[end == 0 ? 1 : n - 2];
        const float len = glm::length(outward);
        if (len > 1e-6f) points[end] += outward / len * kEndReach;
    }
    const float halfWidth = width * 0.5f * view.pixelsPerUnit();
    float total = 0.0f;
    // Measured after the ends were moved, so that u runs from 0 to 1 over the drawn length.
    for (size_t i = 1; i < n; ++i) total += glm::length(points[i] - points[i - 1]);

    // One quad per segment, sharing mitred corner points with the next.
    const SDL_Color c = Painter::toSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(n * 2);
    float along = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 before = i > 0 ? perpendicular(points[i - 1], points[i]) : glm::vec2(0.0f);
        const glm::vec2 after = i + 1 < n ? perpendicular(points[i], points[i + 1]) : glm::vec2(0.0f);
        // The sum of two unit normals points along the middle of the corner. At the line's ends
        // one of them is zero and the other remains; where the line folds straight back they
        // cancel, and the incoming segment's normal is used.
        glm::vec2 normal = before + after;
        const float len = glm::length(normal);
        normal = len > 1e-6f ? normal / len : (glm::length(before) > 0 ? before : after);
        const glm::vec2 edge = glm::length(after) > 0 ? after : before;
        // Dividing by this cosine keeps the line's width through a corner. A 90 degree turn has
        // 0.707 and an offset of 1.41 half widths; a 150 degree turn has 0.259, which is raised to
        // 0.5, so the offset stops at 2.
        const float cosine = std::max(glm::dot(normal, edge), 1.0f / kLongestMiter);
        const glm::vec2 offset = normal * (halfWidth / cosine);
        if (i > 0) along += glm::length(points[i] - points[i - 1]);
        const float u = total > 0.0f ? along / total : 0.0f;
        vertices.push_back({{points[i].x + offset.x, points[i].y + offset.y}, c, {u, 0.0f}});
        vertices.push_back({{points[i].x - offset.x, points[i].y - offset.y}, c, {u, 1.0f}});
    }
    std::vector<int> indices;
    indices.reserve((n - 1) * 6);
    for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
        const int a = 2 * i;
        // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 2, 3, 4 and 3, 5, 4,
        // with the diagonal 3-4 in common.
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    painter.drawTriangles(sprite, vertices, indices);
}

}  // namespace gs
