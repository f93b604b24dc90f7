#pragma once

#include <string>

// An instant (seconds since 1970 UTC) as the services write it: "2026-03-01T08:30:00.250Z".
std::string FormatUtc(double utcSeconds);
