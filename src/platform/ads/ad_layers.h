#pragma once
#include <functional>
#include <map>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/sprite.h"

namespace gs {

class AdPainter;

// Pictures of the parts of an advert that do not move, drawn once off-screen
// and then copied each frame: shapes are slow on the software renderer, a
// copy is not.
class AdLayers {
public:
    // The picture under `key`, drawn by `draw` at `size` pixels the first time the key is asked for.
    Sprite get(const std::string& key, glm::vec2 size, AdPainter& painter, const std::function<void()>& draw);

private:
    static Sprite drawOffScreen(glm::vec2 size, AdPainter& painter, const std::function<void()>& draw);

    std::map<std::string, Sprite> sprites_;
};

}  // namespace gs
