/*
 * Checks the version gate that a data file's JSON passes through. upToDate throws a DataError
 * naming the file and the version field when the version is absent, malformed or too new, and
 * otherwise returns the document after any migration steps it needs. The first test relies on the
 * default version and steps, while the second passes its own.
 */
#include "platform/data/data_version.h"

#include <gtest/gtest.h>

#include "platform/data/data_error.h"

namespace gs {
namespace {

TEST(DataVersion, AMissingOddOrNewerVersionIsAFaultOfTheFile) {
    struct Case {
        const char* document;
        const char* message;
    };
    const Case cases[] = {
        {R"({"objects":[]})", "a data file starts with its \"version\" (this game reads 1)"},
        {R"([1, 2])", "starts with its \"version\""},
        {R"({"version":"1"})", "expected a whole number from 1"},
        {R"({"version":0})", "expected a whole number from 1"},
        {R"({"version":1.5})", "expected a whole number from 1"},
        {R"({"version":2})", "version 2 is newer than this game reads (1)"},
    };
    for (const Case& c : cases) {
        try {
            upToDate(Json::parse(c.document), "scenes/x.json");
            // Reached only when nothing was thrown; the loop then goes on, so one run reports all
            // the faulty cases.
            ADD_FAILURE() << c.document << " was accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file, "scenes/x.json") << c.document;
            EXPECT_EQ(e.field, "version") << c.document;
            EXPECT_NE(e.message.find(c.message), std::string::npos) << c.document << ": " << e.message;
        }
    }
    EXPECT_EQ(upToDate(Json::parse(R"({"version":1,"objects":[]})"), "scenes/x.json")["objects"], Json::array());
}

// An older file goes through each step from its version to the current one, in order.
TEST(DataVersion, AnOlderFileIsBroughtUpToDateStepByStep) {
    std::vector<std::string> ran;
    // The first step leads from version 1 to 2 and the second from 2 to 3, so a file's version
    // decides where in the list it starts.
    const std::vector<DataMigrationStep> steps = {
        [&](Json& d, const std::string&) {
            ran.push_back("1->2");
            d["renamed"] = d["old"];
        },
        [&](Json& d, const std::string&) {
            ran.push_back("2->3");
            d.erase("old");
        },
    };
    const Json fromOne = upToDate(Json::parse(R"({"version":1,"old":7})"), "t.json", 3, steps);
    EXPECT_EQ(ran, (std::vector<std::string>{"1->2", "2->3"}));
    // Neither step writes the version, so the 3 comes from upToDate itself.
    EXPECT_EQ(fromOne, Json::parse(R"({"version":3,"renamed":7})"));

    ran.clear();
    upToDate(Json::parse(R"({"version":2,"old":7})"), "t.json", 3, steps);
    // A file at version 2 skips the first step.
    EXPECT_EQ(ran, (std::vector<std::string>{"2->3"}));
    EXPECT_THROW(upToDate(Json::parse(R"({"version":1})"), "t.json", 3, {}), DataError) << "no step to take";
}

}  // namespace
}  // namespace gs
