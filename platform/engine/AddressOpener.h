#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Only web addresses are opened: "http://" or "https://" and no blanks or control characters,
// so an address from a settings file can never make the opener run a local file or take an
// option.
bool isOpenableAddress(std::string_view address);

// Opens an address in the system browser.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    // False with a message when the address is not a web address or cannot be handed on.
    virtual bool open(const std::string& address, std::string& error) = 0;
};

// xdg-open through posix_spawn with an argument vector (no shell); finished helpers are
// collected at the next call and at destruction, without waiting for a running one.
class SystemAddressOpener : public AddressOpener {
public:
    ~SystemAddressOpener() override;
    bool open(const std::string& address, std::string& error) override;

private:
    void reap();
    std::vector<int> children_;
};

// Keeps the addresses instead of opening them: headless runs and tests.
class RecordingAddressOpener : public AddressOpener {
public:
    bool open(const std::string& address, std::string& error) override;
    std::vector<std::string> opened;
};

} // namespace engine
