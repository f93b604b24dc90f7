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

// The device's local date and time, the one clock the game reads. Either the system's, or an
// injected one fixed at a start value that only game time moves on (for --now and tests).
class DeviceClock {
public:
    DeviceClock() = default; // the system's local time
    explicit DeviceClock(LocalDateTime start);

    bool injected() const { return injected_; }
    // Local seconds since 1970-01-01T00:00:00 (the local wall clock counted as if it were UTC).
    double now() const;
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
