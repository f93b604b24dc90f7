/*
 * Turns the game's own preview of a time skip into one or two translated lines, without changing
 * the game state.
 */
#include "ui/texts/TimeSkipPreview.h"

#include "economy/DataGame.h"
#include "economy/DataValueUtils.h"
#include "ui/texts/DurationText.h"
#include "ui/texts/TermWith.h"

#include <algorithm>

std::string TimeSkipPays(const DataGame& game, float seconds) {
    const BigInteger pays = game.ItemTimeUpPreview(seconds);
    return pays == 0 ? TermWith("txt_preview_timeSkip_nothing", {})
                     : TermWith("txt_preview_timeSkip_pays", {{"money", DataValueUtils::BigIntToStringInline(pays)}});
}

std::string TimeSkipPreview(const DataGame& game, float seconds) {
    std::string line = TimeSkipPays(game, seconds);
    // The skip can use up no more than the duty left: 600 s of duty against a 3600 s skip shows 10
    // minutes.
    if (const float duty = game.WatchmanTimer(); duty > 0)
        line += "\n" + TermWith("txt_preview_timeSkip_watchman",
                                {{"time", DurationText(std::min(double(duty), double(seconds)))}});
    return line;
}
