#include "platform/data/json_text.h"

#include <vector>

namespace gs {

namespace {

// The byte at which the text nests deeper than `most`, if it does; strings are skipped.
std::optional<size_t> tooDeepAt(std::string_view text, size_t most) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > most) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

// The JSON pointer of the first list or object longer than `most`, walked without recursion.
std::optional<std::string> tooLongAt(const Json& document, size_t most) {
    std::vector<std::pair<const Json*, std::string>> open{{&document, ""}};
    while (!open.empty()) {
        auto [value, where] = open.back();
        open.pop_back();
        if (!value->is_structured()) continue;
        if (value->size() > most) return where.empty() ? "/" : where;
        if (value->is_object())
            for (auto it = value->begin(); it != value->end(); ++it) open.emplace_back(&it.value(), where + "/" + it.key());
        else
            for (size_t i = 0; i < value->size(); ++i) open.emplace_back(&(*value)[i], where + "/" + std::to_string(i));
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json> parseJsonText(std::string_view text, const JsonLimits& limits, std::string& problem) {
    if (const auto at = tooDeepAt(text, limits.depth)) {
        problem = "nested deeper than " + std::to_string(limits.depth) + " levels (at byte " + std::to_string(*at) + ")";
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
    if (const auto at = tooLongAt(document, limits.listLength)) {
        problem = "'" + *at + "' holds more than " + std::to_string(limits.listLength) + " elements";
        return std::nullopt;
    }
    return document;
}

}  // namespace gs
