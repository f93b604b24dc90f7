/*
 * Keeps one pressed flag per developer key in the current session: Press raises it and TakePress
 * lowers it, so several presses between two reads count once.
 */
#include "characters/levelchief/DeveloperKeys.h"

#include <cctype>

#include "platform/session/Session.h"

namespace DeveloperKeys {
namespace {
struct Keys {
    bool enabled = false;
    bool pressedM = false, pressedK = false, pressedN = false;
};

Keys& State() { return Session::Current().Get<Keys>(); }

bool* Slot(char key) {
    Keys& keys = State();
    // Both letter cases match; the cast matters because toupper is undefined for negative char
    // values.
    switch (std::toupper(static_cast<unsigned char>(key))) {
    case 'M': return &keys.pressedM;
    case 'K': return &keys.pressedK;
    case 'N': return &keys.pressedN;
    default: return nullptr;
    }
}
} // namespace

// Replaces the whole record, so presses still waiting are dropped as well.
void SetEnabled(bool on) { State() = Keys{on}; }

bool Enabled() { return State().enabled; }

void Press(char key) {
    if (bool* slot = Slot(key); slot && Enabled()) *slot = true;
}

bool TakePress(char key) {
    bool* slot = Slot(key);
    if (!slot || !*slot) return false;
    *slot = false;
    return Enabled();
}

} // namespace DeveloperKeys
