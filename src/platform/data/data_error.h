#pragma once
#include <stdexcept>
#include <string>

namespace gs {

// A fault in scene or template data, with its place: file, object path, field.
struct DataError : std::runtime_error {
    DataError(std::string file, std::string objectPath, std::string field, std::string message);
    std::string file;
    std::string objectPath;
    std::string field;
    std::string message;
};

}  // namespace gs
