#pragma once
// Small UI fixtures shared by the UI tests: a game with a screen of a given
// size and a canvas scene built from the children given.
#include <string>

#include "platform/ui/rect_transform.h"
#include "support/test_game.h"

namespace gs::test {

inline EngineOptions screenOf(int width, int height) {
    EngineOptions options = TestGame::defaults();
    options.width = width;
    options.height = height;
    return options;
}

// A scene whose root "Canvas" holds the given children (JSON objects, comma
// separated), after the other root objects given.
inline std::string canvasScene(const std::string& children, const std::string& canvasFields = "",
                               const std::string& otherObjects = "") {
    return R"({"version":1,"objects":[)" + (otherObjects.empty() ? "" : otherObjects + ",") +
           R"({"name":"Canvas","components":[{"type":"Canvas")" + canvasFields +
           R"(},{"type":"RectTransform"}],"children":[)" + children + "]}]}";
}

// A UI object with a layout rectangle and optional extra components (a JSON list tail).
inline std::string uiObject(const std::string& name, const std::string& rect, const std::string& components = "",
                            const std::string& children = "") {
    std::string o = R"({"name":")" + name + R"(","components":[{"type":"RectTransform")" + (rect.empty() ? "" : "," + rect) + "}";
    if (!components.empty()) o += "," + components;
    o += "]";
    if (!children.empty()) o += R"(,"children":[)" + children + "]";
    return o + "}";
}

}  // namespace gs::test
