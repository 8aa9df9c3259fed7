/*
 * Builds the byte images that new files and records start from: the file header, the trailer, an
 * empty officer slot and two sample new officers, one with Big5 names and one with Shift-JIS
 * names. Each image starts as all zero bytes, and its maker overwrites only the fields it names,
 * through the setters here and the record helpers. Any byte that is not mentioned therefore stays
 * zero. Both new-officer templates start from makeSampleOfficer and differ only in what their
 * makers write afterwards. Every public getter builds its image on its first call and returns the
 * same constant from then on.
 */
#include "officer/BuiltInTemplates.h"

#include "officer/RecordBytes.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

using namespace officer;
namespace R = officer::OfficerRecord;

namespace {

// Copies the bytes one after another from `offset`. The caller must keep offset plus their count
// inside the record, because nothing here checks it.
void setBytes(OfficerRecordBytes& record, int offset, std::initializer_list<std::uint8_t> bytes)
{
    std::copy(bytes.begin(), bytes.end(), record.begin() + offset);
}

void setBytes(OfficerRecordBytes& record, RecordField field, std::initializer_list<std::uint8_t> bytes)
{
    setBytes(record, field.offset, bytes);
}

// Writes the same single byte into every listed field.
void setEach(OfficerRecordBytes& record, std::initializer_list<RecordField> fields, std::uint8_t value)
{
    for (const RecordField field : fields)
        writeByte(record, field, value);
}

// Writes the same 16-bit value into every listed field, in whatever encoding writeInt16 uses.
void setEachInt16(OfficerRecordBytes& record, std::initializer_list<RecordField> fields, int value)
{
    for (const RecordField field : fields)
        writeInt16(record, field, value);
}

void setReferenceList(OfficerRecordBytes& record, RecordField list, std::initializer_list<int> officers)
{
    // Fills entries 0, 1, 2 and so on in the given order. Later entries keep what the record held,
    // so {852, 851} on a list filled with 0xFF leaves entry 2 onward at 0xFF.
    int entry = 0;
    for (const int officer : officers)
        writeInt16(record, R::referenceEntry(list, entry++), officer);
}

// Field groups that the makers set to a single value at once.
constexpr std::initializer_list<RecordField> Aptitudes = {R::SpearAptitude, R::HalberdAptitude, R::CrossbowAptitude,
                                                          R::CavalryAptitude, R::SiegeAptitude, R::NavyAptitude};
constexpr std::initializer_list<RecordField> Growths = {R::LeadershipGrowth, R::MightGrowth, R::IntelligenceGrowth,
                                                        R::PoliticsGrowth, R::CharismaGrowth};
constexpr std::initializer_list<RecordField> Personality = {R::DebateTopic, R::Righteousness, R::Ambition,
                                                            R::RecruitCriterion, R::Temperament, R::Voice,
                                                            R::SpeechTone, R::HanLoyalty, R::Aspiration,
                                                            R::LocalAttachment};
// Bytes 101..103 follow the two fixed bytes; no control shows them.
constexpr int UnnamedBytesAfterFixedBytes = 101;
// Byte 144 lies between the model block and the weapon.
constexpr int UnnamedByteAfterModelBlock = 144;
// Bytes 15..20 of the Japanese sample, which no control shows.
constexpr int UnnamedBytesAfterNames = 15;

// The five values go into consecutive bytes starting at Leadership, so they must follow the
// record's own order of those bytes.
void setAbilities(OfficerRecordBytes& record, std::initializer_list<std::uint8_t> values)
{
    setBytes(record, R::Leadership, values);
}

OfficerRecordBytes makeEmptySlot()
{
    // Zero-initialised, so every byte that no line below touches stays 0.
    OfficerRecordBytes record{};
    setEachInt16(record, {R::FaceNumber, R::BloodLine, R::Father, R::Mother, R::Spouse, R::ResetRefA,
                          R::ResetRefB, R::ResetRefC}, R::NoOfficer);
    setEach(record, {R::Gender, R::DeathCause, R::FixedByteA, R::FixedByteB}, R::NoneByte);
    fillField(record, R::LikedOfficers, 0xFF);
    fillField(record, R::DislikedOfficers, 0xFF);
    setBytes(record, UnnamedBytesAfterFixedBytes, {0xFF, 0xFF, 0xFF});
    setEach(record, Aptitudes, R::NoneByte);
    setAbilities(record, {1, 1, 1, 1, 1});
    setEach(record, Growths, R::NoneByte);
    setEach(record, {R::Birthplace, R::Skill}, R::NoneByte);
    setEach(record, Personality, R::NoneByte);
    setBytes(record, UnnamedByteAfterModelBlock, {0xFF});
    setEach(record, {R::RightWeapon, R::FaceChangeAge}, R::NoneByte);
    // The sworn brothers and the compatible officer are officer 0, not none.
    return record;
}

// What both sample officers share.
OfficerRecordBytes makeSampleOfficer()
{
    // Also starts from zeros. Names, abilities, skill, personality, model, weapon, horse and sworn
    // brothers are left to each language's maker.
    OfficerRecordBytes record{};
    writeInt16(record, R::FaceNumber, 2123);
    writeByte(record, R::Gender, 1);  // female
    writeInt16(record, R::AppearanceYear, 184);
    writeInt16(record, R::BirthYear, 170);
    writeInt16(record, R::DeathYear, 268);
    writeByte(record, R::DeathCause, 0);
    writeInt16(record, R::BloodLine, 850);
    // Unlike the empty slot, this also sets CompatibleOfficer to none.
    setEachInt16(record, {R::Father, R::Mother, R::Spouse, R::ResetRefA, R::ResetRefB, R::ResetRefC,
                          R::CompatibleOfficer}, R::NoOfficer);
    fillField(record, R::LikedOfficers, 0xFF);
    fillField(record, R::DislikedOfficers, 0xFF);
    writeByte(record, R::FixedByteA, 0xFF);
    writeByte(record, R::FixedByteB, 0x08);
    setBytes(record, UnnamedBytesAfterFixedBytes, {0xFF, 0xFF, 0xFF});
    setEach(record, Aptitudes, 2);
    setEach(record, Growths, 0);
    writeByte(record, R::Birthplace, R::NoneByte);
    writeByte(record, R::ModelBody, 1);
    writeByte(record, R::FaceChangeAge, R::NoneByte);
    return record;
}

OfficerRecordBytes makeChineseNewOfficer()
{
    OfficerRecordBytes record = makeSampleOfficer();
    // 婠 (U+5A60) in Big5.
    setBytes(record, R::FamilyName, {0xD4, 0xCE});
    setBytes(record, R::GivenName, {0xD4, 0xCE});
    setBytes(record, R::CourtesyName, {0xD4, 0xCE, 0xD4, 0xCE});
    writeByte(record, R::Compatibility, 83);
    setAbilities(record, {92, 90, 95, 92, 95});
    writeByte(record, R::Skill, 69);
    // One run of ten bytes from DebateTopic, one byte for each field of the Personality group.
    setBytes(record, R::DebateTopic, {2, 0, 4, 4, 1, 4, 2, 0, 1, 2});
    setBytes(record, R::ModelHeadwear, {126, 126, 126, 126, 126, 126, 126, 126});  // and ModelExtraPart
    setBytes(record, UnnamedByteAfterModelBlock, {0xFF});
    setEach(record, {R::RightWeapon, R::Horse}, R::NoneByte);
    writeByte(record, R::DebateSkills, 0xF0);
    // The Chinese sample has no sworn brothers, while the Japanese one names 852 and 851.
    setEachInt16(record, {R::SwornBrother1, R::SwornBrother2}, R::NoOfficer);
    return record;
}

OfficerRecordBytes makeJapaneseNewOfficer()
{
    OfficerRecordBytes record = makeSampleOfficer();
    // 山 / 花子 / 春風 in Shift-JIS; the family name field keeps a stray fifth byte.
    setBytes(record, R::FamilyName, {0x8E, 0x52, 0x00, 0x00, 0x97});
    setBytes(record, R::GivenName, {0x89, 0xD4, 0x8E, 0x71});
    setBytes(record, R::CourtesyName, {0x8F, 0x74, 0x95, 0x97});
    // Six bytes at positions 15 to 20, copied exactly as they stand.
    setBytes(record, UnnamedBytesAfterNames, {0x83, 0x7A, 0x83, 0x51, 0x83, 0x63});
    writeByte(record, R::Compatibility, 143);
    // Entries 0 and 1 become 852 and 851, and the rest keep the 0xFF that makeSampleOfficer filled
    // in.
    setReferenceList(record, R::LikedOfficers, {852, 851});
    setAbilities(record, {92, 86, 90, 88, 96});
    writeByte(record, R::Skill, 61);
    setBytes(record, R::DebateTopic, {0, 4, 0, 3, 1, 4, 2, 1, 3, 1});
    setBytes(record, R::ModelHeadwear, {17, 31, 32, 0xFF, 32, 32, 0xFF, 0});  // and ModelExtraPart
    setBytes(record, UnnamedByteAfterModelBlock, {6});
    writeByte(record, R::RightWeapon, 1);
    writeByte(record, R::Horse, 4);
    writeByte(record, R::DebateSkills, 0x78);
    // The biography is the family name followed by the given name.
    setBytes(record, R::Biography, {0x8E, 0x52, 0x89, 0xD4, 0x8E, 0x71});
    writeInt16(record, R::SwornBrother1, 852);
    writeInt16(record, R::SwornBrother2, 851);
    return record;
}

FileHeaderBytes makeFileHeader()
{
    // Every byte not set below stays 0.
    FileHeaderBytes header{};
    header[2] = 0xFE;
    header[3] = 0xFF;
    header[4] = 0x08;
    constexpr std::string_view Signature = "KOEI%SAN11";
    // The ten signature characters fill bytes 8 to 17 with no terminator written. Byte 18 is
    // already 0.
    std::copy(Signature.begin(), Signature.end(), header.begin() + 8);
    header[28] = 0x17;
    return header;
}

FileTrailerBytes makeFileTrailer()
{
    FileTrailerBytes trailer{};
    // Every trailer entry gets the same bytes: byte 50 and bytes 52 to 55 become 0xFF and byte 56
    // becomes 0x02, with all else, byte 51 included, left at 0. Entry 3 begins at 3 ×
    // TrailerEntrySize.
    for (int entry = 0; entry < OfficerFile::TrailerEntryCount; ++entry) {
        const auto start = trailer.begin() + entry * OfficerFile::TrailerEntrySize;
        start[50] = 0xFF;
        std::fill_n(start + 52, 4, 0xFF);
        start[56] = 0x02;
    }
    return trailer;
}

}  // namespace

const FileHeaderBytes& FileHeaderTemplate()
{
    // Built on the first call only. C++ makes this one-time initialisation safe when threads race,
    // and the reference stays valid until the program ends. The getters below work the same way.
    static const FileHeaderBytes header = makeFileHeader();
    return header;
}

const FileTrailerBytes& FileTrailerTemplate()
{
    static const FileTrailerBytes trailer = makeFileTrailer();
    return trailer;
}

const OfficerRecordBytes& EmptySlotTemplate()
{
    static const OfficerRecordBytes record = makeEmptySlot();
    return record;
}

const OfficerRecordBytes& ChineseNewOfficerTemplate()
{
    static const OfficerRecordBytes record = makeChineseNewOfficer();
    return record;
}

const OfficerRecordBytes& JapaneseNewOfficerTemplate()
{
    static const OfficerRecordBytes record = makeJapaneseNewOfficer();
    return record;
}
