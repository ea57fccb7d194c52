#include <gtest/gtest.h>

#include "platform/data/json_text.h"

namespace gs::test {
namespace {

constexpr JsonLimits kSmall{3, 4};

// The limited parse builds its own document while it checks the limits; it
// must be the document nlohmann's own parser makes of the same text.
TEST(JsonText, BuildsTheDocumentNlohmannParses) {
    const char* texts[] = {
        R"({"version":1,"objects":[{"name":"A","position":[1,2.5,-3]}]})",
        R"({"z":1,"a":{"y":[true,false,null],"b":"x"},"m":[]})",  // keys out of order
        R"({"k":1,"k":2,"j":{"k":3,"k":[4]}})",                    // a key twice keeps the later value
        R"(["\u00e9\n\"", 18446744073709551615, -9223372036854775808, 1e-7, {}])",
        R"(  "only a text"  )",
        "42",
        "[[[1]]]",
    };
    for (const char* text : texts) {
        std::string problem;
        const std::optional<Json> parsed = parseJsonText(text, kDataLimits, problem);
        ASSERT_TRUE(parsed) << text << ": " << problem;
        const Json expected = Json::parse(text);
        EXPECT_EQ(*parsed, expected) << text;
        EXPECT_EQ(parsed->dump(), expected.dump()) << text;  // the same kinds of numbers too
    }
}

// A text is refused for its structure whatever else is wrong with it, and
// for its first fault in the text otherwise.
TEST(JsonText, RefusesATextWithWhereItGoesWrong) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"[[[[1]]]]", "nested deeper than 3 levels (at byte 3)"},
        {R"([{"b":[1,2,3,4,5]}])", "'/0/b' holds more than 4 elements"},
        {R"({"a":1,"b":2,"c":3,"d":4,"e":5})", "'/' holds more than 4 elements"},
        {"[1,2,3,4]", ""},  // at the limit
        {"[1,", "bad JSON: "},
        {"[1] [", "bad JSON: "},
        {"[1e400]", "a number beyond the range of numbers: "},
        {"[1e400,[[[1]]]]", "nested deeper than 3 levels (at byte 9)"},  // the structure first
        {"[nope, [[[1]]]]", "nested deeper than 3 levels (at byte 9)"},
        {"[1] [[[[", "nested deeper than 3 levels (at byte 7)"},
        {R"(["[[[[", "{{{{"])", ""},  // brackets in texts are no structure
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<Json> parsed = parseJsonText(c.text, kSmall, problem);
        if (*c.problem == 0) {
            EXPECT_TRUE(parsed) << c.text << ": " << problem;
            continue;
        }
        EXPECT_FALSE(parsed) << c.text;
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.text << ": " << problem;
    }
}

}  // namespace
}  // namespace gs::test
