/*
 * Turns a BitmapHeader into its 54 file bytes: a writer holding the array and one shared position
 * appends each field, in file order, as little-endian bytes.
 */
#include "settings/BitmapHeaders.h"

#include <bit>
#include <type_traits>

namespace resources {
namespace {

// Appends little-endian fields one after another.
class LittleEndianWriter {
public:
    explicit LittleEndianWriter(BitmapHeaderBytes& bytes) : bytes_(bytes) {}

    template <typename Field>
    void put(Field value)
    {
        // Reads the field's bits as the same-size unsigned type and widens them to 64 bits, so
        // every shift is defined; a height of -240 gives the bytes 10 FF FF FF.
        auto bits = static_cast<std::uint64_t>(std::bit_cast<std::make_unsigned_t<Field>>(value));
        for (std::size_t i = 0; i < sizeof(Field); ++i, bits >>= 8)
            bytes_[next_++] = static_cast<std::uint8_t>(bits);
    }

private:
    BitmapHeaderBytes& bytes_;
    std::size_t next_ = 0;
};

}  // namespace

BitmapHeaderBytes toBytes(const BitmapHeader& header)
{
    BitmapHeaderBytes bytes{};
    LittleEndianWriter out(bytes);
    // The field sizes sum to 14 + 40 = 54, so these calls fill the array exactly.
    out.put(header.fileType[0]);
    out.put(header.fileType[1]);
    out.put(header.fileSize);
    out.put(header.reserved1);
    out.put(header.reserved2);
    out.put(header.pixelArrayOffset);
    out.put(header.infoHeaderSize);
    out.put(header.width);
    out.put(header.height);
    out.put(header.planes);
    out.put(header.bitsPerPixel);
    out.put(header.compression);
    out.put(header.pixelArraySize);
    out.put(header.horizontalResolution);
    out.put(header.verticalResolution);
    out.put(header.coloursUsed);
    out.put(header.importantColours);
    return bytes;
}

}  // namespace resources
