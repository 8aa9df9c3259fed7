#pragma once

#include "controls/Control.h"
#include "controls/SimpleControls.h"
#include "officer/OfficerRecord.h"
#include "platform/CodePage.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace officer {

// How a stored value becomes what its control shows, and back.
enum class FieldRule {
    Text,           // code-page text up to the first zero byte; names keep their fifth byte
    SignedNumber,   // a signed 16-bit number as decimal text
    SmallNumber,    // a byte as decimal text; stored as the low byte of a 16-bit number
    Ability,        // a byte as decimal text; stored as the low byte of a 32-bit number
    FaceChangeAge,  // a byte as decimal text, 255 as an empty box
    ListPosition,   // a byte that is the list position; 255 is the list's none entry
    OfficerRef,     // a signed 16-bit officer number that is the list position; -1 is "無"
    DebateSkills,   // bits 3..7, one check box each
};

// One field of the record and the control that shows it.
struct FieldBinding {
    RecordField field{};
    FieldRule rule;
    controls::Control* control = nullptr;  // text box or pick list
    // The caption beside the control, which names the field to the player.
    std::string_view label = {};
    // ListPosition: the position of the list's none entry, or -1 when it has none.
    int noneItem = -1;
    // DebateSkills: the boxes for bits 3, 4, 5, 6 and 7.
    std::array<controls::CheckBox*, 5> checkBoxes{};
};

// A shown value that cannot be stored; the message names the field.
class InvalidFieldValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Puts the stored value into the control. A list that has no position for the
// value keeps what it showed.
void loadField(const FieldBinding& binding, std::span<const std::uint8_t> record, platform::CodePage codePage);

// Converts what the control shows into the field of the record in memory.
// Throws InvalidFieldValue for a value that cannot be stored.
void storeField(const FieldBinding& binding, std::span<std::uint8_t> record, platform::CodePage codePage);

}  // namespace officer
