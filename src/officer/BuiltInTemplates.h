#pragma once

#include "settings/BuildSettings.h"

#include <array>
#include <cstdint>

// The blocks the program creates the officer file and whole records from.

using FileHeaderBytes = std::array<std::uint8_t, 90>;
using FileTrailerBytes = std::array<std::uint8_t, 15778>;

const FileHeaderBytes& FileHeaderTemplate();
const FileTrailerBytes& FileTrailerTemplate();
// An empty slot: no names, every reference none, abilities 1.
const OfficerRecordBytes& EmptySlotTemplate();
// The sample officers "製造新武將" writes: a placeholder for the Chinese
// edition, a complete officer with Japanese names for the Japanese edition.
const OfficerRecordBytes& ChineseNewOfficerTemplate();
const OfficerRecordBytes& JapaneseNewOfficerTemplate();
