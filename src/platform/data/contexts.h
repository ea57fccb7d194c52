#pragma once
#include <functional>
#include <string>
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
    void deferReference(const std::string& reference, Resolver resolve);

    struct Deferred {
        std::string reference;
        Resolver resolve;
        std::string file, objectPath, field;
        IdScope* scope;
    };
    std::vector<Deferred> deferred;
    std::vector<DataError> errors;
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
