/*
 * Hands web addresses to xdg-open, or to the browser's window.open in an Emscripten build, and has
 * a second opener that only records them. Both run the same address check first and report a
 * refusal through the error string. A started child stays listed by pid until a later open or the
 * destructor finds it finished.
 */
#include "platform/engine/AddressOpener.h"

#include <cstring>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

bool isOpenableAddress(std::string_view address) {
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    if (!web || address.size() <= 8) return false;
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

SystemAddressOpener::~SystemAddressOpener() { reap(); }

void SystemAddressOpener::reap() {
    // With WNOHANG, waitpid gives 0 for a child still running, which stays listed; a finished
    // child's pid, or -1 on an error, drops the entry.
    std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool SystemAddressOpener::open(const std::string& address, std::string& error) {
    reap();
    if (!isOpenableAddress(address)) {
        error = "not a web address: " + address;
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The browser opens it beside the game's page, with no hold on it.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, address.c_str());
    return true;
#else
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so the message is made from rc, not errno.
    if (rc != 0) {
        error = std::string("cannot start xdg-open: ") + std::strerror(rc);
        return false;
    }
    children_.push_back(pid);
    return true;
#endif
}

bool RecordingAddressOpener::open(const std::string& address, std::string& error) {
    if (!isOpenableAddress(address)) {
        error = "not a web address: " + address;
        return false;
    }
    opened.push_back(address);
    return true;
}

} // namespace engine
