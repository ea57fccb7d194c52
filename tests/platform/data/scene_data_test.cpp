/*
 * Builds scenes from JSON and checks what comes out: templates placed with overrides, references
 * between objects, and faults. Most scenes use templates/holder.json, whose root refers to its own
 * "Arm" and to itself, so a reference that leaves its copy is noticed. game.loadJson() serves
 * scenes meant to load, while build() and loadSceneFile() return a LoadResult whose errors are
 * compared by file, object, field and message. A load with a fault must leave the world as it was,
 * so those tests count objects and woken components before and after.
 */
#include <gtest/gtest.h>

#include "support/fields.h"
#include "support/test_game.h"

namespace gs::test {
namespace {

class SceneData : public ::testing::Test {
protected:
    TestGame game{onFixtures("good")};
    World& world = game.world();

    // The reference points into the live world and is good only as long as that object is.
    const Fields& fieldsOf(const std::string& path) { return game.component<Fields>(path); }
};

TEST_F(SceneData, PlacedTemplatesTakeTheirOverridesAndKeepTheirReferencesInside) {
    // Keys of "overrides" are paths from the root of the copy: "" is the root itself, "Arm/Hand"
    // an object two levels down. Inside an entry, "active" belongs to the object, while "Fields"
    // names a component whose fields follow. The third placing gives no name and so keeps the
    // template's own, "Holder".
    game.loadJson(R"({"version":1,"objects":[
        {"template":"templates/holder.json","id":"h1","name":"First","position":[1,2,0]},
        {"template":"templates/holder.json","id":"h2","name":"Second",
         "overrides":{"":{"Fields":{"count":9,"label":"changed"}},"Arm/Hand":{"active":false,"Fields":{"count":7}}}},
        {"template":"templates/holder.json"},
        {"name":"User","components":[{"type":"Fields","target":"#h2/Arm/Hand","other":"#h1/Fields","targets":["#h1","#h2/Arm"]}]}]})");

    EXPECT_EQ(game.get("First").transform().position(), glm::vec3(1, 2, 0));
    EXPECT_EQ(fieldsOf("First").count, 1);
    EXPECT_EQ(fieldsOf("Second").count, 9);
    EXPECT_EQ(fieldsOf("Second").label, "changed");
    EXPECT_FALSE(game.get("Second/Arm/Hand").activeSelf());
    EXPECT_EQ(game.get("Second/Arm/Hand").getComponent<Fields>()->count, 7);
    EXPECT_TRUE(game.get("First/Arm/Hand").activeSelf());
    EXPECT_EQ(fieldsOf("First/Arm/Hand").count, 2);
    EXPECT_EQ(fieldsOf("Holder").count, 1);  // the template itself is unchanged

    // Ids inside a template name objects of that copy only.
    for (const char* copy : {"First", "Second", "Holder"}) {
        const std::string root = copy;
        EXPECT_EQ(fieldsOf(root).target.get(), game.find(root + "/Arm")) << copy;
        EXPECT_EQ(fieldsOf(root).other.get(), &fieldsOf(root)) << copy;
        // The hand refers back up to the root. All three copies use the same ids inside, and they
        // do not clash.
        EXPECT_EQ(game.get(root + "/Arm/Hand").getComponent<Fields>()->target.get(), game.find(root)) << copy;
    }
    const Fields& user = fieldsOf("User");
    // From the scene, the id given to a placing leads into its copy: "#h2" is the root of the
    // second one, and the rest of the path goes down from there.
    EXPECT_EQ(user.target.get(), game.find("Second/Arm/Hand"));
    EXPECT_EQ(user.other.get(), &fieldsOf("First"));
    EXPECT_EQ(user.targets[0].get(), game.find("First"));
    EXPECT_EQ(user.targets[1].get(), game.find("Second/Arm"));
}

// A template placed inside a template takes overrides meant for it or its
// objects from the outer placing, and still checks them.
TEST_F(SceneData, OverridesReachIntoATemplatePlacedInsideATemplate) {
    // The paths start at "O", the outer copy. "Inner" is the root of the template placed within
    // it, so the second key goes on into that template's own objects.
    game.loadJson(R"({"version":1,"objects":[
        {"template":"templates/outer.json","name":"O",
         "overrides":{"Inner":{"Fields":{"count":4}},"Inner/Arm/Hand":{"active":false,"Fields":{"label":"deep"}}}}]})");
    EXPECT_EQ(fieldsOf("O/Inner").count, 4);
    // Just the fields named in an override change: this label stays although the count beside it
    // was set, and below it is the other way round for the hand.
    EXPECT_EQ(fieldsOf("O/Inner").label, "plain");
    EXPECT_FALSE(game.get("O/Inner/Arm/Hand").activeSelf());
    EXPECT_EQ(game.get("O/Inner/Arm/Hand").getComponent<Fields>()->label, "deep");
    EXPECT_EQ(game.get("O/Inner/Arm/Hand").getComponent<Fields>()->count, 2);
}

// Each placing of a template is built from the one parsed template: what one
// placing sets stays with its copy, also when the template's root is itself
// a placing of another template.
TEST_F(SceneData, EachPlacingOfATemplateSetsItsOwnCopyOnly) {
    // The placings that change something come before the plain ones of the same template, so a
    // value written into the shared template would show up in the next copy. The last one sets a
    // tag, which must not reach back to "H" either.
    game.loadJson(R"({"version":1,"objects":[
        {"template":"templates/alias.json","name":"A","position":[3,0,0]},
        {"template":"templates/alias.json"},
        {"template":"templates/holder.json","name":"H","position":[1,0,0],"scale":2},
        {"template":"templates/holder.json","tag":"plain"}]})");
    EXPECT_EQ(game.get("A").transform().position(), glm::vec3(3, 0, 0));
    EXPECT_EQ(game.get("Alias").transform().position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(fieldsOf("A").count, 1);
    // A single number scales all three axes.
    EXPECT_EQ(game.get("H").transform().localScale(), glm::vec3(2));
    const GameObject& holder = game.get("Holder");
    EXPECT_EQ(holder.transform().position(), glm::vec3(0));
    EXPECT_EQ(holder.transform().localScale(), glm::vec3(1));
    EXPECT_EQ(holder.tag(), "plain");
    EXPECT_EQ(game.get("H").tag(), "Untagged");
}

// Children written on a placed template join its copy and belong to the scene.
TEST_F(SceneData, APlacedTemplateTakesChildrenOfTheScene) {
    // "Extra" is written in the scene, so it uses the scene's ids: it reaches the copy through
    // "#t", and "User" can name it as "#extra". The template's own references still resolve within
    // the copy.
    game.loadJson(R"({"version":1,"objects":[
        {"template":"templates/holder.json","id":"t","name":"T","children":[
            {"id":"extra","name":"Extra","components":[{"type":"Fields","target":"#t/Arm","other":"#t/Fields"}]}]},
        {"name":"User","components":[{"type":"Fields","target":"#extra"}]}]})");
    const Fields& extra = fieldsOf("T/Extra");
    EXPECT_EQ(extra.target.get(), game.find("T/Arm"));
    EXPECT_EQ(extra.other.get(), &fieldsOf("T"));
    EXPECT_EQ(fieldsOf("User").target.get(), game.find("T/Extra"));
    EXPECT_EQ(fieldsOf("T").target.get(), game.find("T/Arm"));

    game.loadJson(R"({"version":1,"objects":[{"template":"templates/holder.json","name":"M","components":[{"type":"Marker","tally":8}]}]})");
    EXPECT_EQ(game.component<Marker>("M").tally, 8) << "a placing adds components to the copy's root";

    const LoadResult broken = build(world, R"({"version":1,"objects":[{"template":"templates/holder.json","name":"T2",
        "children":[{"name":"Extra","components":[{"type":"Marker","tally":"x"}]}]}]})");
    ASSERT_EQ(broken.errors.size(), 1u);
    // The child was written in the scene, so the error names the scene and not the template it was
    // added to.
    EXPECT_EQ(broken.errors.front().file, "fixture");
    EXPECT_EQ(broken.errors.front().objectPath, "T2/Extra");
}

TEST_F(SceneData, ReferencesNameAnObjectAChildOrAComponent) {
    // `field` picks the kind of reference under test: "target" holds an object, "other" a Fields
    // component.
    struct Case {
        const char* field;
        const char* reference;
        const char* targetPath;  // nullptr: an empty reference
    };
    // The Marker comes first on both objects, so a reference to an object must pass over it to
    // reach the component that `other` can hold.
    const Case cases[] = {
        {"target", "#a", "A"},
        {"target", "#a/Child", "A/Child"},
        {"target", "#a/Child/Grand", "A/Child/Grand"},
        {"target", "null", nullptr},
        {"other", "#a/Child", "A/Child"},  // the first component of the field's type
        {"other", "#a/Child/Fields", "A/Child"},
        {"other", "#a/Fields", "A"},
    };
    for (const Case& c : cases) {
        // null goes into the JSON bare; in quotes it would be a text and not an empty reference.
        const std::string reference = c.targetPath ? "\"" + std::string(c.reference) + "\"" : c.reference;
        const LoadResult result = build(world, R"({"version":1,"objects":[
            {"id":"a","name":"A","components":[{"type":"Marker"},{"type":"Fields"}],
             "children":[{"name":"Child","components":[{"type":"Marker"},{"type":"Fields"}],"children":[{"name":"Grand"}]}]},
            {"name":"User","components":[{"type":"Fields",")" + std::string(c.field) + "\":" + reference + "}]}]}");
        ASSERT_TRUE(result.ok()) << c.reference << ": " << result.errors.front().what();
        const Fields& user = fieldsOf("User");
        // Brings both kinds down to an object, so one comparison serves every case; a component
        // stands for the object it sits on.
        const GameObject* target = std::string(c.field) == "target" ? user.target.get()
                                   : user.other                     ? &user.other->gameObject()
                                                                    : nullptr;
        EXPECT_EQ(target, c.targetPath ? game.find(c.targetPath) : nullptr) << c.reference;
        // The next case builds "A" and "User" again, with the same id, in this world. Left in
        // place, the old ones could be found instead of the new.
        for (GameObject* root : result.roots) world.destroy(root);
        world.flushDestroyed();
    }
}

// Every fault is reported with its file, object and field, and a file with
// any fault leaves nothing behind: no object stays and no component woke.
TEST_F(SceneData, FaultsAreReportedInPlaceAndNothingOfTheFileStays) {
    // `file` keeps its default in every row: even a template that cannot be opened is reported in
    // the scene that asked for it.
    struct Case {
        const char* fault;
        const char* objects;
        const char* object;
        const char* field;
        const char* message;
        const char* file = "fixture";
    };
    // An error names the object where the fault was written. A lost reference is put down to the
    // object holding it, and an id used twice to the second object. In overrides, a path or
    // component that does not exist is reported at the placing, as "overrides.Arm.Fields" on "T";
    // a wrong value for a field that does exist is reported at the object it was meant for, as
    // "Marker.tally" on "T/Arm".
    const Case cases[] = {
        {"unknown component", R"({"name":"A","components":[{"type":"Nope"}]})", "A", "components", "unknown component 'Nope'"},
        {"component without type", R"({"name":"A","components":[{"tally":1}]})", "A", "components", "without \"type\""},
        {"unknown field", R"({"name":"A","components":[{"type":"Marker","tallly":1}]})", "A", "Marker.tallly", "unknown field"},
        {"run-time state", R"({"name":"A","components":[{"type":"Fields","hits":3}]})", "A", "Fields.hits",
         "is run-time state; data cannot set it"},
        {"run-time state by override", R"({"template":"templates/holder.json","name":"T","overrides":{"":{"Fields":{"hits":1}}}})",
         "T", "Fields.hits", "is run-time state"},
        {"wrong type", R"({"name":"P","children":[{"name":"C","components":[{"type":"Marker","tally":"many"}]}]})", "P/C",
         "Marker.tally", "expected a whole number"},
        {"lost reference", R"({"name":"A","components":[{"type":"Fields","target":"#ghost"}]})", "A", "Fields.target",
         "reference '#ghost' does not resolve"},
        {"lost child", R"({"id":"a","name":"A","components":[{"type":"Fields","other":"#a/Nope/Fields"}]})", "A",
         "Fields.other", "no child 'Nope'"},
        {"lost last child", R"({"id":"a","name":"A","components":[{"type":"Fields","target":"#a/Nope"}]})", "A",
         "Fields.target", "no child 'Nope'"},
        {"missing component", R"({"id":"a","name":"A","components":[{"type":"Fields","other":"#b"}]},{"id":"b","name":"B"})",
         "A", "Fields.other", "object 'B' has no component"},
        {"duplicate id", R"({"id":"a","name":"A"},{"id":"a","name":"B"})", "B", "id", "id 'a' is used twice"},
        {"duplicate template id", R"({"id":"a","name":"A"},{"template":"templates/holder.json","id":"a","name":"T"})", "T",
         "id", "id 'a' is used twice"},
        {"unknown property", R"({"name":"A","colour":"red"})", "A", "colour", "unknown object property"},
        {"name not a text", R"({"name":5})", "Object", "name", "expected a text"},
        {"missing template", R"({"template":"templates/none.json","name":"T"})", "T", "template", "cannot open the file"},
        {"override of no object", R"({"template":"templates/holder.json","name":"T","overrides":{"Leg":{"active":false}}})",
         "T", "overrides.Leg", "no such object"},
        {"override of no component", R"({"template":"templates/holder.json","name":"T","overrides":{"Arm":{"Fields":{}}}})",
         "T", "overrides.Arm.Fields", "no such component"},
        {"template null", R"({"template":null,"name":"T"})", "T", "template", "expected the path of a template file"},
        {"template outside the assets", R"({"template":"/etc/passwd","name":"T"})", "T", "template", "is absolute"},
        {"override that is no object", R"({"template":"templates/outer.json","name":"O","overrides":{"Inner/Arm":[1]}})", "O",
         "overrides.Inner/Arm", "expected an object of fields"},
        {"added component the root has", R"({"template":"templates/holder.json","name":"T","components":[{"type":"Fields"}]})",
         "T", "components", "has a Fields already"},
        {"added components not a list", R"({"template":"templates/holder.json","name":"T","components":{"type":"Marker"}})",
         "T", "components", "expected a list"},
        // The wrong value was written in the scene, so the scene is named.
        {"bad override value", R"({"template":"templates/holder.json","name":"T","overrides":{"Arm":{"Marker":{"tally":"x"}}}})",
         "T/Arm", "Marker.tally", "expected a whole number"},
    };
    for (const Case& c : cases) {
        const size_t objects = world.objectCount();
        // This counter runs on over all cases, so each takes its own starting point.
        const int woken = Fields::woken();
        // "Bystander" has no fault and carries a component that would wake. It comes first, so the
        // checks below show that good objects ahead of the faulty one are taken back too.
        const LoadResult result = build(world, std::string(R"({"version":1,"objects":[{"name":"Bystander","components":[{"type":"Fields"}]},)") +
                                                   c.objects + "]}");
        // Exactly one error: a fault must not set off further reports about what depends on it.
        ASSERT_EQ(result.errors.size(), 1u) << c.fault;
        const DataError& e = result.errors.front();
        EXPECT_EQ(e.file, c.file) << c.fault;
        EXPECT_EQ(e.objectPath, c.object) << c.fault;
        EXPECT_EQ(e.field, c.field) << c.fault;
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.fault << ": " << e.message;
        EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << c.fault;
        EXPECT_TRUE(result.roots.empty()) << c.fault;
        // The count of objects is compared after the flush, which is when destroyed objects are
        // gone.
        world.flushDestroyed();
        EXPECT_EQ(world.objectCount(), objects) << c.fault;
        EXPECT_EQ(Fields::woken(), woken) << c.fault;
    }
}

TEST_F(SceneData, EveryFaultOfAFileIsReportedAtOnce) {
    const LoadResult result = build(world, R"({"version":1,"objects":[
        {"name":"A","components":[{"type":"Marker","tally":true,"size":2},{"type":"Fields","target":"#x"}]}]})");
    // One for the tally that is no whole number, one for the unknown "size" and one for the
    // reference to "#x". Loading goes on after the first fault, also into the next component.
    EXPECT_EQ(result.errors.size(), 3u);
}

TEST_F(SceneData, UnreadableFilesAreReportedWithTheirName) {
    // The file is opened by its path among the fixtures, but errors carry the name passed beside
    // it.
    const LoadResult bad = loadSceneFile(world, fixtures("broken/scenes/bad_json.json"), "scenes/bad_json.json");
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_EQ(bad.errors.front().file, "scenes/bad_json.json");
    EXPECT_NE(bad.errors.front().message.find("bad JSON"), std::string::npos);
    // The message gives the line, so a syntax error can be found in the file.
    EXPECT_NE(bad.errors.front().message.find("line 3"), std::string::npos) << bad.errors.front().message;

    const LoadResult missing = loadSceneFile(world, fixtures("nowhere.json"), "scenes/nowhere.json");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_EQ(missing.errors.front().file, "scenes/nowhere.json");

    // Valid JSON of the wrong shape: the error names the list that is missing, not the key that
    // stands in its place.
    const LoadResult shapeless = build(world, R"({"version":1,"things":[]})");
    ASSERT_EQ(shapeless.errors.size(), 1u);
    EXPECT_EQ(shapeless.errors.front().field, "objects");
}

}  // namespace
}  // namespace gs::test
