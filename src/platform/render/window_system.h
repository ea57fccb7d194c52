#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include <SDL.h>

#include "platform/core/engine_system.h"
#include "platform/render/painter.h"

namespace gs {

class InputSystem;
class Log;
struct Screen;

// The window and its events, and the surface each frame is drawn on: the
// window's renderer, or an off-screen software renderer that headless runs
// make only when a screenshot needs it. What is drawn is the engine's draw step.
class WindowSystem : public EngineSystem {
public:
    struct Settings {
        bool headless = true;
        int width = 720;  // asked-for window size; the screen follows the drawable size
        int height = 1280;
    };
    // Keeps `screen` at the drawable size, calls `onClose` when the window
    // closes and hands pointer, key and text events to `input`.
    WindowSystem(Settings settings, Screen& screen, std::function<void()> onClose, InputSystem& input, Log& log);
    ~WindowSystem() override;

    const char* name() const override { return "window"; }
    void processInput() override;

    bool hasWindow() const { return window_ != nullptr; }
    // The painter to draw this frame with (the off-screen one when there is no
    // window); nullptr without a renderer.
    Painter* beginFrame();
    void finishFrame();
    void present();
    // Writes what the last frame drew as a PNG; false (logged) on failure.
    bool saveFrame(const std::filesystem::path& file);

private:
    void openWindow();
    void createRenderer();
    void waitForNextFrame();
    void openOffscreen();
    void updateScreenSize();

    Settings settings_;
    Screen& screen_;
    std::function<void()> onClose_;
    InputSystem& input_;
    Log& log_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    bool presented_ = false;
    bool paced_ = false;  // the renderer does not wait for vsync, so present() keeps the pace
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace gs
