/*
 * Builds the whole notification schedule as one JSON document each time the app pauses and swaps
 * it in for the previous file. Fire times are counted from the moment of the pause, so every
 * further pause pushes all the reminders back. Since the file is replaced whole, no separate step
 * is needed to cancel the old entries.
 */
#include "services/notifications/KinetMobileNotifications.h"

#include "platform/files/DurableFile.h"
#include "services/ServiceLog.h"
#include "services/UtcTime.h"
#include "ui/texts/GameLocalization.h"

#include <nlohmann/json.hpp>

#include <span>
#include <system_error>

namespace {
constexpr double kDay = 86400;
constexpr int kDaily[] = {1, 2, 3, 4, 5, 6, 7};
constexpr int kWeekly[] = {8, 15, 22, 29, 36, 43};
} // namespace

void KinetMobileNotifications::OnApplicationPause() {
    const double now = utcSeconds_ ? utcSeconds_() : 0;
    const loc::Localization& l10n = GameLocalization();
    nlohmann::json notifications = nlohmann::json::array();
    // Adds one entry per day offset, all with the same two terms, translated now: a later change
    // of language shows only after the next pause. Day 8 fires at now + 8 * 86400 = 691200
    // seconds.
    auto schedule = [&](std::span<const int> days, const char* title, const char* text) {
        for (int day : days)
            notifications.push_back({{"channel", kChannel},
                                     {"fireTime", FormatUtc(now + day * kDay)},
                                     {"title", l10n.translate(title)},
                                     {"text", l10n.translate(text)},
                                     {"largeIcon", "icon_0"}});
    };
    schedule(kDaily, "txt_push_head_1to7Days", "txt_push_des_1to7Days");
    schedule(kWeekly, "txt_push_head_7UpDays", "txt_push_des_7UpDays");
    const nlohmann::json file = {{"channel",
                                  {{"id", kChannel},
                                   {"name", "Default Channel"},
                                   {"description", "Generic notifications"},
                                   {"importance", "high"}}},
                                 {"notifications", notifications}};
    const std::string text = file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const std::filesystem::path path = folder_ / kFileName;
    // The temporary file lies in the same folder as the target, so the rename stays within one
    // file system and can replace the old schedule in one step.
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::string error;
    std::error_code renamed;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (files::WriteDurably(temporary, bytes, false, error))
        std::filesystem::rename(temporary, path, renamed);
    else
        renamed = std::make_error_code(std::errc::io_error);
    if (renamed) {
        // The writer's own message is preferred; when it left none, as after a failed rename, the
        // error code's text is used.
        ServiceWarning("notifications: " + path.string() +
                       " cannot be written: " + (error.empty() ? renamed.message() : error));
        return;
    }
    ServiceLog("notifications: cancelled all, scheduled " + std::to_string(notifications.size()) + " on " + kChannel);
}
