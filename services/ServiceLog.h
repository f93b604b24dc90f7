#pragma once

#include <string_view>

// One plain diagnostic line of an outside service on the engine's log.
void ServiceLog(std::string_view line);
