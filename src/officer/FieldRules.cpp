/*
 * Converts between a record's bytes and the main window's controls, one FieldBinding at a time.
 * loadField reads the field through the RecordBytes helpers and sets a text box, a pick list or
 * the debate check boxes. storeField reads the same control back and writes the field into the
 * record in memory. When the shown value cannot be stored, it throws InvalidFieldValue with a
 * message that quotes the binding's label. Each rule's load branch and store branch must stay
 * inverse: for example, a list's none entry loads from the none byte and stores as it.
 */
#include "officer/FieldBinding.h"

#include "controls/ItemList.h"
#include "controls/TextBox.h"
#include "officer/NumberText.h"
#include "officer/RecordBytes.h"

#include <algorithm>
#include <limits>
#include <string>

namespace officer {
namespace {

using controls::ComboBox;
using controls::TextBox;

// Example: two encoded bytes land in bytes 0–1 of a name, bytes 2–3 become zero and byte 4 keeps
// its stored value; a five-byte text overwrites all of them.
constexpr int NameBytesCleared = 4;  // a name's fifth byte is kept unless the text needs it
// The position of "無" in every officer pick list, used by selectOfficer and storedOfficer in place
// of NoOfficer.
constexpr int OfficerNoneItem = 1000;
constexpr int DebateSkillFirstBit = 3;

// Text and number rules need a TextBox here; static_cast does not check the control's real type.
TextBox& textBoxOf(const FieldBinding& binding)
{
    return static_cast<TextBox&>(*binding.control);
}

// ListPosition and OfficerRef bindings must hold a ComboBox.
ComboBox& listOf(const FieldBinding& binding)
{
    return static_cast<ComboBox&>(*binding.control);
}

std::string quoted(std::string_view label)
{
    return "「" + std::string(label) + "」";
}

// The box's text as a whole number within [minimum, maximum].
std::int64_t numberIn(const FieldBinding& binding, std::int64_t minimum, std::int64_t maximum)
{
    // Both bounds are inclusive; blank text and non-numeric text get different messages, so the
    // player can tell an empty box from a typo.
    const std::string& text = textBoxOf(binding).text();
    const auto number = parseWholeNumber(text);
    if (!number)
        throw InvalidFieldValue(text.empty() ? quoted(binding.label) + "不可空白，請輸入數字。"
                                             : quoted(binding.label) + "的「" + text + "」不是數字。");
    if (*number < minimum || *number > maximum)
        throw InvalidFieldValue(quoted(binding.label) + "的 " + text + " 超出可儲存的範圍（" +
                                std::to_string(minimum) + " 至 " + std::to_string(maximum) + "）。");
    return *number;
}

void loadText(const FieldBinding& binding, std::span<const std::uint8_t> record, platform::CodePage codePage)
{
    textBoxOf(binding).setText(platform::decode(codePage, fieldBytes(record, binding.field)));
}

void storeText(const FieldBinding& binding, std::span<std::uint8_t> record, platform::CodePage codePage)
{
    std::vector<std::uint8_t> bytes;
    try {
        bytes = platform::encode(codePage, textBoxOf(binding).text());
    } catch (const platform::UnencodableCharacter& error) {
        throw InvalidFieldValue(quoted(binding.label) + "含有無法存入武將檔的字元「" + error.character() + "」。");
    }
    // The limit is in encoded bytes, not in characters.
    if (static_cast<int>(bytes.size()) > binding.field.width)
        throw InvalidFieldValue(quoted(binding.label) + "太長，存入武將檔最多 " +
                                std::to_string(binding.field.width) + " 個位元組。");
    // A field counts as a name only by having the family name's width, so any Text field that wide
    // keeps its fifth byte; other fields are zeroed across their whole width, so no old bytes
    // trail the new text.
    const bool isName = binding.field.width == OfficerRecord::FamilyName.width;
    const int cleared = isName ? NameBytesCleared : binding.field.width;
    const auto start = record.begin() + binding.field.offset;
    std::fill_n(start, cleared, 0);
    std::copy(bytes.begin(), bytes.end(), start);
}

void selectStoredPosition(const FieldBinding& binding, std::uint8_t stored)
{
    // Without a none entry (noneItem -1), a stored none byte is passed on as position 255; a list
    // without that position keeps what it showed.
    const bool none = stored == OfficerRecord::NoneByte && binding.noneItem >= 0;
    listOf(binding).setListIndex(none ? binding.noneItem : stored);
}

std::uint8_t storedPosition(const FieldBinding& binding)
{
    // No selection stores none, as the none entry does.
    const int position = listOf(binding).listIndex();
    // noneItem -1 never equals a real position, so for lists without a none entry only an empty
    // selection stores the none byte.
    if (position < 0 || position == binding.noneItem)
        return OfficerRecord::NoneByte;
    return static_cast<std::uint8_t>(position);
}

void selectOfficer(const FieldBinding& binding, std::int16_t officer)
{
    listOf(binding).setListIndex(officer == OfficerRecord::NoOfficer ? OfficerNoneItem : officer);
}

int storedOfficer(const FieldBinding& binding)
{
    const int position = listOf(binding).listIndex();
    return position < 0 || position == OfficerNoneItem ? OfficerRecord::NoOfficer : position;
}

void loadDebateSkills(const FieldBinding& binding, std::uint8_t stored)
{
    // Box k shows bit 3+k: a stored 0x28 (bits 3 and 5) checks the first and third boxes.
    for (int box = 0; box < 5; ++box)
        binding.checkBoxes[box]->setValue((stored >> (DebateSkillFirstBit + box)) & 1);
}

std::uint8_t storedDebateSkills(const FieldBinding& binding)
{
    int bits = 0;
    for (int box = 0; box < 5; ++box) {
        // Only a checked box counts, not a grayed one.
        if (binding.checkBoxes[box]->value() == 1)
            bits |= 1 << (DebateSkillFirstBit + box);
    }
    // Only bits 3–7 can be set, so bits 0–2 of the stored byte come back clear.
    return static_cast<std::uint8_t>(bits);
}

}  // namespace

void loadField(const FieldBinding& binding, std::span<const std::uint8_t> record, platform::CodePage codePage)
{
    const RecordField field = binding.field;
    switch (binding.rule) {
    case FieldRule::Text:
        loadText(binding, record, codePage);
        break;
    case FieldRule::SignedNumber:
        textBoxOf(binding).setText(std::to_string(readInt16(record, field)));
        break;
    case FieldRule::SmallNumber:
    case FieldRule::Ability:
        textBoxOf(binding).setText(std::to_string(readByte(record, field)));
        break;
    case FieldRule::FaceChangeAge: {
        const std::uint8_t age = readByte(record, field);
        textBoxOf(binding).setText(age == OfficerRecord::NoneByte ? std::string() : std::to_string(age));
        break;
    }
    case FieldRule::ListPosition:
        selectStoredPosition(binding, readByte(record, field));
        break;
    case FieldRule::OfficerRef:
        selectOfficer(binding, readInt16(record, field));
        break;
    case FieldRule::DebateSkills:
        loadDebateSkills(binding, readByte(record, field));
        break;
    }
}

void storeField(const FieldBinding& binding, std::span<std::uint8_t> record, platform::CodePage codePage)
{
    // The bounds are widened to 64 bits so numberIn compares the parsed number without narrowing.
    constexpr std::int64_t Int16Min = std::numeric_limits<std::int16_t>::min();
    constexpr std::int64_t Int16Max = std::numeric_limits<std::int16_t>::max();
    constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
    const RecordField field = binding.field;
    switch (binding.rule) {
    case FieldRule::Text:
        storeText(binding, record, codePage);
        break;
    case FieldRule::SignedNumber:
        writeInt16(record, field, static_cast<int>(numberIn(binding, Int16Min, Int16Max)));
        break;
    case FieldRule::SmallNumber:
        // The number is checked against the 16-bit range, but only its low byte is kept: 300
        // passes and stores 44, and -1 stores 255.
        writeByte(record, field, static_cast<std::uint8_t>(numberIn(binding, Int16Min, Int16Max) & 0xFF));
        break;
    case FieldRule::Ability:
        // Abilities work the same way over the 32-bit range: 256 stores 0 and 101 stores 101.
        writeByte(record, field, static_cast<std::uint8_t>(numberIn(binding, Int32Min, Int32Max) & 0xFF));
        break;
    case FieldRule::FaceChangeAge:
        // An empty box stores the none byte; a typed 255 stores that same byte and reloads as an
        // empty box.
        writeByte(record, field,
                  textBoxOf(binding).text().empty() ? OfficerRecord::NoneByte
                                                    : static_cast<std::uint8_t>(numberIn(binding, 0, 255)));
        break;
    case FieldRule::ListPosition:
        writeByte(record, field, storedPosition(binding));
        break;
    case FieldRule::OfficerRef:
        writeInt16(record, field, storedOfficer(binding));
        break;
    case FieldRule::DebateSkills:
        writeByte(record, field, storedDebateSkills(binding));
        break;
    }
}

}  // namespace officer
