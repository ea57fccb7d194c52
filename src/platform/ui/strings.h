#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/json.h"

namespace gs {

class World;

// The texts players read, by language. Scenes and code keep their own
// strings (the keys); a language file says how each one reads:
//   {"version": 1, "language": "de", "name": "Deutsch",
//    "texts": {"Match Loose": "Spiel verloren"},
//    "patterns": {"Get {} cash in {} : {} : {} .": "{0} Cash in {1}:{2:02}:{3:02}"}}
// A pattern's "{}" stands for a whole number; its reading places them by
// index, "{2:02}" padding to two digits. A text the chosen language lacks
// reads as in English, and one English lacks reads as it is.
class Strings {
public:
    struct Language {
        std::string code;  // "en", "de": the file's name and the "language" preference's value
        std::string name;  // in its own language, for the menu's setting
        std::map<std::string, std::string> texts;
        struct Pattern {
            std::vector<std::string> pieces;  // the literal text around each number
            std::string reading;
        };
        std::vector<Pattern> patterns;
    };
    static constexpr const char* kFallback = "en";

    // Reads every language file (*.json) of `folder` (none without the
    // folder). A file with errors is left out; the problems come back, each
    // with its place, and so does a folder without English.
    std::vector<std::string> loadFolder(const std::filesystem::path& folder);
    // One language from its document; throws DataError naming `label`.
    static Language parse(const Json& document, const std::string& label);
    void add(Language language);

    // Chooses the language: an unknown code chooses English.
    void choose(const std::string& code);
    // The first of `preferred` (locale names such as "de_DE.UTF-8" or "de-AT")
    // whose language is here, else English.
    void chooseFromLocales(const std::vector<std::string>& preferred);
    const std::string& chosen() const { return chosen_; }
    // The codes of the languages, in order of their codes.
    std::vector<std::string> codes() const;
    const Language* language(const std::string& code) const;
    // Grows with every change of language, so drawn texts know to read again.
    int generation() const { return generation_; }

    // How `text` reads in the chosen language.
    std::string display(const std::string& text) const;
    // Whether any language file has a reading for it (exact or by pattern).
    bool known(const std::string& text) const;

private:
    static bool read(const Language& language, const std::string& text, std::string& out);
    std::map<std::string, Language> languages_;
    std::string chosen_ = kFallback;
    int generation_ = 0;
};

// The strings of the engine that runs `world` (an empty table, reading every
// text as it is, for a world without one).
const Strings& stringsOf(const World& world);

}  // namespace gs
