#pragma once

#include <string>

// A span of time as the player reads it, in the words of the current language: "14 h 05 min",
// "14 h", "5 min" (rounded to the minute; a negative span is none).
std::string DurationText(double seconds);
