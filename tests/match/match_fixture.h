#pragma once
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/manager.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "support/test_game.h"

namespace match_test {

// A fixture scene of tests/data/match; "@DATA@" in it stands for the test data
// folder as games made with TestGame::withTestData() see it.
inline gs::Json fixture(const std::string& name) {
    std::ifstream in(std::string(GAPSHOT_TEST_DATA) + "/match/" + name);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    for (size_t at = s.find("@DATA@"); at != std::string::npos; at = s.find("@DATA@", at))
        s.replace(at, 6, gs::test::TestGame::kTestData);
    return gs::Json::parse(s);
}

inline gs::Json* findObject(gs::Json& objects, const std::string& name) {
    for (gs::Json& object : objects) {
        if (object.value("name", "") == name) return &object;
        if (object.contains("children"))
            if (gs::Json* found = findObject(object["children"], name)) return found;
    }
    return nullptr;
}

// Sets fields of the component `type` on the first object called `objectName`.
inline void patch(gs::Json& scene, const std::string& objectName, const std::string& type, const gs::Json& fields) {
    gs::Json* object = findObject(scene["objects"], objectName);
    ASSERT_TRUE(object) << objectName;
    for (gs::Json& component : (*object)["components"])
        if (component["type"] == type) {
            component.update(fields);
            return;
        }
    FAIL() << objectName << " has no " << type;
}

inline std::string level(const std::string& file) { return std::string(gs::test::TestGame::kTestData) + "/match/levels/" + file; }

// The arcade fixture: prefs are set before `start` loads the scene and runs its first frame.
class ArcadeMatch : public ::testing::Test {
protected:
    // Starts over with a fresh game, for tables of cases.
    void restart(uint32_t seed = 1) {
        game_.reset();
        gs::EngineOptions options = gs::test::TestGame::withTestData();
        options.seed = seed;
        game_.emplace(options);
    }
    void start() {
        game().loadJson(scene.dump());
        game().frames(1);
        ASSERT_TRUE(Manager::instance(game().world())) << "the manager did not wake";
    }
    void startLevel(int levelNum) {
        game().prefs().setInt("levelNum", levelNum);
        start();
    }
    Manager& manager() { return *Manager::instance(game().world()); }
    gs::test::TestGame& game() { return *game_; }
    template <class T> T& at(const std::string& path) { return game().component<T>(path); }
    std::string text(const std::string& path) { return at<gs::Text>(path).text; }
    bool shown(const std::string& path) { return game().get(path).activeSelf(); }
    int pref(const char* key) { return game().prefs().getInt(key); }
    bool logged(gs::Log::Level level, const std::string& part) { return game().log().contains(level, part); }

    std::optional<gs::test::TestGame> game_{std::in_place, gs::test::TestGame::withTestData()};
    gs::Json scene = fixture("arcade.json");
};

}  // namespace match_test
