#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/app/engine_system.h"
#include "platform/render/painter.h"

namespace gs {

class Engine;

// The window, its events and the drawing of each frame: the world through
// the main camera, then the UI canvases. Headless runs have no window and
// draw into an off-screen software renderer only on frames that a screenshot needs.
class WindowSystem : public EngineSystem {
public:
    explicit WindowSystem(Engine& engine);
    ~WindowSystem() override;

    const char* name() const override { return "window"; }
    void processInput() override;
    void draw() override;

    // Draws the current state at once (also headless); returns the painter used, or nullptr without a renderer.
    Painter* renderNow();
    // Draws the current state and writes it as a PNG; false (logged) on failure.
    bool saveScreenshot(const std::filesystem::path& file);

private:
    void openWindow();
    void openOffscreen();
    void handleEvent(SDL_Event& event);
    void updateScreenSize();
    bool screenshotDue(std::vector<std::filesystem::path>& files);

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    size_t nextScreenshot_ = 0;
};

}  // namespace gs
