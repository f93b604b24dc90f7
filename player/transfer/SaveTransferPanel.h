#pragma once

// The panel that carries the game between devices ("Model SaveTransfer"), opened from the
// settings panel while play stays stopped (state 210). Export puts the save line on the
// clipboard (ID::clipboard); import reads one from it, shows what it holds and, once the player
// confirms, makes it the game and starts the level again on it. Its close button lets play go on.
namespace SaveTransferPanel {

void Open();

} // namespace SaveTransferPanel
