#include "characters/levelchief/DeveloperKeys.h"

#include <cctype>

namespace DeveloperKeys {
namespace {
bool enabled = false;
bool pressedM = false, pressedK = false, pressedN = false;

bool* Slot(char key) {
    switch (std::toupper(static_cast<unsigned char>(key))) {
    case 'M': return &pressedM;
    case 'K': return &pressedK;
    case 'N': return &pressedN;
    default: return nullptr;
    }
}
} // namespace

void SetEnabled(bool on) {
    enabled = on;
    pressedM = pressedK = pressedN = false;
}

bool Enabled() { return enabled; }

void Press(char key) {
    if (bool* slot = Slot(key); slot && enabled) *slot = true;
}

bool TakePress(char key) {
    bool* slot = Slot(key);
    if (!slot || !*slot) return false;
    *slot = false;
    return enabled;
}

} // namespace DeveloperKeys
