/*
 * Runs the asset validator over fixture folders and compares its error count and its text report.
 * The helper builds a game on the given folder, validates it and hands back both results, so each
 * test looks at one folder: good data, broken data, a faulty template placed several times, and a
 * folder that does not exist.
 */
#include "platform/app/validate.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/fields.h"
#include "support/test_game.h"

namespace gs::test {

GS_COMPONENT(Fields);
GS_COMPONENT(Marker);

namespace {

struct Validation {
    int errors;
    std::string report;
};

// Counts the objects while the game is still alive. What the validator builds in the world in
// order to check it must be gone by the time it returns, and this holds for each folder tested.
Validation validate(const std::filesystem::path& root) {
    TestGame game(TestGame::withAssets(root));
    std::ostringstream out;
    const int errors = validateAssets(game.world(), out);
    const size_t objects = game.world().objectCount();
    EXPECT_EQ(objects, 0u) << "validation leaves objects behind";
    return {errors, out.str()};
}

TEST(Validate, PassesOnGoodDataWithoutWakingIt) {
    // The counter may already have been raised by other tests in the same process, so it is
    // compared with its earlier value and not with zero.
    const int woken = Fields::woken();
    const Validation v = validate(fixtures("good"));
    EXPECT_EQ(v.errors, 0) << v.report;
    EXPECT_EQ(v.report, "validate: 6 files, 0 errors\n");
    EXPECT_EQ(Fields::woken(), woken);
}

TEST(Validate, NamesFileObjectAndFieldOfEveryFault) {
    const Validation v = validate(fixtures("broken"));
    // Each text is searched for on its own, so the order of the report does not matter here. Seven
    // faults are spelled out, while the total of nine is checked separately below.
    const char* const faults[] = {
        "scenes/lost_reference.json: object 'Board/Seeker', field 'Fields.target': reference '#ghost' does not resolve",
        "scenes/bad_json.json: bad JSON",
        "scenes/unversioned.json, field 'version': a data file starts with its \"version\"",
        "templates/future.json, field 'version': version 9 is newer than this game reads (1)",
        "templates/state_set.json: object 'Counter', field 'Fields.hits': is run-time state; data cannot set it",
        "templates/cycle_b.json: object 'A/B/Shelf/A', field 'template': templates place each other in a cycle: "
        "templates/cycle_a.json -> templates/cycle_b.json -> templates/cycle_a.json",
        "settings.json: collisionMatrix.ignore[0]: unknown layer 'PulledPuck'",
    };
    for (const char* fault : faults) EXPECT_NE(v.report.find(fault), std::string::npos) << fault << "\n" << v.report;
    EXPECT_EQ(v.errors, 9) << v.report;
    EXPECT_NE(v.report.find("validate: 8 files, 9 errors"), std::string::npos) << v.report;
}

// A template's fault is written once, where the template holds it, with the
// number of places that repeat it; a fault a placement's overrides bring stays its own.
TEST(Validate, ATemplatesFaultIsWrittenOnceWithTheNumberOfPlacesThatUseIt) {
    const Validation v = validate(fixtures("placed"));
    const std::string uses = " (and in the 4 places that use the template)\n";  // two in the scene, two in the rack
    // Compares the whole report, order included. The fault from the placement's override stands
    // alone, and the template's three faults appear once each with their count of uses. That makes
    // 1 + 3 = 4 errors: the repeated places are not counted again.
    EXPECT_EQ(v.report, "scenes/table.json: object 'Tinted', field 'Fields.label': expected a text\n"
                        "templates/token.json: object 'Token', field 'Fields.count': expected a whole number" + uses +
                        "templates/token.json: object 'Token', field 'Fields.speed': expected a number" + uses +
                        "templates/token.json: object 'Token/Mark', field 'Fields.flag': expected true or false" + uses +
                        "validate: 3 files, 4 errors\n");
    EXPECT_EQ(v.errors, 4);
}

TEST(Validate, AMissingFolderIsAFault) {
    const Validation v = validate(fixtures("nowhere"));
    // A folder that cannot be read counts as one error, so a mistyped path does not pass as an
    // empty but valid set of assets.
    EXPECT_EQ(v.errors, 1);
    EXPECT_NE(v.report.find("cannot read the assets folder"), std::string::npos) << v.report;
}

}  // namespace
}  // namespace gs::test
