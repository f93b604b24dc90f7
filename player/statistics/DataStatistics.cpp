/*
 * Keeps the player's statistics as a JSON file in the record's folder. StatisticsMembers is the
 * one list of keys, walked by ReadStatistics when loading and by WriteStatistics when making the
 * text. Load falls back member by member, or as a whole when the file holds no JSON object. Both
 * ways of saving build the full text on the calling thread and end in WriteStatisticsFile, one at
 * once and the other as a job of the writer.
 */
#include "player/statistics/DataStatistics.h"

#include "economy/RecordMembers.h"
#include "platform/files/DurableFile.h"
#include "platform/files/Log.h"
#include "platform/files/RegularFile.h"
#include "player/PlayerFile.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFile = "Statistics.json";
constexpr std::size_t kMaxBytes = 1 << 16;

// The statistics' members, in file order.
template <class A>
void StatisticsMembers(A& a) {
    using S = DataStatistics;
    // The names are the keys on disk: after a rename, an existing file counts as missing that
    // member and it starts from its fallback.
    a.Number(Own("secondsPlayed", &S::secondsPlayed), 0.0);
    a.Money(Own("moneyEarnedRegion", &S::moneyEarnedRegion));
    a.Money(Own("moneyEarnedAll", &S::moneyEarnedAll));
    a.Count(Own("buildingsBought", &S::buildingsBought));
    a.Count(Own("levelsBought", &S::levelsBought));
    a.Count(Own("handOvers", &S::handOvers));
    a.Count(Own("gangstersEarned", &S::gangstersEarned));
    a.Whole(Own("regionsReached", &S::regionsReached), 1);
    a.Whole(Own("region", &S::region), 0);
    a.Count(Own("advertsWatched", &S::advertsWatched));
    a.Count(Own("dailyRewardsClaimed", &S::dailyRewardsClaimed));
    a.Count(Own("wheelSpins", &S::wheelSpins));
    a.Money(Own("bestIncomePerSecond", &S::bestIncomePerSecond));
}

struct WriteStatistics {
    const DataStatistics& in;
    nlohmann::json& out;

    template <class M>
    void Number(const M& m, double) {
        out[m.key] = Get(in, m.saved);
    }
    template <class M>
    void Count(const M& m) {
        out[m.key] = Get(in, m.saved);
    }
    template <class M>
    void Whole(const M& m, int) {
        out[m.key] = Get(in, m.saved);
    }
    template <class M>
    void Money(const M& m) {
        // Amounts are kept as text because a BigInteger can exceed what a JSON number holds
        // exactly; the reader accepts them only as strings.
        out[m.key] = BigIntegerToText(Get(in, m.saved));
    }
};

// A member that is missing keeps its default; one of the wrong kind does too, and is named in
// `repaired`.
struct ReadStatistics {
    const nlohmann::json& in;
    DataStatistics& out;
    std::string repaired;

    template <class M>
    void Number(const M& m, double fallback) {
        Take(m, fallback,
             [](const nlohmann::json& v) { return v.is_number() ? std::optional(v.get<double>()) : std::nullopt; });
    }
    template <class M>
    void Count(const M& m) {
        // The fallback is spelled as a uint64_t because Take deduces its value type from it; a
        // plain 0 would narrow large counts to int. The parser marks only integers without a minus
        // sign as unsigned, so 5 is taken, while -5 and 5.0 are refused.
        Take(m, std::uint64_t(0), [](const nlohmann::json& v) {
            return v.is_number_unsigned() ? std::optional(v.get<std::uint64_t>()) : std::nullopt;
        });
    }
    template <class M>
    void Whole(const M& m, int fallback) {
        Take(m, fallback, [](const nlohmann::json& v) -> std::optional<int> {
            if (!v.is_number_integer()) return std::nullopt;
            const std::int64_t n = v.get<std::int64_t>();
            // The range is checked on the 64-bit value before the cast: with a 32-bit int,
            // 3000000000 is refused here instead of turning into some other number.
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
            return static_cast<int>(n);
        });
    }
    // A negative amount counts as none.
    template <class M>
    void Money(const M& m) {
        Take(m, BigInteger(0), [](const nlohmann::json& v) -> std::optional<BigInteger> {
            if (!v.is_string()) return std::nullopt;
            std::optional<BigInteger> value = BigIntegerFromText(v.get<std::string>());
            // Zero is returned as a value, not as a failure, so "-5" loads as 0 without being
            // named in repaired.
            if (value && *value < 0) return BigInteger(0);
            return value;
        });
    }

private:
    // Sets the member in every case. A missing key takes the fallback silently; a key whose value
    // convert refuses takes it too, and its name joins the list, so two bad members read as
    // "buildingsBought, region" in the order of StatisticsMembers.
    template <class M, class T, class Convert>
    void Take(const M& m, T fallback, Convert convert) {
        auto found = in.find(m.key);
        if (found == in.end()) return Set(out, m.saved, std::move(fallback));
        std::optional<T> value = convert(*found);
        if (!value) repaired += std::string(repaired.empty() ? "" : ", ") + m.key;
        Set(out, m.saved, value ? std::move(*value) : std::move(fallback));
    }
};

} // namespace

DataStatistics DataStatistics::Load(const fs::path& folder) {
    DataStatistics s;
    // Set before any return, since a record with an empty folder is never written.
    s.folder = folder;
    const fs::path path = folder / kFile;
    // Each save writes its temporary file first: a folder or pipe there would fail every one.
    const fs::path temporary = path.string() + ".tmp";
    if (const std::string aside = files::SetAsideUnlessAFile(temporary); !aside.empty())
        files::LogWarning("statistics: " + temporary.string() + " is not a file; moved aside to " + aside);
    // No file yet is the normal first start, so it gives the defaults without a warning.
    if (files::KindOf(path) == files::PathKind::Missing) return s;
    std::string error;
    std::optional<std::string> text = files::ReadRegularFile(path, kMaxBytes, error);
    // Text that could not be read becomes a null value and text that does not parse a discarded
    // one; neither is an object, so both end in the branch below.
    const nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        // Kept aside as a damaged save is: the next save must not replace what may still be read.
        const std::string aside = files::MoveAside(path);
        files::LogWarning("statistics: " + path.string() + " cannot be read" + (error.empty() ? "" : ": " + error) +
                          "; they start again" + (aside.empty() ? "" : "; the file is kept as " + aside));
        return s;
    }
    ReadStatistics members{j, s, {}};
    StatisticsMembers(members);
    if (!members.repaired.empty())
        files::LogWarning("statistics: " + path.string() + ": " + members.repaired + " unreadable; counted from 0");
    return s;
}

namespace {

// The failure is logged here because a background job has no caller left to take the result.
bool WriteStatisticsFile(const fs::path& path, const std::string& text, bool sync) {
    std::string error;
    if (PlayerFile::Replace(path, text, error, sync)) return true;
    files::LogWarning("statistics: " + error);
    return false;
}

} // namespace

std::string DataStatistics::Text() const {
    nlohmann::json j = nlohmann::json::object();
    WriteStatistics members{*this, j};
    StatisticsMembers(members);
    return j.dump(2) + "\n";
}

bool DataStatistics::Save() const {
    if (folder.empty()) return true;
    // After any write still under way, which would otherwise land after this one.
    if (writer) writer->Wait();
    return WriteStatisticsFile(folder / kFile, Text(), syncWrites);
}

void DataStatistics::SaveInBackground() const {
    if (folder.empty()) return;
    // Without a writer the save happens on the calling thread, and its result is dropped, the
    // warning being logged already.
    if (!writer) {
        Save();
        return;
    }
    // The captures are evaluated now, so the job owns its path, text and sync flag. The record may
    // change or go away before the job runs, and the file still gets the state at this call.
    writer->Submit("statistics", [path = folder / kFile, text = Text(), sync = syncWrites] { WriteStatisticsFile(path, text, sync); });
}
