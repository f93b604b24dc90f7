#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "economy/DataSave.h"

// The two records as BSON documents: money as decimal strings, dateTime as a UTC date-time,
// counts of 2^63 or more as 2^63 - 1.
std::vector<std::uint8_t> EncodeDataSave(const DataSave& record);
std::vector<std::uint8_t> EncodeDataSaveStateRegion(const DataSaveStateRegion& record);

// A record is a few kilobytes (a few megabytes with the longest money texts it may hold); a larger
// one is not one of ours, wherever it comes from (a file, a save line).
inline constexpr std::size_t kMaxRecordBytes = 8u << 20;

// The save format's version, written in every record ("formatVersion"; a record without one is of
// version 1, as every file written before the member came). A member table row added later
// says from which version on (Since in RecordMembers.h), so that older files read whole.
//   1: the records as first shipped, with their commit number, boot stamp and checksum
//   2: formatVersion itself, and the wheel's spinPaid (also in some files of version 1)
inline constexpr int kSaveFormatVersion = 2;

// How much of a record to take: only a whole one (its checksum, when it has one, matches), or
// whatever can be read of it, for a record that has nothing better to fall back on.
enum class Reading { whole, whatCanBeRead };

// Reading: false when the bytes are not exactly one well-formed BSON document of at most
// kMaxRecordBytes holding at least one of the record's members (a damaged file).
// Otherwise every member is read on its own; one that is missing, of the wrong type or out of
// range gets its default or is clamped, and its name is appended to `repaired`. A record whose
// checksum does not match is damaged. Read `whatCanBeRead`, the checksum is not looked at and a
// member that would make the record damaged takes its default too (and is named in `repaired`).
// Both records also carry their commit number, and the game record its boot stamp.
bool DecodeDataSave(std::span<const std::uint8_t> bytes, DataSave& record, std::vector<std::string>& repaired,
                    Reading reading = Reading::whole);
bool DecodeDataSaveStateRegion(std::span<const std::uint8_t> bytes, DataSaveStateRegion& record,
                               std::vector<std::string>& repaired, Reading reading = Reading::whole);
