#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "support/test_game.h"

namespace {

using gs::Json;
using gs::Key;
using gs::test::TestGame;

void script(TestGame& game, const char* line) {
    EXPECT_TRUE(game.engine().system<gs::InputSystem>()->scriptEvent(Json::parse(line))) << line;
}

constexpr const char* kPuckUnderCamera = R"({"version":1,"objects":[
  {"name":"Camera","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera"}]},
  {"name":"Puck","position":[1,-2,0],"components":[{"type":"SphereCollider","radius":0.5}]}]})";

TEST(ScriptedInput, WorldAndWindowPointsDriveTheSamePressAsRealEvents) {
    TestGame game;
    game.loadJson(kPuckUnderCamera);
    script(game, R"({"t":0,"pointer":"down","wx":1,"wy":-2,"id":3})");
    game.frames(1);
    EXPECT_EQ(gs::Input::pointerPosition(), glm::vec2(440, 800));
    EXPECT_EQ(gs::Input::currentPointerId(), 3);
    script(game, R"({"t":0,"pointer":"move","x":460,"y":790,"id":3})");
    game.frames(1);
    EXPECT_FLOAT_EQ(gs::Input::getAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(gs::Input::getAxis("Mouse Y"), 1.0f) << "upward movement reads positive";
    game.frames(1);
    EXPECT_FLOAT_EQ(gs::Input::getAxis("Mouse X"), 0.0f);
}

TEST(ScriptedInput, AKeyLineTapsTheKeyAndPhasesHoldIt) {
    TestGame game;
    game.loadJson(kPuckUnderCamera);
    script(game, R"({"t":0,"key":"escape"})");
    game.frames(1);
    EXPECT_TRUE(gs::Input::getKeyDown(Key::Escape));
    EXPECT_TRUE(gs::Input::getKeyUp(Key::Escape));
    EXPECT_FALSE(gs::Input::getKey(Key::Escape));
    script(game, R"({"t":0,"key":"d","phase":"down"})");
    script(game, R"({"t":0,"key":"up","phase":"down"})");
    game.frames(2);
    EXPECT_FALSE(gs::Input::getKeyDown(Key::D)) << "only the frame it went down";
    EXPECT_EQ(gs::Input::getAxis("Horizontal"), 1.0f);
    EXPECT_EQ(gs::Input::getAxis("Vertical"), 1.0f);
    gs::input().injectKey(Key::Left, true);
    game.frames(1);
    EXPECT_EQ(gs::Input::getAxis("Horizontal"), 0.0f) << "left and D cancel";
}

TEST(ScriptedInput, BadLinesAndUnknownAxesAreLoggedOnce) {
    TestGame game;
    game.loadJson(kPuckUnderCamera);
    gs::log::clearLines();
    script(game, R"({"t":0,"pointer":"press","x":1,"y":2})");
    script(game, R"({"t":0,"key":"hyperspace"})");
    EXPECT_FALSE(game.engine().system<gs::InputSystem>()->scriptEvent(Json::parse(R"({"t":0,"click":"Menu"})")));
    EXPECT_EQ(gs::Input::getAxis("Jump"), 0.0f);
    EXPECT_EQ(gs::Input::getAxis("Jump"), 0.0f);
    int errors = 0;
    int warnings = 0;
    for (const auto& line : gs::log::lines()) {
        errors += line.level == gs::log::Level::Error && line.text.rfind("INPUT:", 0) == 0;
        warnings += line.level == gs::log::Level::Warning && line.text.find("'Jump'") != std::string::npos;
    }
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(warnings, 1);
}

TEST(ScriptedInput, RecordedRealEventsReplayAsAScript) {
    const auto file = std::filesystem::temp_directory_path() / "gapshot_record_test.jsonl";
    {
        gs::InputSystem recorder(file);
        recorder.realPointer(0, gs::PointerPhase::Down, {440, 800});
        recorder.realPointer(2, gs::PointerPhase::Up, {10, 20});
        recorder.realKey(27 /* SDLK_ESCAPE */, true, false);
        recorder.realKey(27, true, true);  // repeats are not recorded
    }
    std::ifstream in(file);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    std::filesystem::remove(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["pointer"], "down");
    EXPECT_EQ(lines[0]["x"], 440);
    EXPECT_FALSE(lines[0].contains("id"));
    EXPECT_EQ(lines[1]["id"], 2);
    EXPECT_EQ(lines[2]["key"], "escape");
    EXPECT_EQ(lines[2]["phase"], "down");

    TestGame game;
    game.loadJson(kPuckUnderCamera);
    for (const Json& line : lines) EXPECT_TRUE(game.engine().system<gs::InputSystem>()->scriptEvent(line));
    game.frames(1);
    EXPECT_TRUE(gs::Input::getKey(Key::Escape));
}

}  // namespace
