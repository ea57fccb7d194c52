#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "platform/data/component_table.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/strings.h"
#include "platform/ui/text_cache.h"
#include "platform/ui/ui_quad.h"

namespace gs {

GS_COMPONENT(Text);

namespace {
// The smallest a shrunk text gets, as a share of its size.
constexpr float kSmallestShare = 1.0f / 3.0f;
// A line's own height passes its font size by the face's line gap: that much over the box still fits.
constexpr float kLineGapShare = 0.3f;
// The caret shows for the first half of each period, as text fields blink theirs.
constexpr double kCaretBlinkSeconds = 1.0;
constexpr float kCaretWidthPixels = 2.0f;
// The longest run of the text between spaces and line breaks.
std::string longestWord(const std::string& text) {
    std::string longest;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end - start > longest.size()) longest = text.substr(start, end - start);
        start = end + 1;
    }
    return longest;
}
}  // namespace

const std::string& Text::shownText() {
    if (!translate) return text;
    const Strings& strings = stringsOf(world());
    if (readGeneration_ != strings.generation() || readFrom_ != text) {
        shown_ = strings.display(text);
        readFrom_ = text;
        readGeneration_ = strings.generation();
    }
    return shown_;
}

int Text::fittedSize(FontAsset& face, int wanted, glm::ivec2 box) {
    const std::string& shown = shownText();
    if (fit_.size > 0 && fit_.wanted == wanted && fit_.box == box && fit_.text == shown) return fit_.size;
    const int column = static_cast<int>(alignment) % 3;
    const int smallest = std::max(1, static_cast<int>(std::lround(static_cast<float>(wanted) * kSmallestShare)));
    int size = wanted;
    // A box less than two lines tall holds one: the whole reading shrinks onto
    // it rather than wrapping into two lines that fill the box to its edges.
    const bool oneLine = static_cast<float>(box.y) < 2.0f * (1.0f + kLineGapShare) * static_cast<float>(wanted) &&
                         shown.find('\n') == std::string::npos;
    const std::string longest = oneLine ? shown : longestWord(shown);
    // Each try renders the text wrapped at the box's width, and measures its
    // longest word (or all of a one-line reading) on one line, as wrapping
    // breaks a word wider than the box.
    // A size that overflows gives the next one in proportion to the overflow,
    // at least a pixel less.
    while (size > smallest) {
        const Sprite tried = textCacheOf(world()).get(face, {&face, size, bold, box.x, column, shown});
        if (!tried) break;
        const int word = TextCache::lineWidth(face, size, bold, longest);
        const float roomX = static_cast<float>(std::max(1, box.x));
        const float roomY = static_cast<float>(box.y) + kLineGapShare * static_cast<float>(size);
        const float over = std::max({static_cast<float>(tried.width()) / roomX, static_cast<float>(word) / roomX,
                                     static_cast<float>(tried.height()) / std::max(1.0f, roomY)});
        if (over <= 1.0f) break;
        size = std::max(smallest, std::min(size - 1, static_cast<int>(static_cast<float>(size) / std::sqrt(over))));
    }
    fit_ = {shown, wanted, box, size};
    return size;
}

void Text::drawUi(Painter& painter, const RectTransform& rect) {
    const glm::vec4 c = drawColor();
    const std::string& shown = shownText();
    if (c.a <= 0.0f || fontSize <= 0) return;
    const Canvas* canvas = rect.canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const glm::vec4 area = rect.rect();
    if (shown.empty()) {
        if (caret) drawCaret(painter, rect, area, placed(area, {0.0f, 0.0f}).x, static_cast<float>(fontSize), scale);
        return;
    }
    const Font face0 = font ? font : Font::defaultFont(assetsOf(world()));
    FontAsset* face = face0.asset();
    if (!face) return;
    const glm::ivec2 box(std::max(1, static_cast<int>(std::lround(area.z * scale))),
                         std::max(1, static_cast<int>(std::lround(area.w * scale))));
    const int wanted = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    const TextCache::Key key{face, fittedSize(*face, wanted, box), bold, box.x, static_cast<int>(alignment) % 3, shown};
    const Sprite rendered = textCacheOf(world()).get(*face, key);
    if (!rendered) return;
    // The rendered pixels back in canvas units, placed by the alignment.
    const float w = rendered.width() / scale, h = rendered.height() / scale;
    const glm::vec2 at = placed(area, {w, h});
    drawCanvasRect(painter, rect.canvasMatrix(), rendered, wholeSprite(rendered), {at.x, at.y, w, h}, c);
    // A wrapped text's caret follows its last line only roughly: names are one line.
    if (caret) drawCaret(painter, rect, area, at.x + w, static_cast<float>(key.pixelSize) / scale, scale);
}

glm::vec2 Text::placed(const glm::vec4& area, glm::vec2 size) const {
    const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
    return {area.x + (area.z - size.x) * 0.5f * static_cast<float>(column),
            area.y + (area.w - size.y) * (1.0f - 0.5f * static_cast<float>(row))};
}

void Text::drawCaret(Painter& painter, const RectTransform& rect, const glm::vec4& area, float x, float height, float scale) {
    if (std::fmod(clock().unscaledTime, kCaretBlinkSeconds) >= kCaretBlinkSeconds * 0.5) return;
    const float y = placed(area, {0.0f, height}).y;
    drawCanvasRect(painter, rect.canvasMatrix(), Sprite{}, {}, {x, y, kCaretWidthPixels / scale, height}, drawColor());
}

}  // namespace gs
