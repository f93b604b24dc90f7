#include "services/ServiceLog.h"

#include <iostream>

void ServiceLog(std::string_view line) { std::clog << line << '\n'; }
