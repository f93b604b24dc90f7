// Any text given to the save line's reader (what --import and a paste read): no crash, and a line
// it accepts holds records that make the same line again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "player/transfer/SaveTransfer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveTransfer::Refusal refusal{};
    const std::optional<SaveTransfer::Game> game = SaveTransfer::Read(text, refusal);
    if (game) {
        const std::optional<SaveTransfer::Game> again = SaveTransfer::Read(SaveTransfer::LineOf(*game), refusal);
        if (!again || !(again->game == game->game) || !(again->region == game->region)) std::abort();
    }
    return 0;
}
