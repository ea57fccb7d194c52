#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/json.h"
#include "platform/data/data_error.h"

namespace gs {

class Assets;
class GameObject;
class Object;
struct IdScope;

// What a field codec needs while loading: the place for error messages and
// a way to resolve references once every object of the file exists.
class LoadContext {
public:
    std::string file;
    std::string objectPath;
    std::string field;
    IdScope* scope = nullptr;
    Assets* assetsFolder = nullptr;  // where paths in the data lead

    [[noreturn]] void fail(const std::string& message) const { throw DataError(file, objectPath, field, message); }
    Assets& assets() const {
        if (!assetsFolder) fail("no assets folder to load from");
        return *assetsFolder;
    }
    void report(const DataError& error) { errors.push_back(error); }

    // `resolve` runs after the whole file is built, with the object the
    // reference names and the part of the reference left after it (a
    // component type name, or empty). It throws DataError through fail().
    using Resolver = std::function<void(GameObject* target, const std::string& rest, LoadContext& place)>;
    void deferReference(std::string_view reference, Resolver resolve);

    // A text kept for the deferred references, by its place in one buffer of the load.
    struct Text {
        size_t at = 0, size = 0;
    };
    struct Deferred {
        Text reference;
        Resolver resolve;
        Text file, objectPath, field;  // where it was written
        IdScope* scope;
    };
    std::vector<Deferred> deferred;
    std::vector<DataError> errors;

    // Valid until the next text is kept.
    std::string_view text(Text t) const { return std::string_view(texts_).substr(t.at, t.size); }
    Text keep(std::string_view text);
    void clearDeferred() {
        deferred.clear();
        texts_.clear();
    }

private:
    std::string texts_;  // the deferred references' texts, one after another
};

// Maps originals to their copies while copying objects, so references inside
// the copied tree point at the copies.
struct CopyContext {
    std::unordered_map<const Object*, Object*> copies;
    Object* remap(const Object* original) const {
        auto it = copies.find(original);
        return it == copies.end() ? const_cast<Object*>(original) : it->second;
    }
};

struct DumpContext {};

}  // namespace gs
