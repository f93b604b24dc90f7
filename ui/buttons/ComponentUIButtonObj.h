#pragma once

#include "ui/buttons/Legat.h"

class MonoUIButton;

// On each button entity: the routine a tap runs (set by the template or window that owns the
// button) and the entity's button widget. Reset on release: both empty.
struct ComponentUIButtonObj {
    Legat legat;
    MonoUIButton* monoUIButton = nullptr;
};
