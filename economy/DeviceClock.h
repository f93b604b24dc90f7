#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

// A moment on the device's clock, to the millisecond (the precision of a BSON date-time). The device
// shows it as local time; absences are measured between two such moments, so changing the time zone
// or a daylight-saving shift neither adds nor removes paid time.
using DeviceTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Injected everywhere time is read, so that tests and the headless runner set the time.
using DeviceClock = std::function<DeviceTime()>;

// The device's own clock.
inline DeviceTime SystemDeviceTime() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// Where the clock that only runs (it counts the time since the device started, sleep included, and
// nobody sets it) stood, and which start of the device it counts from. Two stamps of the same boot
// measure the time between them whatever the wall clock did.
struct BootStamp {
    std::string bootId;
    std::int64_t milliseconds = 0;

    bool operator==(const BootStamp&) const = default;
};

// Injected as DeviceClock is; an empty boot id means the device gives none (absences then go by
// the wall clock).
using BootClock = std::function<BootStamp()>;
