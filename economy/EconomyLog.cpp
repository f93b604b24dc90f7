/*
 * Forwards economy warnings unchanged to the platform log, at warning level.
 */
#include "economy/EconomyLog.h"

#include "platform/files/Log.h"

void EconomyLog(std::string_view line) { files::LogWarning(line); }
