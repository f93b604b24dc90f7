#pragma once

namespace app {

// Gives the processor table the rows that the subsystems build (buttons, sprite animation,
// effects, movement, camera, hit resolution). Rows nobody provides are left out by the table.
void RegisterProcessors();

// The sprite sequences of the animated entities, built between the first two processor rows.
void CollectAnimSetup();

} // namespace app
