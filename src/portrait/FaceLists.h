#pragma once

#include "settings/BuildSettings.h"

#include <string>
#include <vector>

// The fixed items of the face lists of the image settings window and of the
// critical-hit picture list, in list order. For the three game face lists an
// item's position picks the picture and its first four characters are the
// face number.
namespace portrait {

inline constexpr int HistoricalFaceCount = 765;
inline constexpr int AlternateFaceCount = 25;
inline constexpr int NewOfficerFaceCount = 174;
inline constexpr int CritPictureCount = 62;

// "0000 楊奉" .. "0833 蕭何": the numbers rise with gaps, so from the first
// gap on an item's position trails its face number. The GBK builds spell 14 of
// the names differently; the numbers are the same in every build.
std::vector<std::string> historicalFaceItems(HistoricalFaceNameSet names);

// "1001 張飛" .. "1566 貂蟬": second faces of historical officers, numbered
// 1000 above the officer's historical face.
std::vector<std::string> alternateFaceItems();

// "2000 男 001" .. "2099 男 100", then "2100 女 001" .. "2173 女 074".
std::vector<std::string> newOfficerFaceItems();

// The face number of an item of the three lists above: its first four
// characters, "0001" of "0001 張飛". The name plays no part in it.
std::string faceNumberText(const std::string& item);

// "00 趙雲(1)" .. "61 文官女": the item at position k names critical-hit
// picture k.
std::vector<std::string> critPictureItems();

}  // namespace portrait
