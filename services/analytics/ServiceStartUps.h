#pragma once

namespace engine {
class Settings;
}

// The start-ups of the outside services that only report (simulated): the cloud messaging
// service checks its dependencies and subscribes to its token and message notifications, the
// attribution service starts with its developer key ("analytics.appsFlyer.devKey") and the
// object that takes its callbacks. Each says what it does in the log; keys are never logged.
namespace ServiceStartUps {

void CloudMessaging();
void Attribution(const engine::Settings* settings);

} // namespace ServiceStartUps
