/*
 * Writes the text to a sibling ".tmp" file and renames it over the target, so a failed write
 * leaves the target untouched.
 */
#include "player/PlayerFile.h"

#include "platform/files/DurableFile.h"

namespace fs = std::filesystem;

namespace PlayerFile {

bool Replace(const fs::path& path, std::string_view text, std::string& error, bool sync) {
    const fs::path temporary = path.string() + ".tmp";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!files::WriteDurably(temporary, {bytes, text.size()}, sync, error)) return false;
    std::error_code failed;
    fs::rename(temporary, path, failed);
    if (failed) {
        error = "cannot replace " + path.string() + ": " + failed.message();
        // The message is built before this call, which reuses `failed` and would overwrite the
        // rename's reason.
        fs::remove(temporary, failed);
        return false;
    }
    if (sync) files::SyncFolder(path.parent_path());
    return true;
}

} // namespace PlayerFile
