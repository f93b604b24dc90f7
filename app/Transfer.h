#pragma once

#include "app/Options.h"

namespace app {

// --export FILE and --import FILE: the saved game as a save line and back, without starting the
// game. Answers the exit code: 0 done; 2 for a file that holds no good save line (nothing is
// written then); 1 when the data folder or a file cannot be used, or there is nothing to export.
int RunTransfer(const Options& options);

} // namespace app
