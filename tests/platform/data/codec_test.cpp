/*
 * Loads one object's fields from JSON text, one kind of value after another, and checks both the
 * loaded values and what inspectObject() shows of them; then feeds in wrong values and checks the
 * error each one gives. The fixture's load() wraps a fragment of fields in a whole scene and
 * passes it to build() on the test game's world, and the tests look the result up under the path
 * "Holder". The wrong values run one after another in a single world, so each failed load is
 * flushed away before the next.
 */
#include <gtest/gtest.h>

#include "platform/data/object_report.h"
#include "support/fields.h"
#include "support/test_game.h"

namespace gs::test {

// The other tests name both types in their scenes without repeating these lines.
GS_COMPONENT(Fields);
GS_COMPONENT(Marker);

namespace {

class Codecs : public ::testing::Test {
protected:
    // Declared before `world`, which is a reference taken from it: members are initialised in the
    // order they are declared.
    TestGame game{onFixtures("good")};
    World& world = game.world();

    // One object "Holder" with a Fields component built from `fields`.
    LoadResult load(const std::string& fields) {
        // `fields` is pasted in behind a comma, so it must hold at least one member and no outer
        // braces. The id "me" and the child give a fragment something to refer to, as "#me" and
        // "#me/Child".
        return build(world, R"({"version":1,"objects":[
            {"id":"me","name":"Holder","components":[{"type":"Fields",)" + fields + R"(}],
             "children":[{"name":"Child"}]}]})");
    }
};

TEST_F(Codecs, LoadEveryBuiltInKindAndShowItBackTheSameWay) {
    const LoadResult result = load(R"("flag":true,"count":-3,"speed":2.5,"label":"Zoë","v2":[1,2],"v3":[1,2,3],
        "v4":[1,2,3,4],"turn":[0,0,90],"list":[4,5,6],"mood":"Angry","target":"#me/Child","other":"#me",
        "targets":["#me",null,"#me/Child"],"spawn":"templates/holder.json")");
    ASSERT_TRUE(result.ok()) << result.errors.front().what();
    const Fields& f = game.component<Fields>("Holder");
    EXPECT_TRUE(f.flag);
    EXPECT_EQ(f.count, -3);
    EXPECT_FLOAT_EQ(f.speed, 2.5f);
    EXPECT_EQ(f.label, "Zoë");
    EXPECT_EQ(f.v2, glm::vec2(1, 2));
    EXPECT_EQ(f.v3, glm::vec3(1, 2, 3));
    EXPECT_EQ(f.v4, glm::vec4(1, 2, 3, 4));
    EXPECT_NEAR(glm::degrees(glm::angle(f.turn)), 90.0f, 1e-3f);
    EXPECT_EQ(f.list, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(f.mood, Mood::Angry);
    EXPECT_EQ(f.target.get(), game.find("Holder/Child"));
    // The same "#me" gives an object in `target` or `targets`, but here the Fields component on
    // that object, because the field holds a component.
    EXPECT_EQ(f.other.get(), &f);
    ASSERT_EQ(f.targets.size(), 3u);
    EXPECT_EQ(f.targets[0].get(), game.find("Holder"));
    EXPECT_EQ(f.targets[1].get(), nullptr);
    EXPECT_EQ(f.spawn.path(), "templates/holder.json");

    // References are shown as paths, not as the ids they were written with: "#me/Child" comes back
    // as "Holder/Child".
    const OrderedJson shown = inspectObject(*game.find("Holder"))["components"]["Fields"];
    const OrderedJson expected = OrderedJson::parse(R"({"flag":true,"count":-3,"speed":2.5,"label":"Zoë",
        "v2":[1.0,2.0],"v3":[1.0,2.0,3.0],"v4":[1.0,2.0,3.0,4.0],"turn":[0.0,0.0,90.0],"list":[4,5,6],"mood":"Angry",
        "target":"Holder/Child","other":"Holder","targets":["Holder",null,"Holder/Child"],"spawn":"templates/holder.json"})");
    for (const auto& [key, value] : expected.items()) {
        if (key == "turn") continue;  // compared with a tolerance below
        EXPECT_EQ(shown[key], value) << key;
    }
    EXPECT_NEAR(shown["turn"][2].get<float>(), 90.0f, 1e-3f);
    EXPECT_EQ(shown["enabled"], true);
}

TEST_F(Codecs, AWrongValueIsReportedAtItsField) {
    struct Case {
        const char* field;
        const char* value;
        const char* message;
        const char* reportedField = nullptr;  // when not "Fields.<field>"
    };
    // 4294967297 is 2^32 + 1, which would become 1 if cut to 32 bits; it has to be refused
    // instead. A wrong element of a list is reported with its index, a wrong number in a vector at
    // the field as a whole.
    const Case cases[] = {
        {"flag", "1", "expected true or false"},
        {"count", "1.5", "expected a whole number"},
        {"count", "4294967297", "expected a whole number"},
        {"speed", "\"fast\"", "expected a number"},
        {"label", "3", "expected a text"},
        {"v3", "[1]", "expected a list of 3 numbers"},
        {"v3", "[1,\"a\",2]", "expected a number"},
        {"v2", "[1,2,3]", "expected a list of 2 numbers"},
        {"turn", "\"up\"", "expected a list of 3 numbers"},
        {"list", "{}", "expected a list"},
        {"list", "[1,\"a\"]", "expected a whole number", "Fields.list[1]"},
        {"mood", "\"Sleepy\"", "unknown value 'Sleepy'"},
        {"mood", "2", "expected a name"},
        {"target", "\"me\"", "expected a reference"},
        {"targets", "[\"#me\",\"#nobody\"]", "no object with id 'nobody'", "Fields.targets[1]"},
        {"spawn", "\"templates/none.json\"", "template 'templates/none.json'"},
        {"spawn", "7", "expected the path of a template file"},
        // Beyond what a float holds: never an infinity that reaches the physics.
        {"speed", "1e39", "expected a number from"},
        {"v3", "[0,-3.5e38,0]", "expected a number from"},
        // Paths in data stay inside the assets folder.
        {"spawn", "\"/etc/passwd\"", "is absolute"},
        {"spawn", "\"templates/../../holder.json\"", "leads out of the assets folder"},
    };
    for (const Case& c : cases) {
        const LoadResult result = load("\"" + std::string(c.field) + "\":" + c.value);
        ASSERT_EQ(result.errors.size(), 1u) << c.field << " = " << c.value;
        const DataError& e = result.errors.front();
        EXPECT_EQ(e.file, "fixture");
        EXPECT_EQ(e.objectPath, "Holder");
        EXPECT_EQ(e.field, c.reportedField ? c.reportedField : "Fields." + std::string(c.field)) << c.value;
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.field << " = " << c.value << ": " << e.message;
        // The next case builds another "Holder" in this world, so what the failed load left to be
        // destroyed must be gone by then.
        world.flushDestroyed();
        EXPECT_EQ(world.find("Holder"), nullptr) << c.field;
    }
}

}  // namespace
}  // namespace gs::test
