#include "platform/localization/RemoteSource.h"

#include "platform/localization/TermsFile.h"

namespace loc {

RemoteSource::RemoteSource(std::vector<std::filesystem::path> candidates) : candidates_(std::move(candidates)) {}

std::optional<RemoteSource::Stamp> RemoteSource::currentStamp() const {
    for (const auto& path : candidates_) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) continue;
        const auto time = std::filesystem::last_write_time(path, error);
        if (error) continue;
        const auto size = std::filesystem::file_size(path, error);
        if (error) continue;
        return Stamp{path, time, size};
    }
    return std::nullopt;
}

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
    return Poll::Refreshed;
}

}  // namespace loc
