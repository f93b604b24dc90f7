#pragma once

#include "platform/present/FrameTarget.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

// Leaves the picture of the frame a benchmark timed as NAME.png in $TT_BENCH_SHOTS (else
// tt-bench-shots in the temporary folder), so a figure can be checked against what was on
// screen. Call after a draw.
inline void writeShot(present::FrameTarget& target, const std::string& name, benchmark::State& state) {
    const char* dir = std::getenv("TT_BENCH_SHOTS");
    const std::filesystem::path folder =
        dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "tt-bench-shots";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string error;
    if (!target.screenshot((folder / (name + ".png")).string(), error)) state.SkipWithError(error.c_str());
}

} // namespace bench
