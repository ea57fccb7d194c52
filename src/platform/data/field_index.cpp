/*
 * Matches a data object's keys to a table's names by walking two sorted sequences side by side.
 * finish() has to run after the last add() and before match(), which relies on that order.
 */
#include "platform/data/field_index.h"

#include <algorithm>

namespace gs {

void FieldIndex::finish() {
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return keyLess(a.first, b.first); });
}

void FieldIndex::match(const Json& data, const Json** found, std::vector<const std::string*>& unknown,
                       std::span<const std::string_view> readElsewhere) const {
    std::fill(found, found + count_, nullptr);
    if (!data.is_object()) return;
    auto name = sorted_.begin();
    // Both sequences ascend, so `name` never moves back: with names a, c and keys b, c, key b
    // stops at c and is unknown.
    for (const auto& [key, value] : data.get_ref<const Json::object_t&>()) {
        while (name != sorted_.end() && keyLess(name->first, key)) ++name;
        bool known = false;
        // A name the table gives twice reads the same value twice.
        for (auto same = name; same != sorted_.end() && same->first == key; ++same) {
            found[same->second] = &value;
            known = true;
        }
        if (!known && std::find(readElsewhere.begin(), readElsewhere.end(), key) == readElsewhere.end()) unknown.push_back(&key);
    }
}

}  // namespace gs
