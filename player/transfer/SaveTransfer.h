#pragma once

#include "economy/DataSave.h"
#include "economy/SavingFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The whole game as one line of text, to carry it to another device: the format tag, the game
// record and the region record as base64 of their save files' BSON, and a SHA-256 of all that,
// joined by dots: "TurfTycoon-1.<game>.<region>.<sha256>".
namespace SaveTransfer {

inline constexpr std::string_view kFormatTag = "TurfTycoon-1";

struct Game {
    DataSave game;
    DataSaveStateRegion region;
};

std::string LineOf(const Game& saved);

// Why a text is no game to import: not a save line at all, a damaged or cut one, or one whose
// records this version cannot read.
enum class Refusal { NotASaveLine, Damaged, Unreadable };

// What a refusal means, for the command line (the game shows its own localised words).
const char* Explain(Refusal refusal);

// The game a line holds, checked completely: the tag, the checksum, the base64 and every
// member of both records; nothing, with the `refusal`, when any of it is wrong. Blanks around
// the line (a copied line break) do not count.
std::optional<Game> Read(std::string_view line, Refusal& refusal);

// The game saved in the place, as a line; nothing when there is no saved game yet.
std::optional<std::string> Export(const SavePlace& place);

// Makes `saved` the place's game: the game it replaces is kept first as an exported line in
// "DataSave.replaced-<n>.txt" (the first free n), whose path lands in `backup`; then both records
// are written as one commit, as every save is. False with `error` when the backup or a record cannot be written.
bool Import(const SavePlace& place, const Game& saved, std::filesystem::path& backup, std::string& error);

} // namespace SaveTransfer
