/*
 * Turns a manifest's JSON into a PackManifest, throwing a DataError that names the field at the
 * first problem. Unknown fields and the version are checked before any content is read, then the
 * name, then the two file lists, which share one helper.
 */
#include "platform/bundles/pack_manifest.h"

#include <cctype>
#include <filesystem>
#include <set>

#include "platform/bundles/pack_archive.h"

namespace gs {

namespace {

std::vector<std::string> fileList(const Json& document, const char* field, const std::string& label) {
    std::vector<std::string> files;
    auto it = document.find(field);
    // A missing list is the same as an empty one, so a pack may leave out either field.
    if (it == document.end()) return files;
    if (!it->is_array()) throw DataError(label, "", field, "expected a list of file paths");
    std::set<std::string> names;
    for (size_t i = 0; i < it->size(); ++i) {
        const std::string place = std::string(field) + "[" + std::to_string(i) + "]";
        const Json& entry = (*it)[i];
        if (!entry.is_string()) throw DataError(label, "", place, "expected a file path");
        const std::string file = entry.get<std::string>();
        if (std::string problem = entryNameProblem(file); !problem.empty())
            throw DataError(label, "", place, "the path '" + file + "' " + problem);
        if (!file.ends_with(".json")) throw DataError(label, "", place, "expected a .json file, got '" + file + "'");
        // Items are looked up by bare name, so "templates/a.json" and "templates/old/a.json" clash
        // as "a". The set lives for one call, so a template and a scene may share a name.
        if (!names.insert(packItemName(file)).second)
            throw DataError(label, "", place, "a second file named '" + packItemName(file) + "'");
        files.push_back(file);
    }
    return files;
}

}  // namespace

// Only the last extension goes: "a.b.json" becomes "a.b".
std::string packItemName(const std::string& file) { return std::filesystem::path(file).stem().string(); }

PackManifest PackManifest::parse(const Json& document, const std::string& label) {
    if (!document.is_object()) throw DataError(label, "", "", "a manifest is one JSON object");
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "version" && it.key() != "name" && it.key() != "templates" && it.key() != "scenes")
            throw DataError(label, "", it.key(), "unknown field");
    auto version = document.find("version");
    // The tests run left to right, so get() is reached only for an integer; "1" and 1.0 are both
    // refused.
    if (version == document.end() || !version->is_number_integer() || version->get<long>() != 1)
        throw DataError(label, "", "version", "expected version 1");
    PackManifest manifest;
    auto name = document.find("name");
    if (name == document.end() || !name->is_string() || name->get<std::string>().empty())
        throw DataError(label, "", "name", "expected the pack's name");
    manifest.name = name->get<std::string>();
    // isalnum is undefined for negative values, hence the cast for bytes above 0x7F.
    for (const char c : manifest.name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
            throw DataError(label, "", "name", "a pack name holds letters, digits, '_' and '-' only");
    manifest.templates = fileList(document, "templates", label);
    manifest.scenes = fileList(document, "scenes", label);
    return manifest;
}

}  // namespace gs
