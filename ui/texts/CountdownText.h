#pragma once

#include <string>

// The countdown of a timer in seconds: "{0:00}:{1:00}:{2:00}", whole hours, minutes of the hour
// and seconds of the minute, each from the integer part of the value (14400 → "04:00:00",
// 59.9 → "00:00:59"); an empty text at 0 or below.
std::string CountdownText(double seconds);
