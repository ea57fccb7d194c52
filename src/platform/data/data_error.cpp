/*
 * Builds the one-line text of a data error and keeps its parts as separate fields.
 */
#include "platform/data/data_error.h"

namespace gs {

namespace {
std::string describe(const std::string& file, const std::string& object, const std::string& field,
                     const std::string& message) {
    // Empty parts are left out: "a.json: object 'box', field 'mass': expected a number", or
    // "a.json, field 'size': expected a number" without an object.
    std::string text = file;
    if (!object.empty()) text += ": object '" + object + "'";
    if (!field.empty()) text += ", field '" + field + "'";
    return text + ": " + message;
}
}  // namespace

// The base comes first, so describe reads the parameters before they are moved from.
DataError::DataError(std::string file_, std::string objectPath_, std::string field_, std::string message_)
    : std::runtime_error(describe(file_, objectPath_, field_, message_)),
      file(std::move(file_)),
      objectPath(std::move(objectPath_)),
      field(std::move(field_)),
      message(std::move(message_)) {}

}  // namespace gs
