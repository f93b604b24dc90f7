#include "economy/EconomyLog.h"

#include <cstdio>

void EconomyLog(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
