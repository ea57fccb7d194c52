// The gapshot page's program: the game in a browser page. The page's script
// (page.js) passes the query as arguments; main sets the game up and
// returns, and the browser runs one frame per animation frame from then on,
// since nothing may block a page.
#include <emscripten/emscripten.h>

#include <memory>

#include "app/game_setup.h"
#include "app/page_arguments.h"
#include "app/web/page_game.h"
#include "platform/app/report_writer.h"
#include "platform/camera/camera.h"
#include "platform/core/log.h"
#include "platform/data/object_report.h"
#include "platform/input/input_system.h"
#include "platform/render/window_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"

namespace {

// The page's one game, for the page's calls into it; it lasts until the game
// quits (its exit popup), when it is taken down as the program would end:
// sound stops, the store is saved. The page's calls find no game after that.
struct PageGame {
    explicit PageGame(const gs::EngineOptions& options) : engine(std::make_unique<gs::Engine>(options)) {}
    std::unique_ptr<gs::Engine> engine;
    bool readyTold = false;
    std::string inspected;  // the last inspect() text, until the next call
};
PageGame* page = nullptr;

void reportProblem(const std::string& text) {
    EM_ASM({ Module.gapshotProblem(UTF8ToString($0)); }, text.c_str());
}

void runFrame(void*) {
    gs::Engine& engine = *page->engine;
    engine.runFrame();
    const gs::WindowSystem* window = engine.system<gs::WindowSystem>();
    if (!page->readyTold && window && window->framesPresented() > 0) {
        page->readyTold = true;
        EM_ASM({ Module.gapshotPresented(); });
    }
    if (engine.quitRequested()) {
        emscripten_cancel_main_loop();
        page->engine.reset();
        EM_ASM({ Module.gapshotStopped(); });
    }
}

}  // namespace

gs::Engine* pageEngine() { return page ? page->engine.get() : nullptr; }

extern "C" {
// The --inspect document; "null" once the game has quit.
EMSCRIPTEN_KEEPALIVE const char* gapshot_inspect() {
    gs::Engine* engine = pageEngine();
    page->inspected = engine ? gs::inspectText(engine->inspect()) : "null";
    return page->inspected.c_str();
}
EMSCRIPTEN_KEEPALIVE long gapshot_frames() {
    gs::Engine* engine = pageEngine();
    const gs::WindowSystem* window = engine ? engine->system<gs::WindowSystem>() : nullptr;
    return window ? window->framesPresented() : 0;
}
// Where an object is on the canvas, in canvas pixels (y down), as "x y width
// height": a UI element's rectangle, or a world object's point (width and
// height 0) through the main camera; "" when there is no such object. The
// page's tests point and touch with it.
EMSCRIPTEN_KEEPALIVE const char* gapshot_where(const char* path) {
    page->inspected.clear();
    gs::Engine* engine = pageEngine();
    gs::GameObject* object = engine ? engine->world().find(path) : nullptr;
    if (!object) return "";
    glm::vec4 box(0.0f);
    if (const auto* rect = object->getComponent<gs::RectTransform>())
        box = rect->screenRect();
    else
        box = glm::vec4(glm::vec2(gs::mainCameraView(engine->world()).worldToScreen(object->transform().position())), 0.0f, 0.0f);
    page->inspected = std::to_string(box.x) + " " + std::to_string(box.y) + " " + std::to_string(box.z) + " " + std::to_string(box.w);
    return page->inspected.c_str();
}
// The page's text box (a phone's keyboard types there) holds `value`: the
// focused field takes it, cut to its limit, and `done` (Return, or the box
// let go) ends the edit. Gives back what the field holds, for the box to match.
EMSCRIPTEN_KEEPALIVE const char* gapshot_text_entry(const char* value, int done) {
    page->inspected.clear();
    gs::Engine* engine = pageEngine();
    gs::InputField* field = engine ? gs::InputField::focusedField(engine->world()) : nullptr;
    if (!field) return "";
    field->setText(value);
    page->inspected = field->text;
    if (done) field->endEdit();
    return page->inspected.c_str();
}
// The edges of the canvas that a notch, rounded corners or a system bar
// cover, in canvas pixels (the page reads them from CSS's safe-area insets).
EMSCRIPTEN_KEEPALIVE void gapshot_safe_area(int top, int right, int bottom, int left) {
    gs::Engine* engine = pageEngine();
    if (!engine) return;
    gs::Screen& screen = engine->screen();
    screen.safeTop = top;
    screen.safeRight = right;
    screen.safeBottom = bottom;
    screen.safeLeft = left;
}
// The browser's back button: the game's back key, pressed and released.
EMSCRIPTEN_KEEPALIVE void gapshot_back() {
    gs::Engine* engine = pageEngine();
    gs::InputSystem* input = engine ? engine->system<gs::InputSystem>() : nullptr;
    if (!input) return;
    input->injectKey(gs::Key::Escape, true);
    input->injectKey(gs::Key::Escape, false);
}
}

int main(int argc, char** argv) {
    const PageRun run = readPageArguments(std::vector<std::string>(argv + 1, argv + argc), "/data");
    for (const std::string& problem : run.problems) reportProblem(problem);
    page = new PageGame(run.line.engine);
    gs::Engine& engine = *page->engine;
    if (!run.storeRefused.empty())
        engine.log().error("PREFS: the browser refused to keep the store ({}); progress lasts only until the page closes",
                           run.storeRefused);
    setupGame(engine, GameOptions{});
    if (run.freshStore) engine.prefStore().deleteAll();
    if (!engine.start(run.line.scene)) {
        reportProblem("scene: no scene '" + run.line.scene + "' could be loaded; starting at the start scene");
        engine.start("0");
    }
    emscripten_set_main_loop_arg(&runFrame, nullptr, 0, false);
    return 0;
}
