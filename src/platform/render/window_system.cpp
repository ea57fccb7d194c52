#include "platform/render/window_system.h"

#include <algorithm>

#include <SDL_image.h>

#include "platform/app/engine.h"
#include "platform/app/screen.h"
#include "platform/core/log.h"
#include "platform/input/pointer_router.h"
#include "platform/render/world_drawing.h"
#include "platform/ui/ui_drawing.h"

namespace gs {

namespace {
constexpr Uint32 kOffscreenFormat = SDL_PIXELFORMAT_ARGB8888;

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

WindowSystem::WindowSystem(Engine& engine) : engine_(engine) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (!engine_.options().headless) openWindow();
}

WindowSystem::~WindowSystem() {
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
        log::error("RENDER: no display ({}); drawing off-screen", SDL_GetError());
        return;
    }
    int w = engine_.options().width, h = engine_.options().height;
    // A tall portrait window may not fit the desktop: shrink it, keeping its shape.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && (h > usable.h || w > usable.w)) {
        const float s = std::min(static_cast<float>(usable.w) / w, static_cast<float>(usable.h - 40) / h);
        w = static_cast<int>(w * s);
        h = static_cast<int>(h * s);
    }
    window_ = SDL_CreateWindow("Gapshot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log::error("RENDER: cannot open a window ({}); drawing off-screen", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        log::warning("RENDER: no accelerated renderer ({}); using the software one", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        log::error("RENDER: cannot create a renderer: {}", SDL_GetError());
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_);
    // Text input runs only while an input field has the focus.
    SDL_StopTextInput();
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) screen().density = ddpi;
    updateScreenSize();
}

void WindowSystem::openOffscreen() {
    if (offscreen_) {
        if (offscreen_->w == screen().width && offscreen_->h == screen().height) return;
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(offscreen_);
    }
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, screen().width, screen().height, 32, kOffscreenFormat);
    renderer_ = offscreen_ ? SDL_CreateSoftwareRenderer(offscreen_) : nullptr;
    if (!renderer_) {
        log::error("RENDER: cannot create the off-screen renderer: {}", SDL_GetError());
        if (offscreen_) SDL_FreeSurface(offscreen_);
        offscreen_ = nullptr;
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_);
}

void WindowSystem::updateScreenSize() {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        screen().width = w;
        screen().height = h;
    }
}

void WindowSystem::processInput() {
    if (!window_) return;
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(screen().width) / std::max(1, ww);
    const float sy = static_cast<float>(screen().height) / std::max(1, wh);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            engine_.requestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) engine_.requestQuit();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreenSize();
        } else {
            scaleMouse(event, sx, sy);
            handleWindowEvent(event);
        }
    }
}

Painter* WindowSystem::renderNow() {
    if (!window_) openOffscreen();
    if (!painter_) return nullptr;
    if (!engine_.screenCovered()) {
        drawWorld(*painter_, engine_.world());
        drawCanvases(*painter_, engine_.world());
    }
    engine_.drawOverlays(*painter_);
    SDL_RenderFlush(renderer_);
    return painter_.get();
}

bool WindowSystem::screenshotDue(std::vector<std::filesystem::path>& files) {
    const auto& planned = engine_.options().screenshotsAt;
    const double now = engine_.world().time().time;
    while (nextScreenshot_ < planned.size() && planned[nextScreenshot_].first <= now + 1e-6)
        files.push_back(planned[nextScreenshot_++].second);
    return !files.empty();
}

void WindowSystem::draw() {
    std::vector<std::filesystem::path> files;
    const bool shoot = screenshotDue(files);
    if (!window_ && !shoot) return;
    for (const auto& file : files) saveScreenshot(file);
    if (window_ && renderer_) {
        if (!shoot) renderNow();
        SDL_RenderPresent(renderer_);
    }
}

bool WindowSystem::saveScreenshot(const std::filesystem::path& file) {
    if (!renderNow()) return false;
    SDL_Surface* shot = offscreen_;
    if (window_) {
        shot = SDL_CreateRGBSurfaceWithFormat(0, screen().width, screen().height, 32, kOffscreenFormat);
        if (shot && SDL_RenderReadPixels(renderer_, nullptr, kOffscreenFormat, shot->pixels, shot->pitch) != 0) {
            SDL_FreeSurface(shot);
            shot = nullptr;
        }
    }
    const bool ok = shot && IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (ok)
        log::info("RENDER: screenshot {}", file.string());
    else
        log::error("RENDER: cannot write the screenshot {}: {}", file.string(), SDL_GetError());
    if (shot && shot != offscreen_) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace gs
