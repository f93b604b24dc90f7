#pragma once

#include <filesystem>
#include <functional>

// The phone's local notifications, simulated by a schedule file, "notifications.json" in the data
// folder. At every pause of the app the old schedule is cancelled and a new one written in its
// place (a temporary file renamed over it, so a crash leaves the old or the new one whole): the
// channel "channel_id" ("Default Channel", "Generic notifications", high importance) and 13
// notifications with the large icon "icon_0": at now + 1 to 7 days with "txt_push_head_1to7Days"
// and "txt_push_des_1to7Days", and at now + 8, 15, 22, 29, 36 and 43 days with
// "txt_push_head_7UpDays" and "txt_push_des_7UpDays", titles and texts in the game's language.
class KinetMobileNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";
    static constexpr const char* kChannel = "channel_id";

    // `utcSeconds` reads the device clock.
    KinetMobileNotifications(std::filesystem::path folder, std::function<double()> utcSeconds)
        : folder_(std::move(folder)), utcSeconds_(std::move(utcSeconds)) {}

    // Cancels the schedule and writes the 13 notifications; a failed write is logged.
    void OnApplicationPause();

private:
    std::filesystem::path folder_;
    std::function<double()> utcSeconds_;
};
