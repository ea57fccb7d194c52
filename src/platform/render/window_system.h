#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <SDL.h>

#include "platform/core/engine_system.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"
#include "platform/render/window_placement.h"

namespace gs {

class InputSystem;
class Log;
struct Screen;

// The window and its events, and the surface each frame is drawn on: the
// window's renderer, or an off-screen software renderer that headless runs
// make only when a screenshot needs it. What is drawn is the engine's draw step.
// F11 and Alt+Enter switch between the window and full screen; the window
// opens where the last run left it (window_placement.h).
class WindowSystem : public EngineSystem {
public:
    struct Settings {
        bool headless = true;
        int width = 720;  // asked-for window size; the screen follows the drawable size
        int height = 1280;
        bool sizeAsked = false;                  // open at width x height even when a size is remembered
        std::optional<WindowPlacement> placement;  // where the last run left the window
        std::string title = "Gapshot";
        Sprite icon;  // none: the desktop's own
    };
    // Keeps `screen` at the drawable size, calls `onClose` when the window
    // closes and hands pointer, key and text events to `input`. When the
    // window goes, `keepPlacement` is told where it was, for the next run.
    WindowSystem(Settings settings, Screen& screen, std::function<void()> onClose, InputSystem& input, Log& log,
                 std::function<void(const WindowPlacement&)> keepPlacement = {});
    ~WindowSystem() override;

    const char* name() const override { return "window"; }
    void processInput() override;

    bool hasWindow() const { return window_ != nullptr; }
    SDL_Window* sdlWindow() const { return window_; }
    bool fullscreen() const;
    void toggleFullscreen();
    long framesPresented() const { return framesPresented_; }
    // The painter to draw this frame with (the off-screen one when there is no
    // window); nullptr without a renderer.
    Painter* beginFrame();
    void finishFrame();
    void present();
    // Writes what the last frame drew as a PNG; false (logged) on failure.
    bool saveFrame(const std::filesystem::path& file);

private:
    void openWindow();
    void showIcon();
    // Where the window opens: the remembered placement kept on today's screens, else centred.
    WindowPlacement startPlacement(int width, int height) const;
    void notePlacement();
    void savePlacement();
    bool fullscreenKey(const SDL_KeyboardEvent& key) const;
    void createRenderer();
    void waitForNextFrame();
    void openOffscreen();
    void updateScreenSize();

    Settings settings_;
    Screen& screen_;
    std::function<void()> onClose_;
    InputSystem& input_;
    Log& log_;
    std::function<void(const WindowPlacement&)> keepPlacement_;
    WindowPlacement windowed_;  // the window's inside while not in full screen
    int frameTop_ = 0;          // the desktop's title bar and border around it
    int frameLeft_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    long framesPresented_ = 0;
    bool paced_ = false;  // the renderer does not wait for vsync, so present() keeps the pace
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace gs
