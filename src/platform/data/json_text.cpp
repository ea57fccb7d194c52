#include "platform/data/json_text.h"

#include <type_traits>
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

// What is wrong with the text's structure, whatever else is wrong with it:
// nesting deeper than `limits.depth` (with the byte where it goes too deep),
// or a list or object of more than `limits.listLength` entries (with its
// place). Only a text that failed to parse is scanned, so that a structure
// beyond the limits is what it is refused for, as bad JSON before it is.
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

// Builds the document from nlohmann's parse events, as its own parser does,
// and stops the parse at the first list or nesting beyond the limits, so an
// oversized text is never built whole. Keys go in with the hint of the
// object's end, where each one belongs in text written in key order (as the
// game and its tools write data); any other order costs one compare more.
class LimitedDocument {
public:
    LimitedDocument(Json& root, const JsonLimits& limits) : root_(root), limits_(limits) {}

    bool null() { return put(nullptr); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(Json::number_integer_t value) { return put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return put(value); }
    bool string(Json::string_t& value) { return put(value); }
    bool binary(Json::binary_t& value) { return put(std::move(value)); }
    bool start_object(size_t) { return open(Json::value_t::object); }
    bool start_array(size_t) { return open(Json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(Json::string_t& name) {
        if (!counted()) return false;
        Json::object_t& object = *open_.back().value->get_ptr<Json::object_t*>();
        // A key given twice keeps the later value, as nlohmann's parser does.
        element_ = &object.try_emplace(object.end(), name)->second;
        return true;
    }
    template <class Exception>
    bool parse_error(size_t, const std::string&, const Exception& e) {
        // nlohmann reports a number beyond double range (1e400) as out of range, not as a parse error.
        problem_ = std::is_same_v<Exception, Json::out_of_range> ? "a number beyond the range of numbers: " : "bad JSON: ";
        problem_ += e.what();
        return false;
    }

    // Why the parse stopped.
    const std::string& problem() const { return problem_; }

private:
    struct Open {
        Json* value;
        size_t entries;
    };

    // One more entry in the innermost list or object; false beyond the limit.
    bool counted() {
        if (++open_.back().entries <= limits_.listLength) return true;
        problem_ = "a list holds more than " + std::to_string(limits_.listLength) + " elements";
        return false;
    }
    template <class Value>
    Json* place(Value&& value) {
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        Json& inner = *open_.back().value;
        if (inner.is_object()) {
            *element_ = Json(std::forward<Value>(value));
            return element_;
        }
        if (!counted()) return nullptr;
        Json::array_t& array = *inner.get_ptr<Json::array_t*>();
        // Room for a position or a rotation at once, rather than growing to it one by one.
        if (array.capacity() == 0) array.reserve(kFirstRoom);
        array.emplace_back(std::forward<Value>(value));
        return &array.back();
    }
    template <class Value>
    bool put(Value&& value) {
        return place(std::forward<Value>(value)) != nullptr;
    }
    bool open(Json::value_t type) {
        Json* value = place(type);
        if (!value) return false;
        open_.push_back({value, 0});
        if (open_.size() <= limits_.depth) return true;
        problem_ = "nested deeper than " + std::to_string(limits_.depth) + " levels";
        return false;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    static constexpr size_t kFirstRoom = 4;

    Json& root_;
    const JsonLimits& limits_;
    std::vector<Open> open_;
    Json* element_ = nullptr;  // the value of the key just read
    std::string problem_;
};

}  // namespace

std::optional<Json> parseJsonText(std::string_view text, const JsonLimits& limits, std::string& problem) {
    Json document;
    LimitedDocument builder(document, limits);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& e) {
        problem = std::string("bad JSON: ") + e.what();
    }
    if (parsed) return document;
    if (auto structure = structureProblem(text, limits))
        problem = std::move(*structure);
    else if (problem.empty())
        problem = builder.problem();
    return std::nullopt;
}

}  // namespace gs
