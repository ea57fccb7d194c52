#include "platform/data/json_text.h"

#include <vector>

namespace gs {

namespace {

// One open list or object of the scan: its entries so far (commas + 1) and,
// in an object, the key of the entry being read.
struct OpenValue {
    bool object;
    size_t entries;
    std::string_view key;
};

// The JSON pointer of the innermost open value, as "/objects/0/list".
std::string pointerTo(const std::vector<OpenValue>& open) {
    std::string where;
    for (size_t i = 0; i + 1 < open.size(); ++i)
        where += "/" + (open[i].object ? std::string(open[i].key) : std::to_string(open[i].entries - 1));
    return where.empty() ? "/" : where;
}

// What is wrong with the text's structure, found by one scan before any
// parsing, so that an oversized text is refused without building it:
// nesting deeper than `limits.depth`, or a list or object of more than
// `limits.listLength` entries.
std::optional<std::string> structureProblem(std::string_view text, const JsonLimits& limits) {
    std::vector<OpenValue> open;
    size_t stringStart = 0;
    std::string_view lastString;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
                lastString = text.substr(stringStart, i - stringStart);
            }
        } else if (c == '"') {
            inString = true;
            stringStart = i + 1;
        } else if (c == '[' || c == '{') {
            open.push_back({c == '{', 1, {}});
            if (open.size() > limits.depth)
                return "nested deeper than " + std::to_string(limits.depth) + " levels (at byte " + std::to_string(i) + ")";
        } else if ((c == ']' || c == '}') && !open.empty()) {
            open.pop_back();
        } else if (c == ':' && !open.empty()) {
            open.back().key = lastString;
        } else if (c == ',' && !open.empty() && ++open.back().entries > limits.listLength) {
            return "'" + pointerTo(open) + "' holds more than " + std::to_string(limits.listLength) + " elements";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json> parseJsonText(std::string_view text, const JsonLimits& limits, std::string& problem) {
    if (auto found = structureProblem(text, limits)) {
        problem = std::move(*found);
        return std::nullopt;
    }
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::out_of_range& e) {
        // nlohmann reports a number beyond double range (1e400) this way, not as a parse error.
        problem = std::string("a number beyond the range of numbers: ") + e.what();
        return std::nullopt;
    } catch (const Json::exception& e) {
        problem = std::string("bad JSON: ") + e.what();
        return std::nullopt;
    }
    return document;
}

}  // namespace gs
