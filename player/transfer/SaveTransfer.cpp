/*
 * Turns a saved game into one checksummed line and back, and swaps the saved game for an imported
 * one. LineOf encodes both records and appends a hash of the text before it; Read checks tag, then
 * hash, then records, so a damaged line is turned away before anything is decoded. Import uses
 * Export to back up the old game before it commits the new one.
 */
#include "player/transfer/SaveTransfer.h"

#include "economy/DataRegion.h"
#include "economy/DataSaveBson.h"
#include "economy/DataSaveFiles.h"
#include "platform/files/DurableFile.h"
#include "platform/files/RegularFile.h"
#include "platform/files/TextCoding.h"

#include <vector>

namespace fs = std::filesystem;

namespace SaveTransfer {
namespace {

// The parts are views into `line`, whose text must outlive them. Empty parts are kept: "a.b."
// gives "a", "b" and an empty third, and an empty line gives one empty part.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = line.find('.', start);
        parts.push_back(line.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

template <class Record, class Decode>
bool DecodeWhole(std::string_view base64, Record& record, Decode decode) {
    const std::optional<std::vector<std::uint8_t>> bytes = files::FromBase64(base64);
    std::vector<std::string> repaired;
    // A record that needed a repair is not the game that was exported.
    return bytes && decode(*bytes, record, repaired, Reading::whole) && repaired.empty();
}

} // namespace

std::string LineOf(const Game& saved) {
    std::string line(kFormatTag);
    line += '.';
    line += files::Base64(EncodeDataSave(saved.game));
    line += '.';
    line += files::Base64(EncodeDataSaveStateRegion(saved.region));
    // The hash is taken before its own dot is appended; Read cuts the line at the same place.
    line += '.' + files::Sha256Hex(line);
    return line;
}

const char* Explain(Refusal refusal) {
    switch (refusal) {
    case Refusal::NotASaveLine: return "this is not a Turf Tycoon save line";
    case Refusal::Damaged: return "the save line is damaged or incomplete (its checksum does not match)";
    case Refusal::Unreadable: break;
    }
    return "the save line holds a game this version cannot read";
}

std::optional<Game> Read(std::string_view text, Refusal& refusal) {
    const std::string_view line = Trimmed(text);
    const std::vector<std::string_view> parts = Split(line);
    // Neither base64 nor hex digits contain a dot, so an intact line splits into exactly four
    // parts.
    if (parts.size() != 4 || parts[0] != kFormatTag) {
        refusal = Refusal::NotASaveLine;
        return std::nullopt;
    }
    // Drops the hash and the dot before it: of a 200-character line with a 64-digit hash, the
    // first 135 characters are hashed.
    const std::size_t signedLength = line.size() - parts[3].size() - 1;
    if (files::Sha256Hex(line.substr(0, signedLength)) != parts[3]) {
        refusal = Refusal::Damaged;
        return std::nullopt;
    }
    Game saved;
    if (!DecodeWhole(parts[1], saved.game, DecodeDataSave) ||
        !DecodeWhole(parts[2], saved.region, DecodeDataSaveStateRegion)) {
        refusal = Refusal::Unreadable;
        return std::nullopt;
    }
    return saved;
}

std::optional<std::string> Export(const SavePlace& place) {
    SavedGame saved = ReadSavedGame(place);
    if (!saved.game) return std::nullopt;
    // The region as the game starts it: its record, or a first start's when none was saved yet.
    DataRegion region;
    // Only the region is moved out of `saved`; the game record is still whole for the next line.
    region.Setup(place, SavedGame{std::nullopt, std::move(saved.region)});
    return LineOf(Game{*saved.game, region.MakeSave()});
}

bool Import(const SavePlace& place, const Game& saved, fs::path& backup, std::string& error) {
    // Stays empty when the place held no game to back up, which the caller can tell from the path.
    backup.clear();
    if (place.keepFolder) place.keepFolder();
    if (std::optional<std::string> replaced = Export(place)) {
        // With files 1 and 2 present the backup becomes number 3, so earlier backups are not
        // overwritten.
        for (int n = 1;; ++n) {
            backup = place.folder / ("DataSave.replaced-" + std::to_string(n) + ".txt");
            if (files::KindOf(backup) == files::PathKind::Missing) break;
        }
        *replaced += '\n';
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(replaced->data());
        // The backup must be written before the commit below replaces the records; if it fails,
        // the old game is left as it was.
        if (!files::WriteDurably(backup, {bytes, replaced->size()}, place.syncWrites, error)) return false;
        files::SyncFolder(place.folder);
    }
    if (!CommitSavedGame(place, saved.game, saved.region)) {
        error = "the game could not be saved in " + place.folder.string();
        return false;
    }
    return true;
}

} // namespace SaveTransfer
