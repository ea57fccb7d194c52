/*
 * Loads language tables from JSON, keeps them in a map by code and looks texts up in them. Parsing
 * cuts each pattern key at its number marks and orders the patterns once, so a lookup only walks
 * that list after an exact match has failed. A lookup tries the chosen language, then English,
 * then hands the text back unchanged. Adding or switching a language raises a shared generation
 * counter, by which callers such as Text notice that a cached reading is stale. Languages must be
 * added before one is chosen, since a code not yet in the map selects English.
 */
#include "platform/ui/strings.h"

#include <algorithm>
#include <cctype>

#include "platform/core/world.h"
#include "platform/data/checked_read.h"
#include "platform/data/data_error.h"
#include "platform/data/scene_loader.h"

namespace gs {

namespace {
constexpr const char* kNumber = "{}";

// Yields one piece more than there are marks, empty ones included: "Get {} of {}" gives "Get ", "
// of " and "". So there is always a first piece, which matchPattern reads without checking.
std::vector<std::string> splitAtNumbers(const std::string& key) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at = key.find(kNumber); at != std::string::npos; at = key.find(kNumber, from)) {
        pieces.push_back(key.substr(from, at - from));
        // The 2 is the length of kNumber and must change with it.
        from = at + 2;
    }
    pieces.push_back(key.substr(from));
    return pieces;
}

// The numbers of `text` where the pattern's pieces leave room for them; false when it does not fit.
bool matchPattern(const std::vector<std::string>& pieces, const std::string& text, std::vector<std::string>& numbers) {
    // The caller reuses one vector for every pattern, and a failed try can leave numbers in it.
    numbers.clear();
    if (text.compare(0, pieces[0].size(), pieces[0]) != 0) return false;
    size_t at = pieces[0].size();
    for (size_t i = 1; i < pieces.size(); ++i) {
        // `start` lies before an optional minus and `digits` after it, so the sign is captured
        // with the number but a lone "-" is refused. With the pieces "Lv ", "/" and "", the text
        // "Lv 3/-10" gives "3" and "-10".
        const size_t start = at;
        if (at < text.size() && text[at] == '-') ++at;
        const size_t digits = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        if (at == digits) return false;
        numbers.push_back(text.substr(start, at - start));
        if (text.compare(at, pieces[i].size(), pieces[i]) != 0) return false;
        at += pieces[i].size();
    }
    // Text left over after the last piece means no match, so a pattern has to cover the whole
    // text.
    return at == text.size();
}

// The reading with "{i}" and "{i:0w}" filled from `numbers`; a place past them stays as written.
std::string fill(const std::string& reading, const std::vector<std::string>& numbers) {
    std::string out;
    for (size_t i = 0; i < reading.size(); ++i) {
        const size_t close = reading[i] == '{' ? reading.find('}', i) : std::string::npos;
        // An unclosed brace, "{}" or a brace before a non-digit is ordinary text: only the brace
        // is copied here, and the following characters go through the loop as usual.
        if (close == std::string::npos || close == i + 1 || !std::isdigit(static_cast<unsigned char>(reading[i + 1]))) {
            out += reading[i];
            continue;
        }
        const std::string place = reading.substr(i + 1, close - i - 1);
        const size_t colon = place.find(':');
        const size_t index = std::stoul(place.substr(0, colon));
        if (index >= numbers.size()) {
            out += reading[i];
            continue;
        }
        std::string number = numbers[index];
        if (colon != std::string::npos) {
            // The width counts digits without the sign: at width 2, "5" becomes "05" and "-5"
            // becomes "-05". A width with no digits reads as 0 and pads nothing, and 9 is the
            // upper limit.
            const size_t width = std::min<size_t>(9, std::strtoul(place.c_str() + colon + 1, nullptr, 10));
            const bool negative = !number.empty() && number[0] == '-';
            std::string digits = negative ? number.substr(1) : number;
            if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
            number = (negative ? "-" : "") + digits;
        }
        out += number;
        // Continues after the closing brace; the inserted number itself is not scanned for places.
        i = close;
    }
    return out;
}

// A section of key-to-reading strings; every reading must be a string.
std::map<std::string, std::string> readingsOf(const Json& document, const std::string& section, const std::string& label) {
    std::map<std::string, std::string> out;
    auto it = document.find(section);
    // A missing section is allowed and counts as empty.
    if (it == document.end()) return out;
    if (!it->is_object()) throw DataError(label, "", section, "expected an object of texts and their readings");
    for (const auto& [key, reading] : it->items()) {
        if (!reading.is_string()) throw DataError(label, "", section + "." + key, "expected the text's reading as a string");
        out[key] = reading.get<std::string>();
    }
    return out;
}

// Keeps what precedes the first separator, in lower case: "pt-BR" becomes "pt".
std::string languageOfLocale(std::string locale) {
    const size_t cut = locale.find_first_of("_-.@");
    if (cut != std::string::npos) locale.resize(cut);
    std::transform(locale.begin(), locale.end(), locale.begin(), [](unsigned char c) { return std::tolower(c); });
    return locale;
}
}  // namespace

Strings::Language Strings::parse(const Json& document, const std::string& label) {
    LoadContext place = placeIn(label);
    Language language;
    if (!readField(document, "language", language.code, place) || language.code.empty())
        place.fail("a \"language\" code such as \"en\" is needed");
    readField(document, "name", language.name, place);
    if (language.name.empty()) language.name = language.code;
    language.texts = readingsOf(document, "texts", label);
    for (auto& [key, reading] : readingsOf(document, "patterns", label)) {
        if (key.find(kNumber) == std::string::npos)
            throw DataError(label, "", "patterns." + key, "a pattern needs at least one {} for a number");
        language.patterns.push_back({splitAtNumbers(key), reading});
    }
    // Longer patterns first, so the most specific one reads a text.
    std::stable_sort(language.patterns.begin(), language.patterns.end(),
                     [](const Language::Pattern& a, const Language::Pattern& b) { return a.pieces.size() > b.pieces.size(); });
    // The order goes by number of pieces, not characters: "{} of {}" is tried before "{} left".
    // Patterns with equal counts stay in the key order of the map they came from.
    return language;
}

std::vector<std::string> Strings::loadFolder(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With the error code passed in, a folder that can't be opened gives an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the order of loading and of the reported
    // problems stable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string label = "strings/" + file.filename().string();
        try {
            Language language = parse(readDataFile(file, label), label);
            // Tying the code to the file name also keeps one file from replacing the language
            // another has just loaded.
            if (language.code + ".json" != file.filename().string())
                throw DataError(label, "", "language", "the code must be the file's name (\"" + file.stem().string() + "\")");
            add(std::move(language));
        } catch (const DataError& e) {
            problems.push_back(e.what());
        }
    }
    if (!files.empty() && !languages_.count(kFallback))
        problems.push_back("strings/" + std::string(kFallback) + ".json: no English strings; texts read as the scenes write them");
    return problems;
}

// Replaces a language with the same code. The generation grows even if another language is chosen,
// because English readings may be on display as the fallback.
void Strings::add(Language language) {
    const std::string code = language.code;
    languages_[code] = std::move(language);
    ++generation_;
}

void Strings::choose(const std::string& code) {
    const std::string wanted = languages_.count(code) ? code : kFallback;
    // Choosing the current language again leaves the generation alone, so cached readings stay
    // valid.
    if (wanted == chosen_) return;
    chosen_ = wanted;
    ++generation_;
}

void Strings::chooseFromLocales(const std::vector<std::string>& preferred) {
    for (const std::string& locale : preferred) {
        const std::string code = languageOfLocale(locale);
        if (languages_.count(code)) {
            choose(code);
            return;
        }
    }
    choose(kFallback);
}

std::vector<std::string> Strings::codes() const {
    std::vector<std::string> out;
    for (const auto& [code, language] : languages_) out.push_back(code);
    return out;
}

// The pointer leads into the map and stays valid while other languages are added.
const Strings::Language* Strings::language(const std::string& code) const {
    auto it = languages_.find(code);
    return it == languages_.end() ? nullptr : &it->second;
}

// An exact text wins over patterns, so a single case can have its own reading; after that the
// first matching pattern decides. `out` is untouched when nothing matches.
bool Strings::read(const Language& language, const std::string& text, std::string& out) {
    if (auto it = language.texts.find(text); it != language.texts.end()) {
        out = it->second;
        return true;
    }
    std::vector<std::string> numbers;
    for (const Language::Pattern& pattern : language.patterns) {
        if (matchPattern(pattern.pieces, text, numbers)) {
            out = fill(pattern.reading, numbers);
            return true;
        }
    }
    return false;
}

std::string Strings::display(const std::string& text) const {
    std::string out;
    if (const Language* chosen = language(chosen_); chosen && read(*chosen, text, out)) return out;
    if (const Language* english = language(kFallback); english && chosen_ != kFallback && read(*english, text, out)) return out;
    return text;
}

// Asks the English table alone, so the answer does not depend on the chosen language and is false
// while English is not loaded.
bool Strings::known(const std::string& text) const {
    std::string ignored;
    const Language* english = language(kFallback);
    return english && read(*english, text, ignored);
}

const Strings& stringsOf(const World& world) {
    // Static because the function returns a reference, which must outlive the call.
    static const Strings kNone;
    const Strings* strings = world.service<Strings>();
    return strings ? *strings : kNone;
}

}  // namespace gs
