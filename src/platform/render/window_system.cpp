#include "platform/render/window_system.h"

#include <algorithm>
#include <string_view>
#include <thread>

#include <SDL_image.h>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"
#include "platform/render/window_pixels.h"

namespace gs {

namespace {
constexpr Uint32 kOffscreenFormat = SDL_PIXELFORMAT_ARGB8888;
// Whole-number division gives 16666 microseconds a frame.
constexpr auto kFramePeriod = std::chrono::microseconds(1000000 / 60);

// Without a display SDL falls back to a video driver whose windows nobody
// sees; that counts as no display, unless SDL_VIDEODRIVER asked for it (tests do).
bool fellBackToNoDisplay() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

bool hasGraphicsDevice() {
#ifdef __linux__
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri", ignored) || std::filesystem::exists("/dev/nvidia0", ignored);
#else
    return true;
#endif
}
}  // namespace

WindowSystem::WindowSystem(Settings settings, Screen& screen, std::function<void()> onClose, InputSystem& input, Log& log,
                           std::function<void(const WindowPlacement&)> keepPlacement)
    : settings_(std::move(settings)),
      screen_(screen),
      onClose_(std::move(onClose)),
      input_(input),
      log_(log),
      keepPlacement_(std::move(keepPlacement)) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (!settings_.headless) openWindow();
}
WindowSystem::~WindowSystem() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
    if (window_) {
        savePlacement();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void WindowSystem::openWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log_.error("RENDER: no display ({}); drawing off-screen", SDL_GetError());
        return;
    }
    if (fellBackToNoDisplay()) {
        log_.error("RENDER: no display to show the window on; drawing off-screen");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    int w = settings_.width, h = settings_.height;
    // A tall portrait window may not fit the desktop: shrink it, keeping its shape.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && (h > usable.h || w > usable.w)) {
        const float s = std::min(static_cast<float>(usable.w) / w, static_cast<float>(usable.h - 40) / h);
        w = static_cast<int>(w * s);
        h = static_cast<int>(h * s);
    }
    const WindowPlacement place = startPlacement(w, h);
    windowed_ = place;
    window_ = SDL_CreateWindow(settings_.title.c_str(), place.x, place.y, place.width, place.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (place.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) {
        log_.error("RENDER: cannot open a window ({}); drawing off-screen", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    showIcon();
    createRenderer();
    // An OpenGL renderer (in a browser, WebGL) recreates the window, which
    // hides and shows it: that is no player leaving, which would pause a match.
    SDL_FlushEvent(SDL_WINDOWEVENT);
    if (!renderer_) {
        log_.error("RENDER: cannot create a renderer: {}", SDL_GetError());
        return;
    }
    // SDL's software renderer claims vsync but presents at once.
    SDL_RendererInfo info;
    paced_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    painter_ = std::make_unique<Painter>(renderer_, log_);
    // Text input runs only while an input field has the focus.
    SDL_StopTextInput();
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) screen_.density = ddpi;
    updateScreenSize();
    notePlacement();
}

void WindowSystem::showIcon() {
    SpriteAsset* icon = settings_.icon.asset();
    SDL_Surface* pixels = icon ? icon->pixels(log_) : nullptr;
    if (!pixels) return;
    SDL_SetWindowIcon(window_, pixels);
    if (pixels != icon->surface) SDL_FreeSurface(pixels);
}

WindowPlacement WindowSystem::startPlacement(int width, int height) const {
    const WindowPlacement centred{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, false};
    if (!settings_.placement) return centred;
    WindowPlacement remembered = *settings_.placement;
    if (settings_.sizeAsked) {
        remembered.width = width;
        remembered.height = height;
    }
    std::vector<DesktopRect> screens;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
        if (SDL_Rect r; SDL_GetDisplayUsableBounds(i, &r) == 0) screens.push_back({r.x, r.y, r.w, r.h});
    return boundToScreens(remembered, screens).value_or(centred);
}

void WindowSystem::notePlacement() {
    if (!window_ || fullscreen()) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        frameTop_ = top;
        frameLeft_ = left;
    }
}

void WindowSystem::savePlacement() {
    if (!keepPlacement_) return;
    notePlacement();
    // A new window is placed by its frame (title bar and borders included),
    // while SDL reports where its inside is: kept as the frame's corner, the
    // window opens where it was instead of creeping by a title bar each run.
    WindowPlacement place = windowed_;
    place.x -= frameLeft_;
    place.y -= frameTop_;
    place.fullscreen = fullscreen();
    keepPlacement_(place);
}

bool WindowSystem::fullscreen() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void WindowSystem::toggleFullscreen() {
    if (!window_) return;
    const bool leaving = fullscreen();
    if (!leaving) notePlacement();
    if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log_.warning("RENDER: cannot {} full screen: {}", leaving ? "leave" : "enter", SDL_GetError());
    // Not every video driver gives the window back as it was.
    if (leaving && !fullscreen()) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    updateScreenSize();
}

// The desktop's full-screen keys: F11, and Alt+Enter.
bool WindowSystem::fullscreenKey(const SDL_KeyboardEvent& key) const {
    const SDL_Keycode sym = key.keysym.sym;
    return sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0);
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
    int w = 0, h = 0, ww = 0, wh = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
    SDL_GetWindowSize(window_, &ww, &wh);
    applyDrawableSize(screen_, w, h, ww, wh);
}

void WindowSystem::processInput() {
    if (!window_) return;
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            onClose_();
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) onClose_();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                updateScreenSize();
                SDL_GetWindowSize(window_, &ww, &wh);
            }
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_MOVED) notePlacement();
            input_.handleWindowEvent(event);
        } else if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && fullscreenKey(event.key)) {
            // These keys belong to the window, not to the game.
            if (event.type == SDL_KEYDOWN && !event.key.repeat) toggleFullscreen();
        } else {
            pointerToPixels(event, screen_, ww, wh);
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
    if (framesPresented_++ == 0) log_.info("RENDER: first frame presented");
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
