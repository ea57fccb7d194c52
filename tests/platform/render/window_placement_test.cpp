// Where the window goes: the stored placement and the screens it must stay
// on, then a real window on SDL's dummy video driver (where it opens, the
// full-screen keys, what it leaves in the store for the next run).
#include "platform/render/window_placement.h"

#include <gtest/gtest.h>

#include "platform/app/window_memory.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/window_system.h"
#include "support/test_game.h"

namespace gs {

// GoogleTest finds this by argument-dependent lookup, so it must stay in gs beside
// WindowPlacement, outside the unnamed namespace. Failed comparisons then print the stored text
// form.
void PrintTo(const WindowPlacement& p, std::ostream* out) { *out << windowPlacementText(p); }

namespace {

TEST(WindowPlacement, ReadsBackWhatItWritesAndRefusesWhatIsNoPlacement) {
    // A negative x is valid, since a screen may lie left of the first one. The fullscreen field
    // may be left out and then reads as false. The refused texts cover a missing field, sizes of
    // zero, below zero or too large, a string, a fraction and an x too big for an int.
    const WindowPlacement placed{-1200, 40, 720, 1280, true};
    EXPECT_EQ(parseWindowPlacement(windowPlacementText(placed)), placed);
    EXPECT_EQ(parseWindowPlacement(R"({"x":5,"y":6,"width":300,"height":400})"), (WindowPlacement{5, 6, 300, 400, false}));
    for (const char* text : {"", "garbage", "[1,2,3,4]", R"({"x":5,"y":6,"width":300})",
                             R"({"x":5,"y":6,"width":0,"height":400})", R"({"x":5,"y":6,"width":300,"height":-4})",
                             R"({"x":5,"y":6,"width":300,"height":99999})", R"({"x":"5","y":6,"width":300,"height":400})",
                             R"({"x":5.5,"y":6,"width":300,"height":400})", R"({"x":1e12,"y":6,"width":300,"height":400})"})
        EXPECT_FALSE(parseWindowPlacement(text)) << text;
}

TEST(WindowPlacement, StaysOnTheScreensPresent) {
    // A laptop's screen at the origin and a larger one to its left, each less a panel.
    const std::vector<DesktopRect> twoScreens{{0, 0, 1280, 760}, {-1920, 0, 1920, 1040}};
    struct Case {
        const char* name;
        WindowPlacement remembered;
        std::vector<DesktopRect> screens;
        std::optional<WindowPlacement> expected;
    };
    // A window goes to the screen that shows most of it, shrinks to fit and then moves in. At x =
    // -600 with width 700, 600 columns lie on the left screen, so x becomes -700 and the right
    // edge meets 0. Hanging over the right edge, 1280 - 400 gives 880. A window on no screen is
    // centred on the first: (1280 - 300) / 2 = 490 and (760 - 200) / 2 = 280.
    const Case cases[] = {
        {"fits where it was", {100, 50, 400, 600, false}, twoScreens, WindowPlacement{100, 50, 400, 600, false}},
        {"on the second screen", {-1500, 100, 720, 900, true}, twoScreens, WindowPlacement{-1500, 100, 720, 900, true}},
        {"taller than its screen shrinks and moves up", {100, 300, 500, 1280, false}, twoScreens,
         WindowPlacement{100, 0, 500, 760, false}},
        {"hanging over the right edge moves in", {1000, 100, 400, 300, false}, twoScreens, WindowPlacement{880, 100, 400, 300, false}},
        {"mostly on the larger screen goes there", {-600, 100, 700, 900, false}, twoScreens,
         WindowPlacement{-700, 100, 700, 900, false}},
        {"its screen was unplugged: centred on the first", {-1500, 100, 720, 900, false}, {{0, 0, 1280, 760}},
         WindowPlacement{280, 0, 720, 760, false}},
        {"far off every screen", {40000, 40000, 300, 200, false}, twoScreens, WindowPlacement{490, 280, 300, 200, false}},
        {"no screen to go by", {100, 50, 400, 600, false}, {}, std::nullopt},
        {"screens without area count as none", {100, 50, 400, 600, false}, {{0, 0, 0, 0}}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(boundToScreens(c.remembered, c.screens), c.expected) << c.name;
}

}  // namespace

namespace test {
namespace {

// Queues a press and its release in SDL's event queue. Nothing reacts until the window's
// processInput runs.
void press(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
    }
}

WindowPlacement placementOf(SDL_Window* window) {
    WindowPlacement p;
    SDL_GetWindowPosition(window, &p.x, &p.y);
    SDL_GetWindowSize(window, &p.width, &p.height);
    // SDL's desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test is true
    // for both kinds of full screen.
    p.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    return p;
}

// Opens real windows that share one game, and with it one preference store, so a test can play
// several runs in a row. The window's callback writes to that store through the fixture, so a
// window must not outlive it; the tests hold theirs as locals, which go first.
class DesktopWindow : public ::testing::Test {
protected:
    // A window as the engine opens one: placed as the store remembers, and remembered there when it goes.
    std::unique_ptr<WindowSystem> open(int width = 360, int height = 640, bool sizeAsked = false) {
        WindowSystem::Settings settings;
        settings.headless = false;
        settings.width = width;
        settings.height = height;
        settings.sizeAsked = sizeAsked;
        // The store is read here, so a test must call remember before open.
        settings.placement = rememberedWindowPlacement(game.prefs(), game.log());
        auto window = std::make_unique<WindowSystem>(settings, screen, [] {}, game.input(), game.log(),
                                                     [this](const WindowPlacement& p) { rememberWindowPlacement(game.prefs(), p); });
        EXPECT_TRUE(window->hasWindow()) << "no window on the dummy video driver";
        return window;
    }
    // Writes the same key and text form that the platform uses, so a test can stand in for an
    // earlier run.
    void remember(const WindowPlacement& p) { game.prefs().setString(kWindowPlacementKey, windowPlacementText(p)); }
    std::optional<WindowPlacement> saved() { return parseWindowPlacement(game.prefs().getString(kWindowPlacementKey)); }

    TestGame game;
    Screen screen;
};

TEST_F(DesktopWindow, OpensWhereTheLastRunLeftItAndKeepsWhereThisOneDoes) {
    remember({30, 20, 300, 400, false});
    {
        // The inner block destroys the window before saved() reads the store, because the
        // placement is written when the window goes.
        const auto window = open();
        ASSERT_TRUE(window->hasWindow());
        EXPECT_EQ(placementOf(window->sdlWindow()), (WindowPlacement{30, 20, 300, 400, false}));
        SDL_SetWindowPosition(window->sdlWindow(), 50, 60);
        SDL_SetWindowSize(window->sdlWindow(), 320, 480);
        // Lets the window take in the move and resize made behind its back through SDL.
        window->processInput();
    }
    EXPECT_EQ(saved(), (WindowPlacement{50, 60, 320, 480, false}));
}

TEST_F(DesktopWindow, AnAskedSizeWinsOverTheRememberedOne) {
    remember({30, 20, 300, 400, false});
    const auto window = open(200, 250, true);
    ASSERT_TRUE(window->hasWindow());
    // The position still comes from the store; the size asked for replaces 300 x 400.
    EXPECT_EQ(placementOf(window->sdlWindow()), (WindowPlacement{30, 20, 200, 250, false}));
}

TEST_F(DesktopWindow, F11AndAltEnterToggleFullScreenAndTheGameSeesNeither) {
    remember({30, 20, 300, 400, false});
    {
        const auto window = open();
        ASSERT_TRUE(window->hasWindow());
        // Each press reaches the window, then the game's input step.
        const auto step = [&] {
            // The window must go first: it takes its full-screen keys out before the game's input
            // looks at what was pressed.
            window->processInput();
            game.input().processInput();
        };
        press(SDLK_F11);
        step();
        EXPECT_TRUE(window->fullscreen());
        press(SDLK_RETURN, KMOD_LALT);
        step();
        EXPECT_FALSE(window->fullscreen());
        // The Enter that left full screen must not also act in the game, for instance on a menu.
        EXPECT_FALSE(game.input().getKeyDown(Key::Return));
        // The keypad's Enter and the right Alt count as the shortcut too.
        press(SDLK_KP_ENTER, KMOD_RALT);
        step();
        EXPECT_TRUE(window->fullscreen());
        press(SDLK_RETURN);  // Enter alone is the game's
        step();
        EXPECT_TRUE(window->fullscreen());
        EXPECT_TRUE(game.input().getKeyDown(Key::Return));
    }
    // Full screen is remembered with the window it leaves to.
    EXPECT_EQ(saved(), (WindowPlacement{30, 20, 300, 400, true}));
    // A second window on the same store stands for the next run.
    const auto again = open();
    EXPECT_TRUE(again->fullscreen());
}

TEST_F(DesktopWindow, AStoredValueThatIsNoPlacementOpensCentredWithAWarning) {
    // The store takes any string, so a bad value shows up when the next window opens. With nothing
    // usable remembered, the width falls back to the 360 that open passes by default.
    game.prefs().setString(kWindowPlacementKey, "left of the door");
    const auto window = open();
    ASSERT_TRUE(window->hasWindow());
    EXPECT_EQ(placementOf(window->sdlWindow()).width, 360);
    EXPECT_TRUE(game.log().contains(Log::Level::Warning, "which is no window placement"));
}

}  // namespace
}  // namespace test
}  // namespace gs
