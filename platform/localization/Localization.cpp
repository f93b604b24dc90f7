/*
 * Resolves terms to texts from the loaded language files and an optional remote file, and hands
 * the results to the registered texts on screen. Lookups go through find; translate adds the
 * fallback to the term itself and the missing-term notices, and localize then fills in the
 * parameters. A language change or a refreshed remote file ends in relocalizeAll, and refresh
 * subscribers are called after it. Loading a file or adding a text or provider redraws nothing by
 * itself.
 */
#include "platform/localization/Localization.h"

#include "platform/files/Log.h"
#include "platform/localization/DeviceLanguage.h"
#include "platform/localization/Placeholders.h"
#include "platform/localization/TermsFile.h"

#include <algorithm>
#include <charconv>

namespace loc {

Localization::Localization(LogSink log) : log_(std::move(log)), language_(kEnglish) {}

void Localization::log(std::string_view line, bool error) const {
    if (log_) {
        log_(line, error);
    } else {
        error ? files::LogWarning(line) : files::LogDebug(line);
    }
}

// --- languages ---

std::vector<std::string> Localization::loadFolder(const std::filesystem::path& folder) {
    std::vector<std::string> errors;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // The error code covers opening the folder: on failure the loop body never runs and the check
    // below reports it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) {
        errors.push_back(folder.string() + ": translations folder cannot be read (" + error.message() + ")");
        log(errors.back(), true);
        return errors;
    }
    std::sort(files.begin(), files.end()); // a stable order for the log
    for (const auto& file : files) {
        if (auto failed = loadLanguageFile(file)) errors.push_back(std::move(*failed));
    }
    return errors;
}

std::optional<std::string> Localization::loadLanguageFile(const std::filesystem::path& file) {
    TermsFile read = readTermsFile(file);
    if (!read.terms) {
        log(read.error, true);
        return read.error;
    }
    if (!read.skipped.empty()) log(read.skipped, true);
    // Reached only after a successful read, so a bad file leaves the earlier terms in place. The
    // new terms replace the language's old ones as a whole; nothing is merged.
    languages_[file.stem().string()] = std::move(*read.terms);
    return std::nullopt;
}

bool Localization::hasLanguage(std::string_view language) const { return languages_.contains(language); }

std::vector<std::string> Localization::availableLanguages() const {
    std::vector<std::string> names;
    names.reserve(languages_.size());
    for (const auto& [name, terms] : languages_) names.push_back(name);
    return names;
}

bool Localization::setLanguage(std::string_view language) {
    if (!hasLanguage(language)) return false;
    // Choosing the current language again succeeds without a redraw, so terms reloaded for it show
    // only after relocalizeAll.
    if (language_ == language) return true;
    language_ = std::string(language);
    relocalizeAll();
    return true;
}

// --- terms ---

const std::string* Localization::findIn(std::string_view language, std::string_view term) const {
    // The map's transparent comparer looks up a string_view without building a string. The pointer
    // returned below leads into the stored terms and must not be kept across a reload of that
    // language.
    const auto lang = languages_.find(language);
    if (lang == languages_.end()) return nullptr;
    const auto hit = lang->second.find(term);
    return hit == lang->second.end() ? nullptr : &hit->second;
}

// An entry with an empty text still counts as a hit and ends the search.
const std::string* Localization::find(std::string_view term) const {
    if (remote_) {
        const auto hit = remote_->terms().find(term);
        if (hit != remote_->terms().end()) return &hit->second;
    }
    if (const std::string* text = findIn(language_, term)) return text;
    return findIn(kEnglish, term);
}

std::string Localization::translate(std::string_view term) const {
    if (term.empty()) return {};
    if (const std::string* text = find(term)) {
        // The text is the English fallback only when neither the current language nor the remote
        // source has the term; with English current there is nothing to report.
        if (language_ != kEnglish && findIn(language_, term) == nullptr &&
            !(remote_ && remote_->terms().contains(term))) {
            // insert tells whether the key is new, which limits the notice to one per language and
            // term.
            std::string key = language_ + '\n' + std::string(term);
            if (reportedMissing_.insert(std::move(key)).second) {
                log("Missing term \"" + std::string(term) + "\" in " + language_ + ", showing English", false);
            }
        }
        return *text;
    }
    // No language stands before the line break, so a term found nowhere is reported once,
    // whichever language is current.
    std::string key = '\n' + std::string(term);
    if (reportedMissing_.insert(std::move(key)).second) {
        log("Missing term \"" + std::string(term) + "\", showing the term itself", false);
    }
    return std::string(term);
}

std::string Localization::localize(std::string_view term) const { return fillParameters(translate(term)); }

std::string Localization::fillParameters(std::string_view text) const { return fillPlaceholders(text, providers_); }

bool Localization::hasTerm(std::string_view term) const { return find(term) != nullptr; }

std::optional<long long> Localization::integerTerm(std::string_view term) const {
    const std::string* text = find(term);
    if (text == nullptr || text->empty()) return std::nullopt;
    long long value = 0;
    const char* end = text->data() + text->size();
    // from_chars accepts no leading blank or plus sign and reports overflow as an error. For "80%"
    // it succeeds but stops at the '%', and the comparison with end refuses that.
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// --- parameter providers ---

void Localization::addParameterProvider(const ParameterProvider* provider) {
    if (provider == nullptr) return;
    if (std::find(providers_.begin(), providers_.end(), provider) == providers_.end()) providers_.push_back(provider);
}

void Localization::removeParameterProvider(const ParameterProvider* provider) { std::erase(providers_, provider); }

// --- texts on screen ---

void Localization::addLocalizedText(LocalizedText* text) {
    if (text == nullptr) return;
    if (std::find(texts_.begin(), texts_.end(), text) == texts_.end()) texts_.push_back(text);
}

void Localization::removeLocalizedText(LocalizedText* text) {
    const auto hit = std::find(texts_.begin(), texts_.end(), text);
    if (hit == texts_.end()) return;
    // During a pass the slot is only emptied, so the pass's index stays valid.
    if (relocalizing_) {
        *hit = nullptr;
    } else {
        texts_.erase(hit);
    }
}

void Localization::relocalizeAll() {
    if (relocalizing_) {
        // A text's redraw added a provider or switched something: run the whole pass once more.
        relocalizeAgain_ = true;
        return;
    }
    // While this is set, a nested relocalizeAll only asks for another round instead of recursing.
    // A redraw must not ask every time, or the loop would not end.
    relocalizing_ = true;
    do {
        relocalizeAgain_ = false;
        // Indexes, not iterators: texts added by a redraw are appended and served in this pass.
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            if (LocalizedText* text = texts_[i]) text->showLocalized(localize(text->term()));
        }
    } while (relocalizeAgain_);
    relocalizing_ = false;
    // Drops the slots emptied by removals during the pass, now that no index depends on them.
    std::erase(texts_, nullptr);
}

// --- remote source ---

void Localization::setRemoteSource(std::vector<std::filesystem::path> candidates) {
    // The previous source's terms go with it, but texts on screen keep their wording until the
    // next redraw.
    remote_ = std::make_unique<RemoteSource>(std::move(candidates));
}

void Localization::pollRemote() {
    if (!remote_) return;
    const RemoteSource::Poll polled = remote_->poll();
    // Taken and logged before the outcome is looked at, so refusals are reported even when the
    // poll found nothing changed.
    for (const std::string& line : remote_->takeRefusals()) log(line, true);
    switch (polled) {
    case RemoteSource::Poll::Unchanged: return;
    case RemoteSource::Poll::Failed: log(remote_->lastError() + " (keeping the previous remote terms)", true); return;
    case RemoteSource::Poll::Refreshed:
        if (!remote_->lastSkipped().empty()) log(remote_->lastSkipped(), true);
        break;
    }
    relocalizeAll();
    // The ids are copied because a callback may add or remove subscribers and so move the vector's
    // elements. A subscriber added during this round is first called at the next refresh.
    std::vector<SubscriptionId> ids;
    ids.reserve(subscribers_.size());
    for (const auto& [id, callback] : subscribers_) ids.push_back(id);
    for (SubscriptionId id : ids) {
        // Looked up again each time: an earlier subscriber may have removed this one.
        const auto hit = std::find_if(subscribers_.begin(), subscribers_.end(),
                                      [id](const auto& entry) { return entry.first == id; });
        if (hit == subscribers_.end()) continue;
        auto callback = hit->second; // a copy: the callback may unsubscribe itself
        callback();
    }
}

Localization::SubscriptionId Localization::onRefresh(std::function<void()> callback) {
    // Ids count upward and are not handed out again after offRefresh, so an id copied by
    // pollRemote cannot match a later subscriber.
    const SubscriptionId id = nextSubscription_++;
    subscribers_.emplace_back(id, std::move(callback));
    return id;
}

void Localization::offRefresh(SubscriptionId id) {
    std::erase_if(subscribers_, [id](const auto& entry) { return entry.first == id; });
}

} // namespace loc
