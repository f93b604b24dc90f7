#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace PlayerFile {

// Replaces the file at `path` with `text` crash-safe: a new file beside it, synced, renamed over
// it, and the folder synced; at every moment the old file or the new one is whole. False, with
// `error`, when it cannot be written (the old file then stays). Without `sync` the same files
// are written without waiting for the disk (a crash may then keep the old one).
bool Replace(const std::filesystem::path& path, std::string_view text, std::string& error, bool sync = true);

} // namespace PlayerFile
