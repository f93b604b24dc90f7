#pragma once

#include <cstdio>
#include <cstdlib>

// Contracts: misuse that would quietly corrupt the game (a stale handle reading another entity's
// record, a structural change in the middle of a pass, a physics call while the world steps) stops
// the program with a message in builds with TT_CONTRACTS (debug builds and the test presets). In
// other builds the check is not compiled and the code goes on as it stands.
#ifdef TT_CONTRACTS
#define TT_CONTRACT(condition, message)                                                                                \
    do {                                                                                                               \
        if (!(condition)) ::contract::Broken(message, __FILE__, __LINE__);                                             \
    } while (false)
#else
#define TT_CONTRACT(condition, message)                                                                                \
    do {                                                                                                               \
    } while (false)
#endif

namespace contract {

[[noreturn]] inline void Broken(const char* message, const char* file, int line) {
    std::fprintf(stderr, "contract broken: %s (%s:%d)\n", message, file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace contract
