#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The Windows code pages the game's files use, by their number.
enum class CodePage { ShiftJis = 932, Gbk = 936, Big5 = 950 };

// Decodes bytes up to, not including, the first zero byte (all of them when
// none is zero) into UTF-8. Bytes that do not decode become U+FFFD.
std::string decode(CodePage codePage, std::span<const std::uint8_t> bytes);

// A character that the code page cannot hold.
class UnencodableCharacter : public std::runtime_error {
public:
    explicit UnencodableCharacter(std::string character);
    // The character, in UTF-8.
    const std::string& character() const { return character_; }

private:
    std::string character_;
};

// Encodes UTF-8 text exactly: throws UnencodableCharacter for the first
// character that would not come back unchanged (no "best fit" substitutes).
std::vector<std::uint8_t> encode(CodePage codePage, std::string_view utf8);

}  // namespace platform
