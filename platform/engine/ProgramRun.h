#pragma once

#include <string>
#include <vector>

namespace engine {

// Runs a program found on PATH with these arguments (no shell between, so nothing in them is
// read as a command) and waits for it. Answers its exit code; -1 when it could not start or was
// killed, with the reason in `error`.
int RunProgram(const std::vector<std::string>& argv, std::string& error);

} // namespace engine
