#pragma once

#include "officer/OfficerRecord.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace officer {

// Little-endian access to the fields of a record held in memory.

inline std::int16_t readInt16(std::span<const std::uint8_t> record, RecordField field)
{
    return static_cast<std::int16_t>(record[field.offset] | (record[field.offset + 1] << 8));
}

inline void writeInt16(std::span<std::uint8_t> record, RecordField field, int value)
{
    record[field.offset] = static_cast<std::uint8_t>(value & 0xFF);
    record[field.offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

inline std::uint8_t readByte(std::span<const std::uint8_t> record, RecordField field)
{
    return record[field.offset];
}

inline void writeByte(std::span<std::uint8_t> record, RecordField field, std::uint8_t value)
{
    record[field.offset] = value;
}

inline std::span<const std::uint8_t> fieldBytes(std::span<const std::uint8_t> record, RecordField field)
{
    return record.subspan(field.offset, field.width);
}

// Sets every byte of a field (or of a run of like fields) to one value.
inline void fillField(std::span<std::uint8_t> record, RecordField field, std::uint8_t value)
{
    std::fill_n(record.begin() + field.offset, field.width, value);
}

}  // namespace officer
