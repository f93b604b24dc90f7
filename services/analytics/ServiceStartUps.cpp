/*
 * Logs the simulated start-up of the messaging and attribution services; messaging always reports
 * success, while attribution depends on a key in the settings.
 */
#include "services/analytics/ServiceStartUps.h"

#include "platform/engine/Settings.h"
#include "services/ServiceLog.h"

#include <string>

namespace ServiceStartUps {

namespace {
constexpr const char* kDevKeySetting = "analytics.appsFlyer.devKey";
constexpr const char* kCallbackObject = "AppsFlyerObject";
} // namespace

void CloudMessaging() {
    ServiceLog("firebase: check and fix dependencies: available");
    ServiceLog("firebase: subscribed to TokenReceived and MessageReceived");
}

void Attribution(const engine::Settings* settings) {
    // Null settings, a missing entry and an empty text all count as no key. The pointer and has()
    // are tested before text() is read.
    const bool hasKey = settings && settings->has(kDevKeySetting) && !settings->text(kDevKeySetting).empty();
    if (!hasKey) {
        ServiceWarning(std::string("appsflyer: no developer key (") + kDevKeySetting + "): attribution is off");
        return;
    }
    ServiceLog(std::string("appsflyer: init with the developer key, callbacks to ") + kCallbackObject);
}

} // namespace ServiceStartUps
