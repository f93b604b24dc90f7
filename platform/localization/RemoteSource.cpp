#include "platform/localization/RemoteSource.h"

#include "platform/files/RegularFile.h"
#include "platform/localization/TermsFile.h"

#include <utility>

namespace loc {

RemoteSource::RemoteSource(std::vector<std::filesystem::path> candidates) : candidates_(std::move(candidates)) {}

std::optional<RemoteSource::Stamp> RemoteSource::currentStamp() {
    for (const auto& path : candidates_) {
        const files::PathKind kind = files::KindOf(path);
        if (kind == files::PathKind::Missing) continue;
        // A folder or pipe would hang or fail every read: the next copy is used, and it is said once.
        if (kind == files::PathKind::Other) {
            if (refused_.insert(path).second)
                refusals_.push_back(path.string() + ": cannot be read: is not a regular file (the next copy is used)");
            continue;
        }
        std::error_code error;
        const auto time = std::filesystem::last_write_time(path, error);
        if (error) continue;
        const auto size = std::filesystem::file_size(path, error);
        if (error) continue;
        return Stamp{path, time, size};
    }
    return std::nullopt;
}

std::vector<std::string> RemoteSource::takeRefusals() { return std::exchange(refusals_, {}); }

RemoteSource::Poll RemoteSource::poll() {
    auto stamp = currentStamp();
    // A vanished file keeps the last values: the remote copy is a cache, not a switch.
    if (!stamp || stamp == seen_) return Poll::Unchanged;
    seen_ = stamp;

    TermsFile file = readTermsFile(stamp->path);
    if (!file.terms) {
        lastError_ = std::move(file.error);
        return Poll::Failed;
    }
    terms_ = std::move(*file.terms);
    loaded_ = true;
    lastError_.clear();
    lastSkipped_ = std::move(file.skipped);
    return Poll::Refreshed;
}

} // namespace loc
