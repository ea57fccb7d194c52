#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "platform/render/sprite.h"

namespace gs {

class Log;

// A rectangle in screen pixels, y down.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// One drawing call as it was asked for, before it is cut to the screen: for
// tools that look at a frame's drawing or draw it again (the render benchmark's floor).
struct PaintCall {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};  // the whole texture for a plain-colour fill
    PixelRect target;
    float degrees = 0.0f;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
    std::optional<SDL_Rect> clip;
    std::vector<SDL_Vertex> vertices;  // triangles, when not empty
    std::vector<int> indices;
};

// Drawing primitives over one SDL renderer, shared by the world and the UI.
// Colours are linear 0..1 RGBA multipliers of the picture.
class Painter {
public:
    Painter(SDL_Renderer* renderer, Log& log);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    Log& log() const { return log_; }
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

    // Later drawing is cut to `clip` (screen pixels) until it is reset with nullopt.
    void setClip(const std::optional<SDL_Rect>& clip);
    // Each later call is also appended to `calls` (nullptr stops).
    void recordInto(std::vector<PaintCall>* calls) { recorded_ = calls; }

    static SDL_Color toSdl(glm::vec4 color);

private:
    SDL_Texture* prepare(const Sprite& sprite, glm::vec4 color);
    // The screen, or the clip rectangle while one is set.
    PixelRect drawableArea() const;
    void copy(SDL_Texture* texture, const SDL_Rect& source, const PixelRect& target, float degrees, SDL_RendererFlip flip, glm::vec4 color);

    SDL_Renderer* renderer_;
    Log& log_;
    // Sprites keep a weak copy: once it expires, their textures went with the renderer.
    std::shared_ptr<void> alive_ = std::make_shared<char>();
    SDL_Texture* white_ = nullptr;
    std::optional<SDL_Rect> clip_;
    std::vector<PaintCall>* recorded_ = nullptr;
};

}  // namespace gs
