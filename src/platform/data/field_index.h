#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/json.h"

namespace gs {

// The order of std::string's comparison, which a data object's keys follow,
// with the first letters compared in place: neighbouring keys mostly differ there.
inline bool keyLess(std::string_view a, std::string_view b) {
    if (!a.empty() && !b.empty() && a.front() != b.front())
        return static_cast<unsigned char>(a.front()) < static_cast<unsigned char>(b.front());
    return a < b;
}

// The names of a describe table's fields and states in the order a data
// object keeps its keys, each with its place in the table, made once per
// component type. Matching a component's data against it is one pass over
// both, with no lookups by name.
class FieldIndex {
public:
    void add(const char* name) { sorted_.emplace_back(name, count_++); }
    void finish();
    size_t size() const { return count_; }

    // found[i] becomes the value of the table's i-th name in `data` (nullptr
    // when data has none); the keys of `data` no name matches go to `unknown`,
    // in order, but for those the caller reads itself (`readElsewhere`).
    void match(const Json& data, const Json** found, std::vector<const std::string*>& unknown,
               std::span<const std::string_view> readElsewhere = {}) const;

private:
    std::vector<std::pair<std::string_view, size_t>> sorted_;
    size_t count_ = 0;
};

}  // namespace gs
