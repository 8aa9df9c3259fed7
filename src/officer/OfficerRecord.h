/*
 * Describes where each officer field sits in a record and where each record sits in the file.
 * RecordField pairs a byte offset with a width, and the read and write helpers of RecordBytes.h
 * take one to reach a record held in memory. The OfficerFile constants give the file's layout: a
 * 90-byte header, 150 slots of 757 bytes, then a trailer of 49 entries of 322 bytes each. Slot n
 * holds officer 850 + n, so the 150 slots hold officers 850 through 999.
 */
#pragma once

#include <cstdint>

// The layout of the officer file MakeData.s11 and of the 757-byte record of
// one officer in it. Offsets count from 0; integers are little-endian, 2-byte
// numbers are signed, 1-byte numbers unsigned.

namespace officer {

// A byte range inside one record. The width is 1 or 2 for numbers, 5 for each name part and 500
// for the biography; a list field's width covers all of its entries together.
struct RecordField {
    int offset;
    int width;
};

namespace OfficerFile {
// The records start right after the header, so slot 0 begins at byte 90.
inline constexpr int HeaderSize = 90;
inline constexpr int SlotCount = 150;
inline constexpr int RecordSize = 757;
// This is where the last slot ends: 90 + 150 × 757 = 113640.
inline constexpr int TrailerOffset = HeaderSize + SlotCount * RecordSize;  // 113640
inline constexpr int TrailerEntrySize = 322;
inline constexpr int TrailerEntryCount = 49;
inline constexpr int TrailerSize = TrailerEntrySize * TrailerEntryCount;  // 15778
// A newly created file is exactly the header, the slots and the trailer, with nothing after them.
inline constexpr int CreatedFileSize = TrailerOffset + TrailerSize;      // 129418
// Slot n holds officer number 850 + n.
inline constexpr int FirstSlotOfficer = 850;

// For example, slot 2 starts at 90 + 757 × 2 = 1604 and slot 149 at 112883, whose record ends at
// TrailerOffset. The record size is widened to 64 bits before it is multiplied.
constexpr std::uint64_t slotOffset(int slot)
{
    return HeaderSize + static_cast<std::uint64_t>(RecordSize) * slot;
}
}  // namespace OfficerFile

namespace OfficerRecord {
inline constexpr RecordField FamilyName{0, 5};
inline constexpr RecordField GivenName{5, 5};
inline constexpr RecordField CourtesyName{10, 5};
// A signed 2-byte number, read with readInt16.
inline constexpr RecordField FaceNumber{53, 2};
inline constexpr RecordField Gender{55, 1};
inline constexpr RecordField AppearanceYear{56, 2};
inline constexpr RecordField BirthYear{58, 2};
inline constexpr RecordField DeathYear{60, 2};
inline constexpr RecordField DeathCause{62, 1};
inline constexpr RecordField BloodLine{63, 2};
inline constexpr RecordField Father{65, 2};
inline constexpr RecordField Mother{67, 2};
inline constexpr RecordField Generation{69, 1};
inline constexpr RecordField Spouse{70, 2};
inline constexpr RecordField ResetRefA{72, 2};
inline constexpr RecordField Compatibility{74, 1};
// Five officer references each, two bytes apart.
inline constexpr RecordField LikedOfficers{75, 10};
inline constexpr RecordField DislikedOfficers{85, 10};
inline constexpr RecordField ResetRefB{95, 2};
inline constexpr RecordField ResetRefC{97, 2};
inline constexpr RecordField FixedByteA{99, 1};
inline constexpr RecordField FixedByteB{100, 1};
inline constexpr RecordField SpearAptitude{107, 1};
inline constexpr RecordField HalberdAptitude{108, 1};
inline constexpr RecordField CrossbowAptitude{109, 1};
inline constexpr RecordField CavalryAptitude{110, 1};
inline constexpr RecordField SiegeAptitude{111, 1};
inline constexpr RecordField NavyAptitude{112, 1};
inline constexpr RecordField Leadership{113, 1};
inline constexpr RecordField Might{114, 1};
inline constexpr RecordField Intelligence{115, 1};
inline constexpr RecordField Politics{116, 1};
inline constexpr RecordField Charisma{117, 1};
inline constexpr RecordField LeadershipGrowth{118, 1};
inline constexpr RecordField MightGrowth{119, 1};
inline constexpr RecordField IntelligenceGrowth{120, 1};
inline constexpr RecordField PoliticsGrowth{121, 1};
inline constexpr RecordField CharismaGrowth{122, 1};
inline constexpr RecordField Birthplace{123, 1};
inline constexpr RecordField Skill{124, 1};
inline constexpr RecordField DebateTopic{125, 1};
inline constexpr RecordField Righteousness{126, 1};
inline constexpr RecordField Ambition{127, 1};
inline constexpr RecordField RecruitCriterion{128, 1};
inline constexpr RecordField Temperament{129, 1};
inline constexpr RecordField Voice{130, 1};
inline constexpr RecordField SpeechTone{131, 1};
inline constexpr RecordField HanLoyalty{132, 1};
inline constexpr RecordField Aspiration{133, 1};
inline constexpr RecordField LocalAttachment{134, 1};
inline constexpr RecordField ModelBody{135, 1};
inline constexpr RecordField ModelHeadwear{136, 1};
inline constexpr RecordField ModelFace{137, 1};
inline constexpr RecordField ModelClothes{138, 1};
inline constexpr RecordField ModelCape{139, 1};
inline constexpr RecordField ModelBracers{140, 1};
inline constexpr RecordField ModelShoes{141, 1};
inline constexpr RecordField ModelQuiver{142, 1};
inline constexpr RecordField ModelExtraPart{143, 1};
inline constexpr RecordField RightWeapon{145, 1};
inline constexpr RecordField Horse{146, 1};
inline constexpr RecordField FaceChangeAge{147, 1};
inline constexpr RecordField DebateSkills{148, 1};
// Bytes 152 through 651 of the record.
inline constexpr RecordField Biography{152, 500};
inline constexpr RecordField SwornBrother1{735, 2};
inline constexpr RecordField SwornBrother2{737, 2};
inline constexpr RecordField CompatibleOfficer{739, 2};

// The n-th (0..4) entry of LikedOfficers or DislikedOfficers.
constexpr RecordField referenceEntry(RecordField list, int n)
{
    // For example, entry 4 of LikedOfficers is {83, 2}, and entry 0 of DislikedOfficers is {85,
    // 2}. n must stay within 0..4, because entry 5 of LikedOfficers would already be the first
    // entry of DislikedOfficers.
    return {list.offset + 2 * n, 2};
}

// The value meaning "none" in a one-byte list field, and in an officer reference.
inline constexpr std::uint8_t NoneByte = 0xFF;
// The two markers agree byte for byte: writeInt16 stores -1 as 0xFF 0xFF, and readInt16 reads it
// back as -1. So fillField with NoneByte over LikedOfficers clears all five references at once.
inline constexpr int NoOfficer = -1;
}  // namespace OfficerRecord

}  // namespace officer
