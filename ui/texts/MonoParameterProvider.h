#pragma once

#include "platform/engine/Script.h"
#include "platform/localization/ParameterProvider.h"

// Base of the widgets that supply named parameters to translations: while enabled it is in the
// package's provider list (once, however often it is enabled) and, when it joins, every text on
// screen is localised again so that texts using its parameters show its current values.
class MonoParameterProvider : public engine::Script, public loc::ParameterProvider {
public:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};
