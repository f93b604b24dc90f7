#pragma once

// The back key (Escape in the window; a phone's back gesture or the browser's back later): the top
// window's own way out, pressed and released as a finger would, so its sounds, its animation and
// what it does on closing are the button's own. A "Cancel" shown in the window goes first (it
// steps back out of a window's inner question), else its "Close". With no window open, the
// level-up and friends modes go by their back button. Nothing happens on the bare city, in a
// window that offers no way out, or while that button cannot be tapped yet (a banner still
// growing, an advert's countdown).
namespace BackKey {

// True when a button was pressed.
bool Press();

} // namespace BackKey
