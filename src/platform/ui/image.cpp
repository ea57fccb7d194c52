/*
 * Draws a sprite into its layout rectangle whole, partly filled or as nine patches. drawUi settles
 * the colour, the area and the matrix once, then hands them to one helper per look. Areas are (x,
 * y, width, height) in canvas units with y up, while source rectangles are in picture pixels with
 * rows counted from the top, so vertical cuts are mirrored between the two. The helpers keep no
 * state, and the matrix takes their canvas positions to the screen.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/data/component_table.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_quad.h"

namespace gs {

GS_COMPONENT(Image);

namespace {

// Centres the largest rectangle of the sprite's aspect in the area. A 50x50 sprite in a 200x100
// area has aspect 1 against 2, so the width becomes 100 and x moves in by 50. A sprite without a
// size leaves the area as it is, which also avoids dividing by zero.
glm::vec4 fitAspect(glm::vec4 area, const Sprite& sprite) {
    if (sprite.width() <= 0 || sprite.height() <= 0) return area;
    const float aspect = static_cast<float>(sprite.width()) / static_cast<float>(sprite.height());
    if (area.z / area.w > aspect) {
        const float w = area.w * aspect;
        return {area.x + (area.z - w) * 0.5f, area.y, w, area.w};
    }
    const float h = area.z / aspect;
    return {area.x, area.y + (area.w - h) * 0.5f, area.z, h};
}

// The middle of the picture at the area's aspect, so that it covers the area unstretched.
PixelRect envelopeSource(const Sprite& sprite, glm::vec4 area) {
    PixelRect source = wholeSprite(sprite);
    // An empty picture or area has no usable aspect, so the source stays whole.
    if (source.w <= 0.0f || source.h <= 0.0f || area.z <= 0.0f || area.w <= 0.0f) return source;
    const float aspect = area.z / area.w;
    // A picture wider than the area loses its sides, a taller one its top and bottom. A 400x100
    // picture for a square area keeps 100 columns starting at 150.
    if (source.w / source.h > aspect) {
        const float w = source.h * aspect;
        source.x += (source.w - w) * 0.5f;
        source.w = w;
    } else {
        const float h = source.w / aspect;
        source.y += (source.h - h) * 0.5f;
        source.h = h;
    }
    return source;
}

// The part of the picture that a horizontal or vertical fill shows.
void drawLinearFill(Painter& painter, const glm::mat3& m, const Sprite& sprite, glm::vec4 area, FillMethod method, int origin,
                    float amount, glm::vec4 color) {
    // Source and area are cut by the same fraction, so the visible part stays where it would be in
    // the full picture and isn't squeezed.
    PixelRect source = wholeSprite(sprite);
    if (method == FillMethod::horizontal) {
        const float w = area.z * amount;
        // Filling from the right keeps the right edge fixed: 200 units at 0.25 leave 50, starting
        // 150 further along. Any origin other than 1 counts as the left, or as the bottom below.
        if (origin == 1) area.x += area.z - w;
        area.z = w;
        const float sw = source.w * amount;
        if (origin == 1) source.x += source.w - sw;
        source.w = sw;
    } else {
        // Sprite rows run top to bottom while canvas y runs up.
        const float h = area.w * amount;
        if (origin == 1) area.y += area.w - h;
        area.w = h;
        const float sh = source.h * amount;
        // The bottom of the picture is its last rows, so a fill from the bottom skips the upper
        // ones: of 100 rows at 0.25, rows 75 to 99 show.
        if (origin != 1) source.y += source.h - sh;
        source.h = sh;
    }
    drawCanvasRect(painter, m, sprite, source, area, color);
}

// A clockwise pie from the origin's side, as a fan of triangles whose outer
// points run along the rectangle's edge (corners included).
void drawRadialFill(Painter& painter, const glm::mat3& m, const Sprite& sprite, glm::vec4 area, int origin, float amount,
                    glm::vec4 color) {
    // Angles run counterclockwise from the right with y up, so a clockwise sweep subtracts from
    // them.
    static constexpr float kStartDegrees[4] = {-90.0f, 180.0f, 90.0f, 0.0f};  // bottom, left, top, right
    const float start = kStartDegrees[std::clamp(origin, 0, 3)];
    const float sweep = 360.0f * amount;
    // The outer points are the start, each multiple of 45 degrees strictly inside the sweep, and
    // the end. From the bottom at 0.25 that gives -90, -135 and -180. The -135 is the lower left
    // corner; without it the triangle would cut straight across.
    std::vector<float> angles{start};
    for (float a = std::floor(start / 45.0f) * 45.0f - 45.0f; a > start - sweep; a -= 45.0f)
        if (a < start) angles.push_back(a);
    angles.push_back(start - sweep);

    const SDL_Color c = Painter::toSdl(color);
    auto vertex = [&](glm::vec2 unit) {  // unit: -1..1 across the rectangle
        const glm::vec2 local(area.x + (unit.x + 1.0f) * 0.5f * area.z, area.y + (unit.y + 1.0f) * 0.5f * area.w);
        const glm::vec2 p(m * glm::vec3(local, 1.0f));
        // Texture coordinates span 0..1 with v down, so the top edge (unit.y = 1) gets v = 0.
        return SDL_Vertex{{p.x, p.y}, c, {(unit.x + 1.0f) * 0.5f, 1.0f - (unit.y + 1.0f) * 0.5f}};
    };
    std::vector<SDL_Vertex> vertices{vertex(glm::vec2(0.0f))};
    for (float degrees : angles) {
        const float r = glm::radians(degrees);
        glm::vec2 d(std::cos(r), std::sin(r));
        // Dividing by the larger component pushes the direction out to the edge of the unit
        // square: 45 degrees becomes (1, 1). The square is stretched to the area afterwards, so
        // corners stay at odd multiples of 45 degrees in a rectangle of any shape.
        d /= std::max(std::abs(d.x), std::abs(d.y));
        vertices.push_back(vertex(d));
    }
    std::vector<int> indices;
    // Vertex 0 is the centre, and each neighbouring pair of outer points closes one triangle with
    // it.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    painter.drawTriangles(sprite, vertices, indices);
}

// Nine patches: the corners keep their size, the edges stretch one way, the middle both.
void drawSliced(Painter& painter, const glm::mat3& m, const Sprite& sprite, glm::vec4 area, glm::vec4 border, glm::vec4 color) {
    const float sw = static_cast<float>(sprite.width()), sh = static_cast<float>(sprite.height());
    if (border == glm::vec4(0.0f)) border = glm::vec4(std::min(sw, sh) * 0.25f);
    // Borders larger than the rectangle shrink together.
    const float fitX = std::min(1.0f, area.z / std::max(1e-3f, border.x + border.z));
    const float fitY = std::min(1.0f, area.w / std::max(1e-3f, border.y + border.w));
    // One factor serves both axes, so the corners keep their proportions. Left and right borders
    // of 20 each in a width of 30 give 0.75, and each is drawn 15 wide.
    const float fit = std::min(fitX, fitY);
    const float xs[4] = {area.x, area.x + border.x * fit, area.x + area.z - border.z * fit, area.x + area.z};
    const float ys[4] = {area.y, area.y + border.y * fit, area.y + area.w - border.w * fit, area.y + area.w};
    // Source cuts use the unshrunk border, so a shrunken corner still shows its full picture part.
    const float us[4] = {0.0f, border.x, sw - border.z, sw};
    const float vs[4] = {sh, sh - border.y, border.w, 0.0f};  // picture rows for ys, top row 0
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Row 0 is the bottom one. In a picture 32 high with borders of 8, vs is 32, 24, 8, 0,
            // so row 0 reads 8 rows from row 24.
            const PixelRect source{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            // A side with no border, or borders that meet, leaves patches with nothing to show.
            if (source.w <= 0.0f || source.h <= 0.0f) continue;
            drawCanvasRect(painter, m, sprite, source, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}, color);
        }
}

}  // namespace

void Image::setNativeSize() {
    RectTransform* r = rectTransform();
    if (!r || !sprite) return;
    r->setSizeWithCurrentAnchors(glm::vec2(sprite.width(), sprite.height()));
}

// The field is public and can also be set directly or from data, so drawUi clamps again.
void Image::setFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::drawUi(Painter& painter, const RectTransform& rect) {
    const glm::vec4 c = drawColor();
    if (c.a <= 0.0f) return;
    glm::vec4 area = rect.rect();
    // The fit comes before the fill, so a fill covers a share of the fitted picture and not of the
    // full rectangle.
    if (preserveAspect && type != ImageType::sliced) area = fitAspect(area, sprite);
    const glm::mat3 m = rect.canvasMatrix();
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    switch (type) {
        case ImageType::simple:
            // With preserveAspect also set, the area already has the sprite's aspect and the
            // envelope finds nothing to cut.
            drawCanvasRect(painter, m, sprite, envelope ? envelopeSource(sprite, area) : wholeSprite(sprite), area, c);
            break;
        case ImageType::sliced:
            // The slicing takes its cuts from the sprite's size, so without a sprite a single quad
            // covers the area.
            if (sprite)
                drawSliced(painter, m, sprite, area, sliceBorder, c);
            else
                drawCanvasRect(painter, m, sprite, {}, area, c);
            break;
        case ImageType::filled:
            if (amount <= 0.0f) break;
            if (fillMethod == FillMethod::radial360)
                drawRadialFill(painter, m, sprite, area, fillOrigin, amount, c);
            else
                drawLinearFill(painter, m, sprite, area, fillMethod, fillOrigin, amount, c);
            break;
    }
}

}  // namespace gs
