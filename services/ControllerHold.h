#pragma once

// Switches the touch controller off while an outside service's screen (an advert, a sign-in or
// share dialog) covers the game, so no tap reaches the city behind it, and back on after.
class ControllerHold {
public:
    // Switches it off if it is on (again after anyone switched it back).
    void Hold();
    // Switches it back on, if Hold switched it off.
    void Release();

private:
    bool held_ = false;
};
