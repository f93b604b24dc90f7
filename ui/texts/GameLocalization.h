#pragma once

#include "platform/localization/Localization.h"

// The game's one localisation package. The app loads the translations into it, sets the device
// language and the remote source, and polls the remote source; widgets read and register here.
loc::Localization& GameLocalization();

// Money texts take their magnitude suffixes from the package's current language. Safe to call
// more than once; the language widget calls it at set-up.
void UseGameLocalizationForMoneyText();
