#pragma once

#include <map>
#include <string>
#include <vector>

namespace app {

// The progression of a simulated player (--bot … --report DIR): a row a simulated minute of what
// the player sees (money, income a second, zones, levels, gangsters, region, the offers taken
// since the row before), the milestones (each zone, each hand-over to the boss, each region),
// and at the end balance.csv, milestones.txt and balance.png drawn by tools/plot-balance.gnuplot
// with gnuplot. Without gnuplot the CSV and the text are still written and the text says so.
class BalanceReport {
public:
    explicit BalanceReport(std::string dir) : dir_(std::move(dir)) {}

    // Looks at the game records at `simulatedSeconds` (game time plus the absences).
    void observe(double simulatedSeconds, const std::vector<std::string>& offers);
    // Writes the files; false with the reason in `error` when the CSV or the text cannot be written.
    bool write(double simulatedSeconds, std::string& error);

private:
    struct Row {
        double time;
        std::string money;
        double income;
        int zones, levels;
        std::uint64_t gangsters;
        int region;
        std::string offers;
    };
    void addRow(double simulatedSeconds);
    // Progress (a new zone, a level-up segment completed, a hand-over, a new region) at `at`:
    // the wait before it may be the region's longest.
    void progressed(double at);

    std::string dir_;
    std::vector<Row> rows_;
    std::vector<std::string> offers_; // since the last row
    double nextRow_ = 0;
    std::map<int, double> zoneReached_; // zones owned → first time
    std::vector<double> handOvers_;
    std::map<int, double> regionReached_;
    int zonesNow_ = 0, regionNow_ = 0, segmentsNow_ = 0;
    struct Wait {
        double from = 0, seconds = 0;
    };
    double lastProgress_ = 0;
    std::map<int, Wait> longestWait_; // region → its longest wait without progress
};

} // namespace app
