/*
 * Checks how source texts are turned into what a player reads. Small language tables built in
 * memory cover exact texts, patterns with numbers, the fallback to English, the choice by system
 * locale and the errors for malformed files. The last test runs a whole game instead, with a
 * stored language preference, and reads the result through text components. A language has to be
 * added before it can be chosen, and a later choice replaces the earlier one.
 */
#include <gtest/gtest.h>

#include "platform/data/data_error.h"
#include "platform/ui/strings.h"
#include "platform/ui/text.h"
#include "support/ui_fixture.h"

namespace {

using namespace gs::test;

// The second argument is the file name that parse errors quote; the error test looks for it.
gs::Strings::Language language(const std::string& json) { return gs::Strings::parse(gs::Json::parse(json), "strings/x.json"); }

// German is left incomplete on purpose: what it lacks has to be found in English.
gs::Strings twoLanguages() {
    gs::Strings strings;
    // A {} in a key takes a number; the reading refers to those numbers by position, counted from
    // 0. "Get 50 cash in 5 : 59 : 8 ." yields 50, 5, 59 and 8, and {3:02} pads the 8 to "08". "{1}
    // after {0}" shows that a translation may reorder them.
    strings.add(language(R"({"language": "en", "name": "English",
        "texts": {"Match Loose": "Match Lost", "Menu": "Menu"},
        "patterns": {"Get {} cash in {} : {} : {} .": "Get {0} cash in {1}:{2:02}:{3:02}", "Match {}": "Match {0}",
                     "{} to {}": "{1} after {0}"}})"));
    strings.add(language(R"({"language": "de", "name": "Deutsch",
        "texts": {"Match Loose": "Spiel verloren"}, "patterns": {"Match {}": "Spiel {0}"}})"));
    return strings;
}

TEST(Strings, ReadTextsAndNumberedPatternsInTheChosenLanguage) {
    struct Case {
        const char* language;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"en", "Match Loose", "Match Lost"},
        {"en", "Get 50 cash in 5 : 59 : 8 .", "Get 50 cash in 5:59:08"},
        {"en", "Get 50 cash in 12 : 0 : 10 .", "Get 50 cash in 12:00:10"},
        {"en", "Match 12", "Match 12"},
        {"en", "-3 to 4", "4 after -3"},
        {"en", "Match twelve", "Match twelve"},        // no number where the pattern wants one
        {"en", "Match 12 and more", "Match 12 and more"},  // text after the pattern's end
        {"en", "Somebody's name", "Somebody's name"},  // unknown texts read as they are
        {"de", "Match Loose", "Spiel verloren"},
        {"de", "Match 3", "Spiel 3"},
        {"de", "Menu", "Menu"},                                             // German lacks it: English
        {"de", "Get 50 cash in 5 : 59 : 8 .", "Get 50 cash in 5:59:08"},  // and English patterns too
        {"fr", "Match Loose", "Match Lost"},                              // no such language: English
    };
    gs::Strings strings = twoLanguages();
    for (const Case& c : cases) {
        // The same table is reused from case to case, so "fr" is chosen while German is active: an
        // unknown language must switch to English, not keep the last choice.
        strings.choose(c.language);
        EXPECT_EQ(strings.display(c.text), c.shown) << c.language << ": " << c.text;
    }
}

TEST(Strings, TheSystemLocalesChooseTheFirstLanguageThereIs) {
    struct Case {
        std::vector<std::string> locales;
        const char* chosen;
    };
    // The region and encoding after the language are ignored, with either _ or - before them, and
    // so is letter case. The list is in order of preference, so "en_GB" wins over a later "de";
    // with no match, or an empty list, it is English.
    const Case cases[] = {
        {{"de_DE.UTF-8"}, "de"}, {{"fr_FR", "de-AT"}, "de"}, {{"DE"}, "de"}, {{"fr", "it"}, "en"}, {{}, "en"}, {{"en_GB", "de"}, "en"},
    };
    for (const Case& c : cases) {
        // A new table for each case, so that an earlier "de" cannot pass for a choice made here.
        gs::Strings strings = twoLanguages();
        strings.chooseFromLocales(c.locales);
        EXPECT_EQ(strings.chosen(), c.chosen) << testing::PrintToString(c.locales);
    }
}

TEST(Strings, FileErrorsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // In turn: no language code, a text that is not a string, a list in place of an object, and a
    // pattern without any {}.
    const Case cases[] = {
        {R"({"texts": {}})", "language"},
        {R"({"language": "en", "texts": {"Menu": 3}})", "texts.Menu"},
        {R"({"language": "en", "texts": []})", "texts"},
        {R"({"language": "en", "patterns": {"Menu": "Menü"}})", "patterns.Menu"},
    };
    for (const Case& c : cases) {
        try {
            language(c.json);
            // Reached when parsing did not throw; without it an accepted file would pass the test
            // unnoticed.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const gs::DataError& e) {
            EXPECT_NE(std::string(e.what()).find("strings/x.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

// The shipped files: the stored choice wins over the system's language, and
// a player's own words (translate off) are never read as a string.
TEST(Strings, ALabelShowsTheChosenLanguageAndFollowsAChange) {
    gs::EngineOptions options = TestGame::defaults();
    options.prefTexts = {{"language", "de"}};
    TestGame game(options);
    game.loadJson(canvasScene(uiObject("Label", R"("sizeDelta":[400,80])", R"({"type":"Text","text":"Match Loose"})") + "," +
                              uiObject("Name", R"("sizeDelta":[400,80])", R"({"type":"Text","text":"Menu","translate":false})")));
    auto& label = game.component<gs::Text>("Canvas/Label");
    EXPECT_EQ(label.shownText(), "Spiel verloren");
    EXPECT_EQ(game.component<gs::Text>("Canvas/Name").shownText(), "Menu");
    // Neither a reload nor a frame follows, so the label has to look its text up again for the new
    // language.
    game.engine().strings().choose("en");
    EXPECT_EQ(label.shownText(), "Match Lost");
    // The misspelling is deliberate: it is the source text that the English strings correct.
    // Spelled properly here, it would read the same even without a lookup.
    label.text = "Recieve 50 cash";
    EXPECT_EQ(label.shownText(), "Receive 50 cash");
}

}  // namespace
