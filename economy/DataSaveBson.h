#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "economy/DataSave.h"

// The two records as BSON documents: money as decimal strings, dateTime as a UTC date-time,
// counts of 2^63 or more as 2^63 - 1.
std::vector<std::uint8_t> EncodeDataSave(const DataSave& record);
std::vector<std::uint8_t> EncodeDataSaveStateRegion(const DataSaveStateRegion& record);

// Reading: false when the bytes are not exactly one well-formed BSON document holding at least one
// of the record's members (a damaged file).
// Otherwise every member is read on its own; one that is missing, of the wrong type or out of
// range gets its default or is clamped, and its name is appended to `repaired`.
bool DecodeDataSave(std::span<const std::uint8_t> bytes, DataSave& record, std::vector<std::string>& repaired);
bool DecodeDataSaveStateRegion(std::span<const std::uint8_t> bytes, DataSaveStateRegion& record,
                               std::vector<std::string>& repaired);
