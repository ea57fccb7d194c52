/*
 * Holds a label's settings as plain fields, which drawUi reads on each call, so changing one needs
 * no refresh. Text, font, size, weight, width and horizontal alignment select the cached picture;
 * colour and vertical alignment only affect how it is drawn.
 */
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
// canvas units; the rendered string is cached (see text_cache.h).
class Text : public Graphic {
public:
    std::string text;
    Font font;  // empty: DejaVu Sans
    // Zero or less draws nothing.
    int fontSize = 32;
    TextAlignment alignment = TextAlignment::upperLeft;
    bool bold = false;

    void drawUi(Painter& painter, const RectTransform& rect) override;

    template <class T> static void describe(T& t) {
        t.field("text", &Text::text);
        t.field("font", &Text::font);
        t.field("fontSize", &Text::fontSize);
        Graphic::describe(t);
        t.field("alignment", &Text::alignment);
        t.field("bold", &Text::bold);
    }
};

}  // namespace gs
