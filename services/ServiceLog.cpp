/*
 * Passes each line unchanged to the game's log.
 */
#include "services/ServiceLog.h"

#include "platform/files/Log.h"

void ServiceLog(std::string_view line) { files::LogDebug(line); }
void ServiceWarning(std::string_view line) { files::LogWarning(line); }
