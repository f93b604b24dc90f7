/*
 * Samples a simulated game as it runs and turns the samples into a CSV, a milestone text and a
 * plot. Each observe call counts the bought zones and finished level segments, compares them with
 * the counts kept from the call before, and derives hand-overs, first times and waits from the
 * difference. Rows are taken at a slower pace and carry the offers gathered since the last one.
 * Writing adds a closing row and closes the last wait, so it belongs after the final observe.
 */
#include "app/BalanceReport.h"

#include "economy/BigInteger.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataValueUtils.h"
#include "platform/engine/ProgramRun.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace app {

namespace {

constexpr double kRowSeconds = 60;

// Fractions of a second are dropped: 93784.9 becomes 93784 and prints as "1d 02:03:04".
std::string Clock(double seconds) {
    const long long s = static_cast<long long>(seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02lld", s / 86400, s / 3600 % 24, s / 60 % 60, s % 60);
    return text;
}

// The plot script: TT_TOOLS_DIR, else the source tree's tools folder, compiled in.
std::string PlotScript() {
    // A variable that is set but empty counts as unset.
    const char* dir = std::getenv("TT_TOOLS_DIR");
    return std::string(dir && *dir ? dir : TT_SOURCE_TOOLS_DIR) + "/plot-balance.gnuplot";
}

} // namespace

void BalanceReport::observe(double simulatedSeconds, const std::vector<std::string>& offers) {
    // Offers are kept even while there is no game record, so the first row after that still lists
    // them.
    offers_.insert(offers_.end(), offers.begin(), offers.end());
    if (!DataGame::Use) return;
    int zones = 0, segments = 0;
    for (const auto& [zone, record] : DataGame::Use->zoneBuildingDict) {
        if (!record.onBildingZone) continue;
        ++zones;
        // Integer division counts only completed segments, so a level gained inside a segment is
        // not progress.
        segments += int((record.levelZone - 1) / DataConstants::segmentUpgradeNumerMax);
    }
    const int region = DataRegion::Use ? DataRegion::Use->iRegion : 0;
    // The boss takes every zone and leaves the region as it was; a new region clears them too.
    const bool handOver = zonesNow_ > 0 && zones == 0 && region == regionNow_;
    if (handOver) handOvers_.push_back(simulatedSeconds);
    if (region > regionNow_) regionReached_.emplace(region, simulatedSeconds);
    // The key packs region and zone count, nine to a region: 3 zones in region 2 give 21, which
    // write unpacks as 20 / 9 = 2 and 20 % 9 + 1 = 3. Only the first time is kept.
    if (zones > 0 && !zoneReached_.count(zones + 9 * region))
        zoneReached_.emplace(zones + 9 * region, simulatedSeconds);
    // This has to run before the counts below are replaced: progressed charges the wait to
    // regionNow_, so the wait that ends with a new region belongs to the region just left.
    if (handOver || region > regionNow_ || zones > zonesNow_ || segments > segmentsNow_) progressed(simulatedSeconds);
    zonesNow_ = zones;
    regionNow_ = region;
    segmentsNow_ = segments;
    if (simulatedSeconds >= nextRow_) {
        addRow(simulatedSeconds);
        // Counted from this call, not from the planned time, so a long absence gives one row
        // instead of a backlog: after a jump to 28800 the next row is due at 28860.
        nextRow_ = simulatedSeconds + kRowSeconds;
    }
}

void BalanceReport::progressed(double at) {
    Wait& longest = longestWait_[regionNow_];
    if (at - lastProgress_ > longest.seconds) longest = {lastProgress_, at - lastProgress_};
    lastProgress_ = at;
}

void BalanceReport::addRow(double simulatedSeconds) {
    // Callers check that DataGame::Use is set before they call.
    const DataGame& g = *DataGame::Use;
    const int region = DataRegion::Use ? DataRegion::Use->iRegion : 0;
    // The zeros are income, zones and levels, filled in below.
    Row row{simulatedSeconds, BigIntegerToText(g.curMoney), 0, 0, 0, g.moneyGangsters.ValMoneyGangsters(), region, {}};
    for (const auto& [zone, record] : g.zoneBuildingDict) {
        if (!record.onBildingZone) continue;
        ++row.zones;
        row.levels += int(record.levelZone);
    }
    row.income = BigIntegerToDouble(DataValueUtils::IncomePerSecond());
    // Joined with semicolons, since a comma would start a new CSV column.
    for (const std::string& offer : offers_) row.offers += (row.offers.empty() ? "" : ";") + offer;
    offers_.clear();
    rows_.push_back(std::move(row));
}

bool BalanceReport::write(double simulatedSeconds, std::string& error) {
    // The run's end gets its own row unless the last row already stands at that time.
    if (DataGame::Use && (rows_.empty() || rows_.back().time < simulatedSeconds)) addRow(simulatedSeconds);
    progressed(simulatedSeconds); // the wait the run ended in counts too
    std::error_code ec;
    // A failure here is not reported by itself; it shows when the CSV cannot be opened.
    std::filesystem::create_directories(dir_, ec);
    const std::string csv = dir_ + "/balance.csv", text = dir_ + "/milestones.txt", png = dir_ + "/balance.png";
    {
        // The inner block closes this stream, so the buffered rows are in the file before gnuplot
        // reads it.
        std::ofstream out(csv);
        out << "time,money,income_per_second,zones,levels,gangsters,region,offers\n";
        for (const Row& r : rows_) {
            char line[160];
            std::snprintf(line, sizeof line, "%.0f,%s,%.6g,%d,%d,%" PRIu64 ",%d,", r.time, r.money.c_str(), r.income,
                          r.zones, r.levels, r.gangsters, r.region);
            out << line << r.offers << '\n';
        }
        if (!out) {
            error = "cannot write " + csv;
            return false;
        }
    }
    std::string plotError;
    const int plot = engine::RunProgram({"gnuplot", "-c", PlotScript(), csv, png}, plotError);
    std::ofstream out(text);
    out << "Simulated " << Clock(simulatedSeconds) << "\n\n";
    for (const auto& [key, at] : zoneReached_)
        out << "region " << (key - 1) / 9 << ", zone " << (key - 1) % 9 + 1 << ": " << Clock(at) << '\n';
    if (zoneReached_.empty()) out << "no zone bought\n";
    for (const auto& [region, wait] : longestWait_)
        out << "region " << region << ", longest wait without progress: " << Clock(wait.seconds) << " from "
            << Clock(wait.from) << '\n';
    for (std::size_t i = 0; i < handOvers_.size(); ++i)
        out << "hand-over " << i + 1 << ": " << Clock(handOvers_[i]) << '\n';
    if (handOvers_.empty()) out << "no hand-over to the boss\n";
    for (const auto& [region, at] : regionReached_) out << "region " << region << ": " << Clock(at) << '\n';
    if (regionReached_.empty()) out << "no new region\n";
    // A missing plot is only noted in the text and does not make write return false. A negative
    // result is explained by plotError, a positive one is shown as the exit code.
    if (plot != 0)
        out << "\nNo plot: " << (plot < 0 ? plotError : "gnuplot failed (exit " + std::to_string(plot) + ")")
            << "; install gnuplot (scripts/install-deps) for balance.png\n";
    if (!out) {
        error = "cannot write " + text;
        return false;
    }
    return true;
}

} // namespace app
