#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace files {

// What is at a path, as the game reads it: nothing, a regular file (a link to one counts), or
// something else (a folder, a pipe, a device, a dangling link) that is never opened as data.
enum class PathKind { Missing, Regular, Other };
PathKind KindOf(const std::filesystem::path& path);

// The whole contents of a regular file of at most `maxBytes` bytes. A folder, pipe or device is
// refused without blocking, and so is a larger file; `error` then says why in a few words
// ("is not a regular file", "is larger than 1048576 bytes", "No such file or directory").
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& error);

} // namespace files
