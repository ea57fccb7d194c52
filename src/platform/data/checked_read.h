#pragma once
#include <string>

#include "platform/data/codec.h"

namespace gs {

// The place of a document's errors: file, object path, and the field being read.
inline LoadContext placeIn(std::string file, std::string objectPath = "") {
    LoadContext place;
    place.file = std::move(file);
    place.objectPath = std::move(objectPath);
    return place;
}

// Reads `key` of a JSON object (a settings section, a clip, a scripted line)
// through the field codec of T, so the kind and range checks are those of
// scene data: false, with `value` untouched, when there is no such key; a
// DataError naming file, object and field when the value does not fit.
template <class T>
bool readField(const Json& object, const std::string& key, T& value, LoadContext& place) {
    const std::string outer = place.field;
    if (!object.is_object()) place.fail("expected an object");
    auto it = object.find(key);
    if (it == object.end()) return false;
    place.field = outer.empty() ? key : outer + "." + key;
    Codec<T>::load(*it, value, place);
    place.field = outer;
    return true;
}

}  // namespace gs
