#pragma once
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "platform/render/sprite.h"

namespace gs {

// A rectangle in screen pixels, y down.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// Drawing primitives over one SDL renderer, shared by the world and the UI.
// Colours are linear 0..1 RGBA multipliers of the picture.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    int width() const;
    int height() const;

    // The texture of a sprite on this renderer, made on first use; nullptr for an empty sprite.
    SDL_Texture* texture(const Sprite& sprite);

    void clear(glm::vec4 color);
    // `source` is in the sprite's pixels; an empty sprite fills with plain colour.
    void drawImage(const Sprite& sprite, const PixelRect& source, const PixelRect& target, glm::vec4 color);
    // Turned clockwise on screen by `degrees` about the centre of `target`.
    void drawRotated(const Sprite& sprite, const PixelRect& source, const PixelRect& target, float degrees,
                     bool flipX, bool flipY, glm::vec4 color);
    // Triangles with texture coordinates 0..1 of the sprite (plain colour for an empty sprite).
    void drawTriangles(const Sprite& sprite, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

    static SDL_Color toSdl(glm::vec4 color);

private:
    SDL_Texture* prepare(const Sprite& sprite, glm::vec4 color);

    SDL_Renderer* renderer_;
    unsigned id_;
    SDL_Texture* white_ = nullptr;
};

// Whether textures made for renderer `id` are still valid (its painter is alive).
bool rendererAlive(unsigned id);

}  // namespace gs
