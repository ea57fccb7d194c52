#pragma once
// Components of the data tests (registered once, in codec_test.cpp).
#include <string>
#include <utility>
#include <vector>

#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "platform/data/component_table.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template.h"
#include "support/test_game.h"

namespace gs::test {

enum class Mood { Calm, Angry };
inline std::vector<std::pair<Mood, const char*>> enumNames(Mood) { return {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}}; }

// One field of every built-in kind.
class Fields : public Behaviour {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    glm::vec2 v2{0.0f};
    glm::vec3 v3{0.0f};
    glm::vec4 v4{0.0f};
    glm::quat turn{1, 0, 0, 0};
    std::vector<int> list;
    Mood mood = Mood::Calm;
    Ref<GameObject> target;
    Ref<Fields> other;
    std::vector<Ref<GameObject>> targets;
    Template spawn;

    int countAtAwake = -1;  // what awake found, to show data is in before it runs
    int hits = 0;           // run-time state: shown and copied, never set by data

    // Woken components, to show that a failed load wakes none.
    static int& woken() {
        static int total = 0;
        return total;
    }
    void awake() override {
        ++woken();
        countAtAwake = count;
    }

    template <class T>
    static void describe(T& t) {
        t.field("flag", &Fields::flag);
        t.field("count", &Fields::count);
        t.field("speed", &Fields::speed);
        t.field("label", &Fields::label);
        t.field("v2", &Fields::v2);
        t.field("v3", &Fields::v3);
        t.field("v4", &Fields::v4);
        t.field("turn", &Fields::turn);
        t.field("list", &Fields::list);
        t.field("mood", &Fields::mood);
        t.field("target", &Fields::target);
        t.field("other", &Fields::other);
        t.field("targets", &Fields::targets);
        t.field("spawn", &Fields::spawn);
        t.state("hits", &Fields::hits);
    }
};

// A second type, for references by component type name.
class Marker : public Behaviour {
public:
    int tally = 0;
    static int& destroyed() {
        static int total = 0;
        return total;
    }
    void onDestroy() override { ++destroyed(); }
    template <class T>
    static void describe(T& t) {
        t.field("tally", &Marker::tally);
    }
};

// Builds a scene from JSON text and hands back the result, errors included.
inline LoadResult build(World& world, const std::string& sceneText) {
    return buildScene(world, Json::parse(sceneText), "fixture");
}

// The folder of the data tests' scenes and templates.
inline std::filesystem::path fixtures(const std::string& sub) { return std::filesystem::path(GAPSHOT_TEST_DATA) / "core" / sub; }

// A headless game whose data paths lead into a fixture folder.
inline EngineOptions onFixtures(const std::string& sub) { return TestGame::withAssets(fixtures(sub)); }

}  // namespace gs::test
