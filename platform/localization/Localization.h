#pragma once

#include "platform/localization/LocalizedText.h"
#include "platform/localization/ParameterProvider.h"
#include "platform/localization/RemoteSource.h"
#include "platform/localization/TermMap.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace loc {

// One diagnostic line; error is true for failures (a broken file), false for notices.
using LogSink = std::function<void(std::string_view line, bool error)>;

// The localisation package. One per game; main thread only.
//
// Lookup of a term, first hit wins: the remote source, the current language, English, and last the
// term itself. Each term missing from the current language is logged once.
//
// Pointers given to add...() are not owned; remove them before they die. Adding during
// relocalizeAll is allowed (the new text is localised in the same pass); so is removing (a removed
// text is not called again).
class Localization {
public:
    // With no sink, notices are debug lines of the game's log and errors its warnings.
    explicit Localization(LogSink log = {});

    // --- languages ---

    // Loads every "<Language>.json" in folder (sub-folders are ignored). A file that cannot be read
    // is logged as an error naming it and returned; the languages it would have replaced are kept.
    std::vector<std::string> loadFolder(const std::filesystem::path& folder);
    // Loads one translation file, the language named by the file's stem. Returns the error line.
    std::optional<std::string> loadLanguageFile(const std::filesystem::path& file);

    bool hasLanguage(std::string_view language) const;
    // Sorted by name.
    std::vector<std::string> availableLanguages() const;

    // English until set.
    const std::string& language() const { return language_; }
    // False, and nothing changes, when the language is not available. A change re-localises all texts.
    bool setLanguage(std::string_view language);

    // The device language as the app determined it (--language flag or the environment mapped by
    // languageFromPosixLocale); nothing for a language outside the device table.
    void setDeviceLanguage(std::optional<std::string> language) { deviceLanguage_ = std::move(language); }
    const std::optional<std::string>& deviceLanguage() const { return deviceLanguage_; }

    // --- terms ---

    // The text of a term, without parameters filled in. The empty term is the empty text.
    std::string translate(std::string_view term) const;
    // translate() followed by fillParameters(): what a text on screen shows.
    std::string localize(std::string_view term) const;
    // Fills {name} placeholders from the providers, in the order they were added.
    std::string fillParameters(std::string_view text) const;
    // True when some source has the term (no logging).
    bool hasTerm(std::string_view term) const;
    // The term's text read as a whole decimal number ("80", "-3"); nothing when the term is missing or
    // its text is not exactly such a number.
    std::optional<long long> integerTerm(std::string_view term) const;

    // --- parameter providers ---

    // Adding a provider that is already there does nothing.
    void addParameterProvider(const ParameterProvider* provider);
    void removeParameterProvider(const ParameterProvider* provider);
    std::size_t parameterProviderCount() const { return providers_.size(); }

    // --- texts on screen ---

    void addLocalizedText(LocalizedText* text);
    void removeLocalizedText(LocalizedText* text);
    // Gives every registered text its term's localize() text.
    void relocalizeAll();

    // --- remote source ---

    // Replaces the remote source; the next pollRemote() reads it.
    void setRemoteSource(std::vector<std::filesystem::path> candidates);
    // Reads the remote file when it changed (the first poll reads it for the first time). After a
    // good read: re-localises all texts, then calls every refresh subscriber, on this thread.
    // A bad read is logged and keeps the previous terms; nobody is called.
    void pollRemote();
    // True once the remote file has been read successfully at least once.
    bool remoteLoaded() const { return remote_ && remote_->loaded(); }

    using SubscriptionId = int;
    SubscriptionId onRefresh(std::function<void()> callback);
    // Unknown ids are ignored; unsubscribing from inside a callback is allowed.
    void offRefresh(SubscriptionId id);

private:
    const std::string* find(std::string_view term) const;
    const std::string* findIn(std::string_view language, std::string_view term) const;
    void log(std::string_view line, bool error) const;

    LogSink log_;
    std::map<std::string, TermMap, std::less<>> languages_;
    std::string language_;
    std::optional<std::string> deviceLanguage_;

    std::vector<const ParameterProvider*> providers_;
    std::vector<LocalizedText*> texts_;
    bool relocalizing_ = false;
    bool relocalizeAgain_ = false;

    std::unique_ptr<RemoteSource> remote_;
    std::vector<std::pair<SubscriptionId, std::function<void()>>> subscribers_;
    SubscriptionId nextSubscription_ = 1;

    // "language\nterm" keys already reported missing.
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

} // namespace loc
