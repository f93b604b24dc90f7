#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A wall-clock reading of the device's local time zone.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// "YYYY-MM-DDTHH:MM:SS" with a real calendar date; nullopt otherwise.
std::optional<LocalDateTime> parseLocalDateTime(std::string_view text);
std::string formatLocalDateTime(const LocalDateTime& time);

// The device's clock, the one clock the game reads. It keeps an instant (UTC), so an absence
// measured across a daylight-saving change or a change of time zone is the time that passed;
// the local wall time is only read from it. Either the system's, or an injected one whose start
// is a local time (turned into an instant once, through the device's time zone) and that only
// game time and skips move on (for --now and tests).
class DeviceClock {
public:
    DeviceClock(); // the system's clock
    explicit DeviceClock(LocalDateTime start);

    bool injected() const { return injected_; }
    // Seconds since 1970-01-01T00:00:00 UTC.
    double utcSeconds() const;
    // The local wall time of that instant, in the device's time zone.
    LocalDateTime nowLocal() const;

    // The clock that only runs and that nobody sets: milliseconds since the device started, sleep
    // included (Linux CLOCK_BOOTTIME), and which start that was (the kernel's boot id; empty when
    // the device gives none). An injected clock stands in for it too: it starts at 0 with a boot id
    // of its own run, and game time and skips move it on as they move the wall clock.
    std::int64_t bootMilliseconds() const;
    const std::string& bootId() const { return bootId_; }

    // Game time passed: moves an injected clock on (the system clock moves by itself).
    void tick(double seconds);
    // A jump of the device's clock (an absence of the app): moves either clock on.
    void skip(double seconds) { offset_ += seconds; }

private:
    bool injected_ = false;
    double start_ = 0;
    double offset_ = 0;
    std::string bootId_;
};

} // namespace engine
