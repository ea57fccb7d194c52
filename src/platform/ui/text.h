#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/render/font.h"
#include "platform/ui/graphic.h"

namespace gs {

// The order matters: drawUi takes value % 3 as the column and value / 3 as the row, so lowerCenter
// (7) is column 1, row 2.
enum class TextAlignment { upperLeft, upperCenter, upperRight, middleLeft, middleCenter, middleRight, lowerLeft, lowerCenter, lowerRight };
// The argument's value is ignored; its type picks the overload.
inline std::vector<std::pair<TextAlignment, const char*>> enumNames(TextAlignment) {
    return {{TextAlignment::upperLeft, "upperLeft"},     {TextAlignment::upperCenter, "upperCenter"},
            {TextAlignment::upperRight, "upperRight"},   {TextAlignment::middleLeft, "middleLeft"},
            {TextAlignment::middleCenter, "middleCenter"}, {TextAlignment::middleRight, "middleRight"},
            {TextAlignment::lowerLeft, "lowerLeft"},     {TextAlignment::lowerCenter, "lowerCenter"},
            {TextAlignment::lowerRight, "lowerRight"}};
}

// A text label (UTF-8), wrapped to its rectangle's width. fontSize is in
// canvas units; the rendered string is cached (see text_cache.h). The label
// shows `text` as the chosen language reads it (strings.h), unless it shows
// what a player wrote (`translate` off), and a reading too big for the
// rectangle is drawn smaller, down to a third of fontSize, rather than overflow.
class Text : public Graphic {
public:
    std::string text;
    Font font;  // empty: DejaVu Sans
    int fontSize = 32;
    TextAlignment alignment = TextAlignment::upperLeft;
    bool bold = false;
    bool translate = true;
    // Run-time: a blinking bar after the text, where typing goes (set by a focused InputField).
    bool caret = false;

    void drawUi(Painter& painter, const RectTransform& rect) override;
    // What the label shows: `text` in the chosen language.
    const std::string& shownText();

    template <class T> static void describe(T& t) {
        t.field("text", &Text::text);
        t.field("font", &Text::font);
        t.field("fontSize", &Text::fontSize);
        Graphic::describe(t);
        t.field("alignment", &Text::alignment);
        t.field("bold", &Text::bold);
        t.field("translate", &Text::translate);
    }

private:
    // The pixel size at which the shown text fits `box` (pixels), at most `wanted`.
    int fittedSize(FontAsset& face, int wanted, glm::ivec2 box);
    // Where a block of `size` (canvas units) starts in `area`, placed by the alignment.
    glm::vec2 placed(const glm::vec4& area, glm::vec2 size) const;
    // The caret at `x` (canvas units), `height` tall, placed in `area` by the alignment's row.
    void drawCaret(Painter& painter, const RectTransform& rect, const glm::vec4& area, float x, float height, float scale);

    std::string readFrom_;  // the text and language generation `shown_` was read for
    int readGeneration_ = -1;
    std::string shown_;
    struct Fit {
        std::string text;
        int wanted = 0;
        glm::ivec2 box{0};
        int size = 0;
    } fit_;
};

}  // namespace gs
