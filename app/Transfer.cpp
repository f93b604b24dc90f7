/*
 * Moves a saved game between the data folder and a single text file, without building a game. An
 * import file is read and parsed first; both directions then open the data folder, lock it and
 * work on the same save place. An import returns once the save is replaced, otherwise the save is
 * written out as one line. Failures go to stderr and set the exit code.
 */
#include "app/Transfer.h"

#include "platform/engine/DataFolder.h"
#include "platform/files/DurableFile.h"
#include "platform/files/FolderLock.h"
#include "platform/files/RegularFile.h"
#include "player/transfer/SaveTransfer.h"

#include <cstdio>
#include <memory>

namespace app {
namespace {

// 16 << 20 is 16,777,216 bytes, the limit given to the reader of an import file.
constexpr std::size_t kMaxLineBytes = 16 << 20;

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "turf-tycoon: %s\n", message.c_str());
    return code;
}

} // namespace

int RunTransfer(const Options& options) {
    // The line is checked completely before the data folder is touched.
    std::optional<SaveTransfer::Game> imported;
    if (!options.importFile.empty()) {
        std::string error;
        std::optional<std::string> text = files::ReadRegularFile(options.importFile, kMaxLineBytes, error);
        if (!text) return Fail(2, options.importFile + ": " + error);
        SaveTransfer::Refusal refusal{};
        imported = SaveTransfer::Read(*text, refusal);
        if (!imported)
            return Fail(2, options.importFile + ": " + SaveTransfer::Explain(refusal) + "; nothing was changed");
    }
    std::string error;
    const std::string folder = engine::openDataFolder(options.dataDir, error);
    if (folder.empty()) return Fail(1, error);
    bool busy = false;
    // Held until the function returns, so it covers the import's write and the export's read. Busy
    // is tested before the null lock so that a running game gets its own message.
    std::unique_ptr<files::FolderLock> lock = files::FolderLock::Take(folder, busy, error);
    if (busy) return Fail(1, "the game is already running with the data folder " + folder);
    if (!lock) return Fail(1, "cannot lock the data folder " + folder + ": " + error);
    SavePlace place;
    place.folder = folder;
    if (imported) {
        std::filesystem::path backup;
        if (!SaveTransfer::Import(place, *imported, backup, error)) return Fail(1, error);
        if (!backup.empty()) std::printf("the game it replaced is kept in %s\n", backup.string().c_str());
        return 0;
    }
    std::optional<std::string> line = SaveTransfer::Export(place);
    if (!line) return Fail(1, "there is no saved game in " + folder + " to export");
    *line += '\n';
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(line->data());
    // Written beside the file and renamed over it: a failed write leaves an older export whole.
    const std::filesystem::path target = options.exportFile;
    // The suffix is appended, not swapped for the extension: city.txt becomes city.txt.tmp in the
    // same folder.
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    if (!files::WriteDurably(temporary, {bytes, line->size()}, true, error) ||
        !files::ReplaceFile(temporary, target, error)) {
        // A separate string, so that the clean-up cannot overwrite the reason reported below.
        std::string ignored;
        files::RemoveFile(temporary, ignored);
        return Fail(1, options.exportFile + ": " + error);
    }
    // A bare name such as city.txt has an empty parent path, so the current folder stands in.
    files::SyncFolder(target.has_parent_path() ? target.parent_path() : std::filesystem::path("."));
    return 0;
}

} // namespace app
