#pragma once

// The statistics panel ("Model Statistics"), opened from the settings panel while play stays
// stopped (state 210); its close button lets play go on.
namespace StatisticsPanel {

void Open();

} // namespace StatisticsPanel
