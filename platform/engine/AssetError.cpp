/*
 * Builds the error text from file, optional field and message, and keeps file and field for
 * callers.
 */
#include "platform/engine/AssetError.h"

namespace engine {

namespace {
std::string describe(const std::string& file, const std::string& field, const std::string& message) {
    return field.empty() ? file + ": " + message : file + ": " + field + ": " + message;
}
} // namespace

// The base class is initialised first, so describe() reads both strings before they are moved
// from.
AssetError::AssetError(std::string file, std::string field, const std::string& message)
    : std::runtime_error(describe(file, field, message)), file_(std::move(file)), field_(std::move(field)) {}

} // namespace engine
