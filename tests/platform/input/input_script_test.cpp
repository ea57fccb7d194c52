/*
 * Feeds JSON lines to the InputSystem and checks that game code reads them as it would read real
 * pointers and keys. The usual path is to load a scene, pass lines to scriptEvent, run a frame and
 * read game.input(); faulty lines are followed into the log instead. The last test goes the other
 * way as well: SDL events are recorded to a file, and its lines are then played into a second
 * game.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace {

using gs::Json;
using gs::Key;
using gs::test::TestGame;

// Expects the line to be recognised as input, which does not mean it is valid: an unknown key or a
// field of the wrong kind also returns true and is reported in the log. A line of another sort,
// such as a click, returns false.
void script(TestGame& game, const char* line) {
    EXPECT_TRUE(game.engine().system<gs::InputSystem>()->scriptEvent(Json::parse(line))) << line;
}

constexpr const char* kPuckUnderCamera = R"({"version":1,"objects":[
  {"name":"Camera","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera"}]},
  {"name":"Puck","position":[1,-2,0],"components":[{"type":"SphereCollider","radius":0.5}]}]})";

TEST(ScriptedInput, WorldAndWindowPointsDriveTheSamePressAsRealEvents) {
    TestGame game;
    game.loadJson(kPuckUnderCamera);
    // wx and wy name a point of the world, while x and y in the later line name a pixel of the
    // window.
    script(game, R"({"t":0,"pointer":"down","wx":1,"wy":-2,"id":3})");
    game.frames(1);
    // At 80 pixels per unit around the centre (360, 640), x is 360 + 1 * 80 = 440 and y is 640 + 2
    // * 80 = 800, since world y points up and pixel y down.
    EXPECT_EQ(game.input().pointerPosition(), glm::vec2(440, 800));
    EXPECT_EQ(game.input().currentPointerId(), 3);
    script(game, R"({"t":0,"pointer":"move","x":460,"y":790,"id":3})");
    game.frames(1);
    // 18 across the 720 pixels of the screen's short side.
    EXPECT_FLOAT_EQ(game.input().getAxis("Mouse X"), 20 * 18.0f / 720);
    // Pixel y falls from 800 to 790, and the axis turns the sign round to read 0.25.
    EXPECT_FLOAT_EQ(game.input().getAxis("Mouse Y"), 10 * 18.0f / 720) << "upward movement reads positive";
    // The axis holds the movement of a single frame, so a frame without events brings it back to
    // 0.
    game.frames(1);
    EXPECT_FLOAT_EQ(game.input().getAxis("Mouse X"), 0.0f);
}

// The same share of the screen reads the same on a phone, a tablet and a landscape desktop window.
TEST(ScriptedInput, PointerMovementReadsByTheShareOfTheScreensShortSide) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2340}, std::pair{1280, 720}}) {
        gs::EngineOptions options = TestGame::defaults();
        options.width = width;
        options.height = height;
        TestGame game(options);
        game.loadJson(kPuckUnderCamera);
        // 72 pixels for the first and last window and 108 for the second; a tenth of the 18 units
        // across the short side is 1.8 each time.
        const float tenth = std::min(width, height) / 10.0f;
        game.input().injectPointer(0, gs::PointerPhase::Down, {100, 100});
        game.frames(1);
        game.input().injectPointer(0, gs::PointerPhase::Move, {100 + tenth, 100});
        game.frames(1);
        EXPECT_NEAR(game.input().getAxis("Mouse X"), 1.8f, 1e-4f) << width << "x" << height;
    }
}

TEST(ScriptedInput, AKeyLineTapsTheKeyAndPhasesHoldIt) {
    TestGame game;
    game.loadJson(kPuckUnderCamera);
    // Without a phase the line is a press and a release together, so the same frame reports both
    // edges and the key is not held afterwards.
    script(game, R"({"t":0,"key":"escape"})");
    game.frames(1);
    EXPECT_TRUE(game.input().getKeyDown(Key::Escape));
    EXPECT_TRUE(game.input().getKeyUp(Key::Escape));
    EXPECT_FALSE(game.input().getKey(Key::Escape));
    script(game, R"({"t":0,"key":"d","phase":"down"})");
    script(game, R"({"t":0,"key":"up","phase":"down"})");
    // The first frame takes the presses; the second shows what remains of them, keys held but no
    // longer newly down.
    game.frames(2);
    EXPECT_FALSE(game.input().getKeyDown(Key::D)) << "only the frame it went down";
    EXPECT_EQ(game.input().getAxis("Horizontal"), 1.0f);
    EXPECT_EQ(game.input().getAxis("Vertical"), 1.0f);
    // D is still held from the script line, so this also shows that injected and scripted keys
    // feed the same axis.
    game.input().injectKey(Key::Left, true);
    game.frames(1);
    EXPECT_EQ(game.input().getAxis("Horizontal"), 0.0f) << "left and D cancel";
}

TEST(ScriptedInput, BadLinesAndUnknownAxesAreLoggedOnce) {
    TestGame game;
    game.loadJson(kPuckUnderCamera);
    // Drops what loading may have logged, so the counts below cover this test's lines alone.
    game.log().clearLines();
    script(game, R"({"t":0,"pointer":"press","x":1,"y":2})");
    script(game, R"({"t":0,"key":"hyperspace"})");
    EXPECT_FALSE(game.engine().system<gs::InputSystem>()->scriptEvent(Json::parse(R"({"t":0,"click":"Menu"})")));
    EXPECT_EQ(game.input().getAxis("Jump"), 0.0f);
    // Asked a second time because the warning must come once per axis name, not once per call.
    EXPECT_EQ(game.input().getAxis("Jump"), 0.0f);
    int errors = 0;
    int warnings = 0;
    for (const auto& line : game.log().lines()) {
        // rfind from position 0 tests whether the text starts with the prefix, and each true
        // condition adds 1.
        errors += line.level == gs::Log::Level::Error && line.text.rfind("INPUT:", 0) == 0;
        warnings += line.level == gs::Log::Level::Warning && line.text.find("'Jump'") != std::string::npos;
    }
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(warnings, 1);
}

// Values of the wrong kind once ended the program; each is now an error naming its field.
TEST(ScriptedInput, ValuesOfTheWrongKindAreErrorsNamingTheirField) {
    struct Case {
        const char* line;
        const char* field;
    };
    // 4294967296 is 2^32, which would wrap to 0 in 32 bits, and 1e39 is beyond the largest float,
    // about 3.4e38. 3e38 still fits a float, so it is reported for its distance from the screen
    // and not by field name.
    const Case cases[] = {
        {R"({"t":0,"pointer":"down","id":"a","x":1,"y":2})", "field 'id'"},
        {R"({"t":0,"pointer":"down","id":4294967296,"x":1,"y":2})", "field 'id'"},
        {R"({"t":0,"pointer":5,"x":1,"y":2})", "field 'pointer'"},
        {R"({"t":0,"pointer":"down","x":null,"y":2})", "field 'x'"},
        {R"({"t":0,"pointer":"down","wx":[1],"wy":2})", "field 'wx'"},
        {R"({"t":0,"pointer":"down","x":1e39,"y":2})", "field 'x'"},
        {R"({"t":0,"pointer":"down","x":3e38,"y":2})", "far off the screen"},
        {R"({"t":0,"key":null})", "field 'key'"},
        {R"({"t":0,"key":"a","phase":5})", "field 'phase'"},
    };
    TestGame game;
    game.loadJson(kPuckUnderCamera);
    for (const Case& c : cases) {
        // Several cases expect the same field name, so an error left from an earlier one could
        // pass for this one's.
        game.log().clearLines();
        script(game, c.line);
        game.frames(1);
        EXPECT_TRUE(game.log().contains(gs::Log::Level::Error, c.field)) << c.line;
    }
}

SDL_Event mouseDown(int x, int y) {
    // The empty braces zero the event, so fields not set here hold no stray values.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's pixels.
SDL_Event fingerDown(SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event escape(bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(ScriptedInput, RecordedWindowEventsReplayAsAScript) {
    const TempFolder scratch;
    const auto file = scratch / "recorded.jsonl";
    {
        TestGame recording;
        // A second InputSystem on the same world, given a file to write. It is destroyed at the
        // end of the block, before the game whose world it uses, and the file is read only after
        // that.
        gs::InputSystem recorder(recording.world(), file);
        for (const SDL_Event& e : {mouseDown(440, 800), fingerDown(70, 0.5f, 0.5f), fingerDown(71, 0.25f, 0.5f),
                                   escape(false), escape(true) /* repeats are not recorded */})
            recorder.handleWindowEvent(e);
        // Events are written as the frame handles them, with its number.
        recorder.processInput();
    }
    std::ifstream in(file);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["pointer"], "down");
    EXPECT_EQ(lines[0]["x"], 440);
    EXPECT_FALSE(lines[0].contains("id")) << "the mouse is pointer 0";
    EXPECT_EQ(lines[1]["id"], 1) << "fingers take the lowest free pointer from 1";
    EXPECT_EQ(lines[2]["id"], 2);
    // 0.25 * 720 = 180 across and 0.5 * 1280 = 640 down.
    EXPECT_EQ(lines[2]["x"], 180) << "finger positions are fractions of the screen";
    EXPECT_EQ(lines[2]["y"], 640);
    EXPECT_EQ(lines[3]["key"], "escape");
    EXPECT_EQ(lines[3]["phase"], "down");
    EXPECT_EQ(lines[3]["frame"], 0);

    TestGame game;
    game.loadJson(kPuckUnderCamera);
    for (const Json& line : lines) EXPECT_TRUE(game.engine().system<gs::InputSystem>()->scriptEvent(line));
    game.frames(1);
    // The recording has a press and no release, so the key stays held; had the phase been lost,
    // the line would have replayed as a tap.
    EXPECT_TRUE(game.input().getKey(Key::Escape));
}

}  // namespace
