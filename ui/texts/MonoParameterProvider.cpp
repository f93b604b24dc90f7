/*
 * Adds the widget to the package's parameter providers while enabled.
 */
#include "ui/texts/MonoParameterProvider.h"

#include "ui/texts/GameLocalization.h"

void MonoParameterProvider::onEnable() {
    GameLocalization().addParameterProvider(this);
    // Must follow the registration, or the texts would be rebuilt without this provider's values.
    GameLocalization().relocalizeAll();
}

void MonoParameterProvider::onDisable() { GameLocalization().removeParameterProvider(this); }

void MonoParameterProvider::onDestroy() { GameLocalization().removeParameterProvider(this); }
