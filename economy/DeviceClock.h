#pragma once
#include <chrono>
#include <functional>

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
