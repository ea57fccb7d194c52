/*
 * Opens the window, or an off-screen surface in its place, and keeps one renderer and one Painter
 * for whichever is in use. A frame runs from beginFrame() through the drawing to finishFrame(),
 * and present() then shows it when there is a window. Off-screen drawing is set up by the first
 * beginFrame(), so a headless run that draws nothing creates no renderer. The shared Screen links
 * the parts: window changes update it, mouse scaling reads it, and the off-screen surface and
 * screenshots take their size from it.
 */
#include "platform/render/window_system.h"

#include <algorithm>
#include <thread>

#include <SDL_image.h>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"

namespace gs {

namespace {
constexpr Uint32 kOffscreenFormat = SDL_PIXELFORMAT_ARGB8888;
// Whole-number division gives 16666 microseconds a frame.
constexpr auto kFramePeriod = std::chrono::microseconds(1000000 / 60);

bool hasGraphicsDevice() {
#ifdef __linux__
    // The error_code form keeps exists() from throwing; a path that cannot be checked counts as
    // absent.
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri", ignored) || std::filesystem::exists("/dev/nvidia0", ignored);
#else
    return true;
#endif
}

// Mouse events come in window points; everything else works in drawable pixels.
void scaleMouse(SDL_Event& e, float sx, float sy) {
    auto scale = [](Sint32& v, float s) { v = static_cast<Sint32>(static_cast<float>(v) * s); };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            scale(e.motion.x, sx);
            scale(e.motion.y, sy);
            scale(e.motion.xrel, sx);
            scale(e.motion.yrel, sy);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            scale(e.button.x, sx);
            scale(e.button.y, sy);
            break;
        default:
            break;
    }
}
}  // namespace

WindowSystem::WindowSystem(Settings settings, Screen& screen, std::function<void()> onClose, InputSystem& input, Log& log)
    : settings_(settings), screen_(screen), onClose_(std::move(onClose)), input_(input), log_(log) {
    // SDL reads this hint when a texture is created, so it is set before there is a renderer to
    // create one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (!settings_.headless) openWindow();
}
WindowSystem::~WindowSystem() {
    // Users go before what they use: the painter holds the renderer, and the renderer draws into
    // the off-screen surface or the window.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void WindowSystem::openWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // With window_ still null, beginFrame() takes the off-screen path.
        log_.error("RENDER: no display ({}); drawing off-screen", SDL_GetError());
        return;
    }
    int w = settings_.width, h = settings_.height;
    // A tall portrait window may not fit the desktop: shrink it, keeping its shape.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && (h > usable.h || w > usable.w)) {
        // The smaller ratio fits both sides, with 40 kept spare in height. A 720x1280 window on a
        // usable 1920x1040 gets min(2.67, 1000 / 1280) = 0.78 and opens at 562x1000.
        const float s = std::min(static_cast<float>(usable.w) / w, static_cast<float>(usable.h - 40) / h);
        w = static_cast<int>(w * s);
        h = static_cast<int>(h * s);
    }
    window_ = SDL_CreateWindow("Gapshot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log_.error("RENDER: cannot open a window ({}); drawing off-screen", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    createRenderer();
    if (!renderer_) {
        log_.error("RENDER: cannot create a renderer: {}", SDL_GetError());
        return;
    }
    // SDL's software renderer claims vsync but presents at once.
    SDL_RendererInfo info;
    // Only a software renderer is paced by the clock; an accelerated one is asked for vsync.
    paced_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    painter_ = std::make_unique<Painter>(renderer_, log_);
    // Text input runs only while an input field has the focus.
    SDL_StopTextInput();
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) screen_.density = ddpi;
    // On a high-density display the drawable has more pixels than the window has points, so the
    // size comes from the renderer.
    updateScreenSize();
}

void WindowSystem::createRenderer() {
    // Without a graphics device, OpenGL would run on a software rasteriser
    // that takes most of a tenth of a second to start and costs more a frame
    // than SDL's own software renderer. A renderer named in SDL_RENDER_DRIVER wins.
    if (!hasGraphicsDevice() && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        // The window's own pixels, not a texture of an OpenGL context.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_) {
            log_.info("RENDER: no graphics device; drawing with the software renderer");
            return;
        }
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        log_.warning("RENDER: no accelerated renderer ({}); using the software one", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
}

void WindowSystem::openOffscreen() {
    if (offscreen_) {
        // The surface is reused until the screen size changes; then the painter, renderer and
        // surface are rebuilt together.
        if (offscreen_->w == screen_.width && offscreen_->h == screen_.height) return;
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(offscreen_);
    }
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, screen_.width, screen_.height, 32, kOffscreenFormat);
    renderer_ = offscreen_ ? SDL_CreateSoftwareRenderer(offscreen_) : nullptr;
    // Failure leaves the renderer, surface and painter all null, so beginFrame() returns nullptr
    // and the next call tries again.
    if (!renderer_) {
        log_.error("RENDER: cannot create the off-screen renderer: {}", SDL_GetError());
        if (offscreen_) SDL_FreeSurface(offscreen_);
        offscreen_ = nullptr;
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_, log_);
}

void WindowSystem::updateScreenSize() {
    int w = 0, h = 0;
    // A failed or zero answer keeps the last good size, so later divisions by the screen size stay
    // valid.
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        screen_.width = w;
        screen_.height = h;
    }
}

void WindowSystem::processInput() {
    if (!window_) return;
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A 1440 pixel drawable in a 720 point window gives 2, so a click at x = 100 reaches the input
    // system as 200. The max() keeps a zero window size from dividing.
    const float sx = static_cast<float>(screen_.width) / std::max(1, ww);
    const float sy = static_cast<float>(screen_.height) / std::max(1, wh);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            onClose_();
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) onClose_();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreenSize();
        } else {
            scaleMouse(event, sx, sy);
            input_.handleWindowEvent(event);
        }
    }
}

Painter* WindowSystem::beginFrame() {
    // A window's painter was made when it opened; the off-screen one is checked against the screen
    // size at each frame.
    if (!window_) openOffscreen();
    return painter_.get();
}

void WindowSystem::finishFrame() {
    // SDL queues draw calls. Flushing carries them out, which saveFrame() relies on when it reads
    // the off-screen surface directly.
    if (renderer_) SDL_RenderFlush(renderer_);
}

void WindowSystem::present() {
    if (!window_ || !renderer_) return;
    SDL_RenderPresent(renderer_);
    // The start-up benchmark times the program up to this line.
    if (!presented_) log_.info("RENDER: first frame presented");
    presented_ = true;
    if (paced_) waitForNextFrame();
}

void WindowSystem::waitForNextFrame() {
    // Without vsync the game would draw as fast as it can: hold it to 60 frames a second.
    const auto now = std::chrono::steady_clock::now();
    // nextFrame_ starts at the clock's zero point, so the first frame does not wait.
    if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
    // Counting from the deadline keeps the pace even, while a late frame counts from now, so lost
    // time is not made up in a burst. With a deadline of 100 ms, arriving at 90 sets the next to
    // about 116.7; arriving at 130 sets it to about 146.7.
    nextFrame_ = std::max(nextFrame_, now) + kFramePeriod;
}

// With a window the pixels are read back from the renderer, whose contents are undefined after
// SDL_RenderPresent, so the call belongs between drawing and present().
bool WindowSystem::saveFrame(const std::filesystem::path& file) {
    if (!renderer_) return false;
    SDL_Surface* shot = offscreen_;
    if (window_) {
        shot = SDL_CreateRGBSurfaceWithFormat(0, screen_.width, screen_.height, 32, kOffscreenFormat);
        if (shot && SDL_RenderReadPixels(renderer_, nullptr, kOffscreenFormat, shot->pixels, shot->pitch) != 0) {
            SDL_FreeSurface(shot);
            shot = nullptr;
        }
    }
    const bool ok = shot && IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (ok)
        log_.info("RENDER: screenshot {}", file.string());
    else
        log_.error("RENDER: cannot write the screenshot {}: {}", file.string(), SDL_GetError());
    // The off-screen surface is still the renderer's target; only the temporary copy is freed
    // here.
    if (shot && shot != offscreen_) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace gs
