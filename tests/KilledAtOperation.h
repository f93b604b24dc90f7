#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/files/DurableFile.h"

// Runs `step` in a child process that dies (as a kill would stop it: no clean-up, no destructors)
// at the n-th file operation it starts (1 = the first). True when the step ended before that one.
inline bool RunsToTheEndBeforeOperation(int n, const std::function<void()>& step) {
    static int left = 0;
    const pid_t child = ::fork();
    if (child == 0) {
        left = n;
        files::SetOperationHook([](const char*) {
            if (--left == 0) ::_exit(99);
        });
        step();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
