/*
 * Reads the picture size limits strictly: a misspelt key or a value out of range throws instead of
 * falling back to a default.
 */
#include "platform/data/picture_limits.h"

#include <limits>

namespace gs {

PictureLimits PictureLimits::fromJson(const Json& section, const std::string& file) {
    PictureLimits limits;
    if (section.is_null()) return limits;
    if (!section.is_object()) throw DataError(file, "", "pictures", "expected an object");
    for (auto it = section.begin(); it != section.end(); ++it) {
        // A note for readers of the file; its value is not looked at.
        if (it.key() == "about") continue;
        int* side = it.key() == "maxWidth" ? &limits.maxWidth : it.key() == "maxHeight" ? &limits.maxHeight : nullptr;
        if (!side) throw DataError(file, "pictures", it.key(), "unknown field");
        // Compared as long long before narrowing, so 4294967297 is refused instead of becoming 1.
        if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > std::numeric_limits<int>::max())
            throw DataError(file, "pictures", it.key(), "expected a whole number of pixels above 0");
        *side = it->get<int>();
    }
    return limits;
}

}  // namespace gs
