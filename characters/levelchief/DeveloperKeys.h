#pragma once

// The developer keys of the level chief: M multiplies the money by 12, K adds
// 30 000 000 000 000 000, N gives zones 1 to 4 a friend each. They would let any player of a
// desktop build cheat, so they act only when the app has switched them on (--dev); presses are
// dropped otherwise.
namespace DeveloperKeys {

void SetEnabled(bool on);
bool Enabled();

// A key went down (the app's window backend reports 'M', 'K', 'N'; others are ignored).
void Press(char key);
// Whether `key` went down since the last call for it (always false while disabled).
bool TakePress(char key);

} // namespace DeveloperKeys
