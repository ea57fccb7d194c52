// One frame of 40 turned sprites, two bands and 30 UI elements drawn through
// the engine, against a bare SDL loop drawing the same textures with the same
// software renderer in the same run.
//
// The drawn arcade frame (the busiest level in play, at 9 s) in a portrait and
// a landscape window shape, beside bare SDL drawing the same pictures at the
// same places on the same renderer, each cut to the screen the plain way.
//
// The same arcade frame (at 1 s during the opponent search, at 9 s in play)
// off-screen, as headless runs and the benchmark above draw it, beside the
// same frame in a window ("ratio"). The window needs a display at least
// 720 x 1280 (DISPLAY, e.g. `Xvfb :23 -screen 0 900x1400x24`); without one
// that pair is skipped.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "bench_pairs.h"
#include "platform/data/assets.h"
#include "platform/render/painter.h"
#include "platform/render/window_system.h"
#include "support/test_game.h"

namespace {

// At orthographic size 6.4 the camera shows 12.8 units over 1280 pixels, hence 100 pixels a unit.
// The bare side works from these constants, while sceneJson() writes 6.4, the sprite size 0.9 and
// the band width 0.12 as plain text, so a change here has to be made there as well or the two
// sides stop drawing the same picture.
constexpr int kWidth = 720, kHeight = 1280;
constexpr int kSprites = 40, kImages = 20, kTexts = 10;
constexpr float kPixelsPerUnit = 100.0f;  // orthographic size 6.4 on 1280 pixels
constexpr float kPuckSize = 0.9f;

// Cycles through 18 pictures with a two-digit number: 7 gives puck_07.png and 18 starts over at
// puck_00.png, so 40 sprites share 18 files.
std::string puckFile(int i) {
    const int n = i % 18;
    return std::string("sprites/pucks/puck_") + (n < 10 ? "0" : "") + std::to_string(n) + ".png";
}
const char* kIcons[] = {"sprites/icons/coin.png", "sprites/icons/star.png", "sprites/icons/home.png", "sprites/icons/play.png"};

// Nine to a row, in world units with y up: sprite 39 is in column 3 of row 4, at (-0.75, 2.4). The
// columns are 0.75 apart and the sprites 0.9 wide, so neighbours overlap and the order of drawing
// shows. The division i / 9 has to stay an integer one.
glm::vec2 puckPlace(int i) { return {-3.0f + 0.75f * static_cast<float>(i % 9), -4.0f + 1.6f * static_cast<float>(i / 9)}; }
// Degrees, counter-clockwise as the scene counts them: 0 for the first sprite, 351 for the last.
float puckTurn(int i) { return 9.0f * static_cast<float>(i); }
// The centre of the icon, seven to a row: icon 19 is at (560, 1180).
glm::vec2 imagePlace(int i) { return {60.0f + 100.0f * static_cast<float>(i % 7), 1000.0f + 90.0f * static_cast<float>(i / 7)}; }  // canvas, y up
glm::vec2 textPlace(int i) { return {120.0f + 240.0f * static_cast<float>(i % 3), 80.0f + 50.0f * static_cast<float>(i / 3)}; }
// World units; z plays no part in the bare drawing. Each band must keep exactly three points,
// because kBandIndices is written for that number.
const std::vector<std::vector<glm::vec3>> kBands = {{{-3, -5, 0}, {0, -5.6f, 0}, {3, -5, 0}}, {{-3, 5, 0}, {0, 5.6f, 0}, {3, 5, 0}}};

// The text of the scene for the engine's side, using the same place functions as BareScene. The
// camera comes first without a comma, so each later object at the top level brings its own comma
// in front.
std::string sceneJson() {
    std::string objects = R"({"name":"Camera","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera","orthographicSize":6.4}]})";
    for (int i = 0; i < kSprites; ++i) {
        const glm::vec2 p = puckPlace(i);
        objects += R"(,{"name":"Puck)" + std::to_string(i) + R"(","position":[)" + std::to_string(p.x) + "," + std::to_string(p.y) +
                   R"(,0],"rotation":[0,0,)" + std::to_string(puckTurn(i)) + R"(],"components":[{"type":"SpriteRenderer","sprite":")" +
                   puckFile(i) + R"(","size":[0.9,0.9]}]})";
    }
    for (size_t b = 0; b < kBands.size(); ++b) {
        std::string points;
        // The first point opens with "[" and later ones with ",[", which gives "[x,y,0],[x,y,0]"
        // for the array around it.
        for (const glm::vec3& p : kBands[b]) points += (points.empty() ? "[" : ",[") + std::to_string(p.x) + "," + std::to_string(p.y) + ",0]";
        objects += R"(,{"name":"Band)" + std::to_string(b) + R"(","components":[{"type":"LineRenderer","width":0.12,"color":[1,0.3,0.2,1],"positions":[)" +
                   points + "]}]}";
    }
    std::string ui;
    // Children of the canvas. Only the first icon goes without a leading comma; the labels below
    // always write one and so rely on kImages being above zero. With both anchors at [0,0],
    // positions count from the canvas's lower left corner.
    for (int i = 0; i < kImages; ++i) {
        const glm::vec2 p = imagePlace(i);
        ui += std::string(i ? "," : "") + R"({"name":"Icon)" + std::to_string(i) + R"(","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,0],)"
              R"("anchoredPosition":[)" + std::to_string(p.x) + "," + std::to_string(p.y) + R"(],"sizeDelta":[80,80]},{"type":"Image","sprite":")" +
              kIcons[i % 4] + R"("}]})";
    }
    for (int i = 0; i < kTexts; ++i) {
        const glm::vec2 p = textPlace(i);
        ui += R"(,{"name":"Label)" + std::to_string(i) + R"(","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,0],)"
              R"("anchoredPosition":[)" + std::to_string(p.x) + "," + std::to_string(p.y) + R"(],"sizeDelta":[220,44]},{"type":"Text","text":"Label )" +
              std::to_string(i) + R"(","fontSize":28}]})";
    }
    objects += R"(,{"name":"Canvas","components":[{"type":"Canvas"},{"type":"RectTransform"}],"children":[)" + ui + "]}";
    return R"({"version":1,"objects":[)" + objects + "]}";
}

// Draws one unchanging scene: the game is not advanced inside the loop, so only drawing is timed.
// No ratio is reported here; the time is to be read beside that of bareSdlFrame.
void engineFrame(benchmark::State& state) {
    gs::test::TestGame game;
    game.loadJson(sceneJson());
    game.frames(1);
    game.engine().drawFrame();  // textures and rendered strings are made once, as in a running game
    for (auto _ : state) benchmark::DoNotOptimize(game.engine().drawFrame());
}
BENCHMARK(engineFrame)->Unit(benchmark::kMicrosecond);

// The same drawing written straight against SDL, with everything placed beforehand.
class BareScene {
public:
    // The renderer has to exist before anything is loaded, since every texture is made for it. It
    // draws into surface_ in memory, without a window.
    BareScene() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        for (int i = 0; i < kSprites; ++i) {
            const glm::vec2 p = puckPlace(i);
            const float size = kPuckSize * kPixelsPerUnit;
            // From the middle of the screen, y turned downwards, then back by half the size
            // because SDL places a rectangle by its top left corner. Sprite 0 at (-3, -4) is 90
            // pixels wide and lands at (15, 995). SDL turns clockwise for positive degrees, hence
            // the minus sign.
            sprites_.push_back({load(puckFile(i)), {kWidth / 2 + p.x * kPixelsPerUnit - size / 2, kHeight / 2 - p.y * kPixelsPerUnit - size / 2, size, size}, -puckTurn(i)});
        }
        for (int i = 0; i < kImages; ++i) {
            const glm::vec2 p = imagePlace(i);
            // From the centre with y up to the top left corner with y down: icon 0 at (60, 1000)
            // gives (20, 240).
            images_.push_back({load(kIcons[i % 4]), {p.x - 40, kHeight - p.y - 40, 80, 80}});
        }
        TTF_Init();
        TTF_Font* font = TTF_OpenFont(GAPSHOT_FONT_DIR "/DejaVuSans.ttf", 28);
        for (int i = 0; i < kTexts; ++i) {
            // Wrapped at 220 pixels, the width of the label's box in the scene.
            SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, ("Label " + std::to_string(i)).c_str(), {255, 255, 255, 255}, 220);
            const glm::vec2 p = textPlace(i);
            SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            // The text starts at the top left corner of its 220 x 44 box and keeps its rendered
            // size, so it is not scaled. Label 0 at (120, 80) starts at (10, 1178).
            images_.push_back({t, {p.x - 110, kHeight - p.y - 22, float(s->w), float(s->h)}});
            SDL_FreeSurface(s);
        }
        TTF_CloseFont(font);
        const Uint32 white = 0xFFFFFFFF;
        // This surface borrows the memory of `white` instead of copying it, so it must be used and
        // freed while `white` is in scope. A white texture leaves the bands' vertex colours as
        // they are.
        SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(&white), 1, 1, 32, 4, SDL_PIXELFORMAT_ARGB8888);
        white_ = SDL_CreateTextureFromSurface(renderer_, pixel);
        SDL_FreeSurface(pixel);
        for (const auto& band : kBands) bands_.push_back(bandMesh(band));
    }
    // Destroying the renderer also frees its textures, so none is destroyed one by one. The
    // surface goes last because the renderer draws into it.
    ~BareScene() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // Back to front: sprites, bands, then icons and labels. SDL may queue drawing calls, and the
    // flush at the end makes their work part of the iteration that issued them.
    void draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Sprite& s : sprites_) {
            SDL_SetTextureColorMod(s.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(s.texture, 255);
            SDL_RenderCopyExF(renderer_, s.texture, nullptr, &s.target, s.degrees, nullptr, SDL_FLIP_NONE);
        }
        for (const auto& mesh : bands_)
            SDL_RenderGeometry(renderer_, white_, mesh.data(), static_cast<int>(mesh.size()), kBandIndices, 12);
        for (const Image& image : images_) {
            SDL_SetTextureColorMod(image.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(image.texture, 255);
            SDL_RenderCopyF(renderer_, image.texture, nullptr, &image.target);
        }
        SDL_RenderFlush(renderer_);
    }

private:
    // `target` is in pixels before turning; `degrees` is clockwise, about the centre of the
    // target.
    struct Sprite {
        SDL_Texture* texture;
        SDL_FRect target;
        double degrees;
    };
    // An upright picture, used for both icons and rendered labels.
    struct Image {
        SDL_Texture* texture;
        SDL_FRect target;
    };
    // Each point of a band gives an upper vertex 2k and a lower one 2k + 1. Two triangles fill
    // each stretch between points: 0-1-2 and 1-3-2 for the first, 2-3-4 and 3-5-4 for the second.
    static constexpr int kBandIndices[12] = {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4};

    // Makes a new texture on every call, so sprites with the same file do not share one. The
    // picture is converted to the pixel format of the target surface first.
    SDL_Texture* load(const std::string& file) {
        SDL_Surface* loaded = IMG_Load((gs::defaultAssetsRoot() / file).c_str());
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, converted);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);  // the engine draws its pictures smoothed
        SDL_FreeSurface(loaded);
        SDL_FreeSurface(converted);
        return t;
    }
    // Half the width of 0.12 units is 6 pixels, set off straight up and down and not across the
    // line, so the gently sloping bands come out very slightly thinner. The point (0, -5.6) gives
    // vertices at y 1194 and 1206. The colour is the scene's 1, 0.3, 0.2 in bytes.
    static std::vector<SDL_Vertex> bandMesh(const std::vector<glm::vec3>& points) {
        std::vector<SDL_Vertex> mesh;
        const float half = 0.06f * kPixelsPerUnit;
        for (const glm::vec3& p : points) {
            const SDL_FPoint at{kWidth / 2 + p.x * kPixelsPerUnit, kHeight / 2 - p.y * kPixelsPerUnit};
            mesh.push_back({{at.x, at.y - half}, {255, 77, 51, 255}, {0, 0}});
            mesh.push_back({{at.x, at.y + half}, {255, 77, 51, 255}, {0, 1}});
        }
        return mesh;
    }

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    SDL_Texture* white_;
    std::vector<Sprite> sprites_;
    std::vector<Image> images_;
    std::vector<std::vector<SDL_Vertex>> bands_;
};

// The first drawing is left out of the timing, as in engineFrame.
void bareSdlFrame(benchmark::State& state) {
    BareScene scene;
    scene.draw();
    for (auto _ : state) scene.draw();
}
BENCHMARK(bareSdlFrame)->Unit(benchmark::kMicrosecond);

// The arcade's busiest level `seconds` after the scene load, drawn by the program's own set-up.
std::unique_ptr<gs::Engine> arcadeAt(double seconds, bool headless, int width = kWidth, int height = kHeight) {
    // Both sides of a pair build their engine here with the same seed, level and preferences, so
    // that they reach a like moment of play.
    gs::EngineOptions options;
    options.headless = headless;
    options.width = width;
    options.height = height;
    options.memoryPrefs = true;
    options.logToStderr = false;
    options.seed = 1;
    options.prefInts = {{"levelNum", 9}, {"sfx", 1}, {"music", 1}};
    auto engine = std::make_unique<gs::Engine>(options);
    setupGame(*engine, GameOptions{.autoplay = true});
    engine->start("arcade");
    engine->run(seconds, std::nullopt);  // a window runs on the wall clock
    return engine;
}

// Times drawing alone, as the game stands still in the loop. The window's frame counts as the bare
// side and the off-screen one is reported against it; both form the same key from the seconds,
// such as "drawnArcade9", which is what joins them.
void drawnArcadeFrame(benchmark::State& state, gs::Engine& engine, bool bare) {
    state.counters["width"] = engine.screen().width;
    state.counters["height"] = engine.screen().height;
    engine.drawFrame();  // textures and rendered strings are made once, as in a running game
    const bench_pairs::LoopTimer timer;
    for (auto _ : state) benchmark::DoNotOptimize(engine.drawFrame());
    if (bare)
        bench_pairs::noteBare("drawnArcade" + std::to_string(state.range(0)), state, timer.secondsPerIteration(state));
    else
        bench_pairs::reportRatio(state, "drawnArcade" + std::to_string(state.range(0)), timer.secondsPerIteration(state));
}

void WindowArcadeFrameDrawn(benchmark::State& state) {
    // Checked before the engine is built, as that would open a window.
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no display: set DISPLAY (Xvfb -screen 0 900x1400x24)");
    std::unique_ptr<gs::Engine> engine = arcadeAt(static_cast<double>(state.range(0)), false);
    // A frame of another size has a different number of pixels, so its time could not be set
    // against the off-screen one.
    if (engine->screen().width != kWidth || engine->screen().height != kHeight)
        return state.SkipWithError("the window is not 720 x 1280: the display is too small");
    drawnArcadeFrame(state, *engine, true);
}


void OffscreenArcadeFrameDrawn(benchmark::State& state) {
    std::unique_ptr<gs::Engine> engine = arcadeAt(static_cast<double>(state.range(0)), true);
    drawnArcadeFrame(state, *engine, false);
}
// What a hand-written SDL loop does with the calls the engine made for one
// frame: a straight picture is cut to the screen with the matching share of
// its source, a turned one is drawn whole.
void drawPlainly(SDL_Renderer* renderer, const std::vector<gs::PaintCall>& calls) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const gs::PaintCall& call : calls) {
        // A call without a clip has to lift the one left by the call before it.
        SDL_RenderSetClipRect(renderer, call.clip ? &*call.clip : nullptr);
        SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
        SDL_SetTextureAlphaMod(call.texture, call.color.a);
        // Meshes go out as recorded. Without indices SDL takes the vertices in order, three to a
        // triangle.
        if (!call.vertices.empty()) {
            SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                               call.indices.empty() ? nullptr : call.indices.data(), static_cast<int>(call.indices.size()));
            continue;
        }
        const SDL_FRect target{call.target.x, call.target.y, call.target.w, call.target.h};
        // Once turned or mirrored, the visible part no longer matches a simple share of the
        // source, so SDL does the cutting.
        if (call.degrees != 0.0f || call.flip != SDL_FLIP_NONE) {
            SDL_RenderCopyExF(renderer, call.texture, &call.source, &target, call.degrees, nullptr, call.flip);
            continue;
        }
        const SDL_FRect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        SDL_FRect shown{};
        // Skips what lies off the screen. An empty target does not intersect either, which keeps
        // the divisions below from meeting a zero width or height.
        if (!SDL_IntersectFRect(&target, &screen, &shown)) continue;
        // Source pixels per screen pixel. A source 50 wide shown 100 wide at x -20 has 80 pixels
        // on screen: kx is 0.5, so the cut starts 10 into the source and is 40 wide. The start is
        // rounded down and the size up, and never below 1.
        const float kx = static_cast<float>(call.source.w) / target.w, ky = static_cast<float>(call.source.h) / target.h;
        const SDL_Rect source{call.source.x + static_cast<int>((shown.x - target.x) * kx), call.source.y + static_cast<int>((shown.y - target.y) * ky),
                              std::max(1, static_cast<int>(std::ceil(shown.w * kx))), std::max(1, static_cast<int>(std::ceil(shown.h * ky)))};
        SDL_RenderCopyF(renderer, call.texture, &source, &shown);
    }
    // The renderer belongs to the engine's painter, so the last call's clip is not left on it.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
}

// Part of the pair's key, such as "720x1280"; both sides must form it alike.
std::string shapeName(const benchmark::State& state) { return std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)); }

void BareArcadeFrameDrawn(benchmark::State& state) {
    std::unique_ptr<gs::Engine> engine = arcadeAt(9.0, true, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<gs::PaintCall> calls;
    // The first frame makes the textures and yields the painter; only the second is recorded. The
    // recorded calls point at textures they do not own, so the engine has to live as long as they
    // are replayed.
    gs::Painter* painter = engine->drawFrame();
    painter->recordInto(&calls);
    engine->drawFrame();
    // `calls` is destroyed before the engine, so the painter must not keep its address.
    painter->recordInto(nullptr);
    state.counters["calls"] = static_cast<double>(calls.size());
    const bench_pairs::LoopTimer timer;
    for (auto _ : state) drawPlainly(painter->sdl(), calls);
    bench_pairs::noteBare("arcadeShape" + shapeName(state), state, timer.secondsPerIteration(state));
}

// Same seed, shape and moment as BareArcadeFrameDrawn, but each iteration goes through the
// engine's whole drawing and not just a replay of its calls.
void ArcadeFrameDrawn(benchmark::State& state) {
    std::unique_ptr<gs::Engine> engine = arcadeAt(9.0, true, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine->drawFrame();
    const bench_pairs::LoopTimer timer;
    for (auto _ : state) benchmark::DoNotOptimize(engine->drawFrame());
    bench_pairs::reportRatio(state, "arcadeShape" + shapeName(state), timer.secondsPerIteration(state));
}

// Each window frame before the same frame off-screen; each bare frame before the engine's.
void registerDrawnArcadeFrames() {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        benchmark::RegisterBenchmark("BareArcadeFrameDrawn", BareArcadeFrameDrawn)->Args({width, height})->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("ArcadeFrameDrawn", ArcadeFrameDrawn)->Args({width, height})->Unit(benchmark::kMicrosecond);
    }
    // The fixed count spares the library from calling the function repeatedly to find one; each
    // call would play the arcade up to its moment again, for the window in real time.
    for (const int seconds : {1, 9}) {
        benchmark::RegisterBenchmark("WindowArcadeFrameDrawn", WindowArcadeFrameDrawn)->Arg(seconds)->Iterations(500)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("OffscreenArcadeFrameDrawn", OffscreenArcadeFrameDrawn)->Arg(seconds)->Iterations(500)->Unit(benchmark::kMicrosecond);
    }
}
// Registers while the program's globals are set up, ahead of main; the comma expression only
// supplies a value to initialise with.
[[maybe_unused]] const bool registered = (registerDrawnArcadeFrames(), true);

}  // namespace
