/*
 * Starts a program through posix_spawnp and blocks until it ends; a failure to start it, to wait
 * for it or to see it exit normally becomes -1 with a message.
 */
#include "platform/engine/ProgramRun.h"

#include <cerrno>
#include <cstring>
#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace engine {

int RunProgram(const std::vector<std::string>& argv, std::string& error) {
    if (argv.empty()) {
        error = "no program to run";
        return -1;
    }
#ifdef __EMSCRIPTEN__
    // A page starts no programs.
    error = "cannot start " + argv[0] + ": a browser runs no other programs";
    return -1;
#else
    // posix_spawnp takes mutable char pointers, so they point into copies, and the list must end
    // in a null pointer.
    std::vector<std::string> copies = argv;
    std::vector<char*> pointers;
    for (std::string& a : copies) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, copies[0].c_str(), nullptr, nullptr, pointers.data(), environ);
    if (rc != 0) {
        error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return -1;
    }
    int status = 0;
    // A signal to this process may interrupt the wait; EINTR therefore means wait again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) {
            error = "lost " + argv[0] + ": " + std::strerror(errno);
            return -1;
        }
    if (!WIFEXITED(status)) {
        error = argv[0] + " was stopped by a signal";
        return -1;
    }
    return WEXITSTATUS(status);
#endif
}

} // namespace engine
