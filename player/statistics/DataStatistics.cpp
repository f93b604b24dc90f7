#include "player/statistics/DataStatistics.h"

#include "platform/files/Log.h"
#include "platform/files/RegularFile.h"
#include "player/PlayerFile.h"

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFile = "Statistics.json";
constexpr std::size_t kMaxBytes = 1 << 16;

BigInteger Money(const nlohmann::json& j, const char* key) {
    if (!j.contains(key) || !j[key].is_string()) return 0;
    std::optional<BigInteger> value = BigIntegerFromText(j[key].get<std::string>());
    return value && *value > 0 ? *value : BigInteger(0);
}

} // namespace

DataStatistics DataStatistics::Load(const fs::path& folder) {
    DataStatistics s;
    s.folder = folder;
    const fs::path path = folder / kFile;
    if (files::KindOf(path) == files::PathKind::Missing) return s;
    std::string error;
    std::optional<std::string> text = files::ReadRegularFile(path, kMaxBytes, error);
    const nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        files::LogWarning("statistics: " + path.string() + " cannot be read" + (error.empty() ? "" : ": " + error) +
                          "; they start again");
        return s;
    }
    s.secondsPlayed = j.value("secondsPlayed", 0.0);
    s.moneyEarnedRegion = Money(j, "moneyEarnedRegion");
    s.moneyEarnedAll = Money(j, "moneyEarnedAll");
    s.buildingsBought = j.value("buildingsBought", std::uint64_t(0));
    s.levelsBought = j.value("levelsBought", std::uint64_t(0));
    s.gangstersEarned = j.value("gangstersEarned", std::uint64_t(0));
    s.regionsReached = j.value("regionsReached", 1);
    s.region = j.value("region", 0);
    s.dailyRewardsClaimed = j.value("dailyRewardsClaimed", std::uint64_t(0));
    s.wheelSpins = j.value("wheelSpins", std::uint64_t(0));
    return s;
}

bool DataStatistics::Save() const {
    if (folder.empty()) return true;
    const nlohmann::json j = {
        {"secondsPlayed", secondsPlayed},
        {"moneyEarnedRegion", BigIntegerToText(moneyEarnedRegion)},
        {"moneyEarnedAll", BigIntegerToText(moneyEarnedAll)},
        {"buildingsBought", buildingsBought},
        {"levelsBought", levelsBought},
        {"gangstersEarned", gangstersEarned},
        {"regionsReached", regionsReached},
        {"region", region},
        {"dailyRewardsClaimed", dailyRewardsClaimed},
        {"wheelSpins", wheelSpins},
    };
    std::string error;
    if (PlayerFile::Replace(folder / kFile, j.dump(2) + "\n", error)) return true;
    files::LogWarning("statistics: " + error);
    return false;
}
