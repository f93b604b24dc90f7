// Records analytics events in a loop for the kill test: "loop FOLDER" prints the number of each
// event once it is recorded, until the process is killed.
#include "services/analytics/AnalyticsJournal.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "loop") {
        std::fprintf(stderr, "usage: %s loop FOLDER\n", argv[0]);
        return 2;
    }
    AnalyticsJournal journal(argv[2], [] { return 1772353800.0; });
    // Long lines, so that a kill lands inside a write now and then.
    const std::string padding(3000, 'x');
    for (long n = 0;; ++n) {
        journal.Record("appmetrica", "multi_loop_" + std::to_string(n), padding);
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
}
