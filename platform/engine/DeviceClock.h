#pragma once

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
    DeviceClock() = default; // the system's clock
    explicit DeviceClock(LocalDateTime start);

    bool injected() const { return injected_; }
    // Seconds since 1970-01-01T00:00:00 UTC.
    double utcSeconds() const;
    // The local wall time of that instant, in the device's time zone.
    LocalDateTime nowLocal() const;

    // Game time passed: moves an injected clock on (the system clock moves by itself).
    void tick(double seconds);
    // A jump of the device's clock (an absence of the app): moves either clock on.
    void skip(double seconds) { offset_ += seconds; }

private:
    bool injected_ = false;
    double start_ = 0;
    double offset_ = 0;
};

} // namespace engine
