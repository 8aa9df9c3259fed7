/*
 * Turns a record index into a 64-bit byte offset and rejects negative indexes.
 */
#include "portrait/FileLayout.h"

#include <stdexcept>
#include <string>

namespace portrait {

std::uint64_t recordOffset(std::uint64_t start, std::uint64_t stride, int index)
{
    if (index < 0)
        throw std::out_of_range("位置不可為負數：" + std::to_string(index));
    // Widening before multiplying keeps large indexes exact: 100000 × 172824 = 17282400000, beyond
    // 32 bits.
    return start + stride * static_cast<std::uint64_t>(index);
}

std::uint64_t critPictureNumberOffset(int index)
{
    return recordOffset(CritPictureNumberStart, CritPictureNumberStride, index);
}

}  // namespace portrait
