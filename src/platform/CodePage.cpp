#include "platform/CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

namespace platform {
namespace {

constexpr UChar replacementCharacter = 0xFFFD;

// ICU's exact names for Microsoft's tables. "cp950" would be an IBM table;
// windows-950-2000 maps Big5's user-defined area to the Private Use Area as
// Windows does.
struct IcuTable {
    CodePage codePage;
    const char* converterName;
};
constexpr IcuTable IcuTables[] = {
    {CodePage::Big5, "windows-950-2000"},
    {CodePage::Gbk, "windows-936-2000"},
    {CodePage::ShiftJis, "ibm-943_P15A-2003"},  // Windows 932, alias windows-31j
};

std::size_t tableIndex(CodePage codePage) {
    for (std::size_t index = 0; index < std::size(IcuTables); ++index) {
        if (IcuTables[index].codePage == codePage) {
            return index;
        }
    }
    throw std::invalid_argument("不明的字碼頁 " + std::to_string(static_cast<int>(codePage)));
}

void check(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("文字轉換失敗（") + what + "）：" + u_errorName(status));
    }
}

int32_t icuLength(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw std::length_error("Text too long to convert");
    }
    return static_cast<int32_t>(size);
}

// Runs an ICU conversion once to learn the length of its result and again to
// fill it. A failure of the conversion is left in `status`.
template <typename Char, typename Convert>
std::basic_string<Char> convertWithPreflight(Convert convert, UErrorCode& status) {
    const int32_t length = convert(nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return {};
    }
    status = U_ZERO_ERROR;
    std::basic_string<Char> result(static_cast<std::size_t>(length), Char{});
    convert(result.data(), length, &status);
    return result;
}

std::string toUtf8(std::u16string_view text) {
    // A UTF-16 unit never needs more than three UTF-8 bytes.
    std::string result(3 * text.size(), '\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8WithSub(result.data(), icuLength(result.size()), &length, text.data(), icuLength(text.size()),
                       replacementCharacter, nullptr, &status);
    if (status == U_STRING_NOT_TERMINATED_WARNING) {
        status = U_ZERO_ERROR;
    }
    check(status, "Conversion to UTF-8");
    result.resize(static_cast<std::size_t>(length));
    return result;
}

// Bytes that are not UTF-8 become U+FFFD, which no code page here can hold.
std::u16string toUtf16(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    std::u16string result = convertWithPreflight<char16_t>(
        [&](char16_t* out, int32_t capacity, UErrorCode* error) {
            int32_t length = 0;
            u_strFromUTF8WithSub(out, capacity, &length, text.data(), icuLength(text.size()), replacementCharacter,
                                 nullptr, error);
            return length;
        },
        status);
    check(status, "Conversion from UTF-8");
    return result;
}

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Writes U+FFFD for every byte sequence that does not decode. ICU's own
// substitute would be U+001A for some single bytes.
void substituteReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                                    UConverterCallbackReason reason, UErrorCode* status) {
    if (reason == UCNV_UNASSIGNED || reason == UCNV_ILLEGAL || reason == UCNV_IRREGULAR) {
        *status = U_ZERO_ERROR;
        ucnv_cbToUWriteUChars(args, &replacementCharacter, 1, 0, status);
    }
}

Converter openConverter(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &status));
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("無法使用字碼轉換器 ") + name + "：" + u_errorName(status));
    }
    ucnv_setToUCallBack(converter.get(), substituteReplacementCharacter, nullptr, nullptr, nullptr, &status);
    // Encode exactly: no one-way "best fit" mappings, and stop at the first
    // character without a code instead of writing a substitute.
    ucnv_setFallback(converter.get(), false);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    check(status, "Setting up the code page converter");
    return converter;
}

// No code stands for U+0000 (a zero byte ends every field): in the tables of
// learnt codes it marks a code not seen yet.
constexpr char16_t NotLearnt = 0;

// A unit that can go into those tables: a character of its own, and not the
// replacement for bytes that did not decode.
bool isLearnable(char16_t unit) {
    return unit != NotLearnt && unit != replacementCharacter && !U16_IS_SURROGATE(unit);
}

// The converter of one code page, and the characters its one- and two-byte
// codes stood for in the texts it decoded so far. ICU costs far more per call
// than a name field takes to look up, and the roster decodes 300 fields at
// once, again at each new officer. These code pages are stateless and no code
// is longer than two bytes, so a code that ICU once decoded to a character
// stands for that character wherever a character starts with it: a byte is
// either a whole code or the first of two, never both.
class CodePageConverter {
public:
    explicit CodePageConverter(const char* converterName) : converter_(openConverter(converterName)) {}

    UConverter* converter() const { return converter_.get(); }

    std::string decode(std::string_view field) {
        // One character of one or two bytes takes at most three UTF-8 bytes.
        std::string text(3 * field.size(), '\0');
        std::size_t length = 0;
        for (std::size_t index = 0; index < field.size();) {
            std::string_view code = field.substr(index, 1);
            if (entryOf(code) == NotLearnt && index + 1 < field.size()) {
                code = field.substr(index, 2);
            }
            const char16_t character = entryOf(code);
            if (character == NotLearnt) {
                text = decodeLearning(field);
                return text;
            }
            U8_APPEND_UNSAFE(text.data(), length, character);
            index += code.size();
        }
        text.resize(length);
        return text;
    }

    // What ICU makes of the bytes, valid until the next call.
    std::u16string_view decodeWithIcu(std::string_view bytes) {
        // These code pages turn one byte into at most one UTF-16 unit; twice that is ample.
        units_.resize(2 * bytes.size());
        sources_.resize(units_.size());
        UChar* target = units_.data();
        const char* source = bytes.data();
        UErrorCode status = U_ZERO_ERROR;
        ucnv_toUnicode(converter(), &target, target + units_.size(), &source, source + bytes.size(),
                       sources_.data(), true, &status);
        if (U_FAILURE(status)) {
            // Only a conversion that ends well leaves the converter reset.
            ucnv_resetToUnicode(converter());
            check(status, "Decoding");
        }
        return {units_.data(), static_cast<std::size_t>(target - units_.data())};
    }

private:
    // Decodes the field with ICU, and learns the codes that became a character.
    std::string decodeLearning(std::string_view field) {
        const std::u16string_view text = decodeWithIcu(field);
        for (std::size_t unit = 0; unit < text.size(); ++unit) {
            // Where the unit's bytes begin and end.
            const int32_t start = sources_[unit];
            const int32_t end = unit + 1 < text.size() ? sources_[unit + 1] : icuLength(field.size());
            // A character of two units shares its start with its neighbour.
            const bool wholeCharacter = (unit == 0 || sources_[unit - 1] != start) && start >= 0 &&
                                        (end - start == 1 || end - start == 2);
            if (wholeCharacter && isLearnable(text[unit])) {
                entryOf(field.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start))) =
                    text[unit];
            }
        }
        return toUtf8(text);
    }

    char16_t& entryOf(std::string_view code) {
        const auto first = static_cast<unsigned char>(code[0]);
        if (code.size() == 1) {
            return oneByteCodes_[first];
        }
        auto& codes = twoByteCodes_[first];
        if (!codes) {
            codes = std::make_unique<CodeTable>();
        }
        return (*codes)[static_cast<unsigned char>(code[1])];
    }

    using CodeTable = std::array<char16_t, 0x100>;
    Converter converter_;
    CodeTable oneByteCodes_{};
    // By first byte, each made when a code first starts with it.
    std::array<std::unique_ptr<CodeTable>, 0x100> twoByteCodes_;
    // Kept from text to text: a name field then costs no allocation.
    std::u16string units_;
    std::vector<int32_t> sources_;
};

// The converter of this thread for the code page. Opening one costs more
// than a name field takes to convert.
CodePageConverter& converterFor(CodePage codePage) {
    thread_local std::array<std::unique_ptr<CodePageConverter>, std::size(IcuTables)> converters;
    const std::size_t index = tableIndex(codePage);
    if (!converters[index]) {
        converters[index] = std::make_unique<CodePageConverter>(IcuTables[index].converterName);
    }
    return *converters[index];
}

// The first whole character of `original` that `roundTrip` does not repeat.
std::string firstDifference(std::u16string_view original, std::u16string_view roundTrip) {
    const int32_t length = icuLength(original.size());
    const auto differing = std::ranges::mismatch(original, roundTrip).in1 - original.begin();
    // When the round trip only adds to the text, blame the last character.
    auto start = static_cast<int32_t>(std::min<std::ptrdiff_t>(differing, length - 1));
    U16_SET_CP_START(original.data(), 0, start);
    int32_t end = start;
    U16_FWD_1(original.data(), end, length);
    return toUtf8(original.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

}  // namespace

UnencodableCharacter::UnencodableCharacter(std::string character)
    : std::runtime_error("字元「" + character + "」無法以這個字碼頁存放"),
      character_(std::move(character)) {}

std::string decode(CodePage codePage, std::span<const std::uint8_t> bytes) {
    const auto zero = std::ranges::find(bytes, std::uint8_t{0});
    const std::string_view field(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<std::size_t>(zero - bytes.begin()));
    return converterFor(codePage).decode(field);
}

std::vector<std::uint8_t> encode(CodePage codePage, std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const std::u16string text = toUtf16(utf8);
    CodePageConverter& codePageConverter = converterFor(codePage);
    UConverter* const converter = codePageConverter.converter();

    UErrorCode status = U_ZERO_ERROR;
    const std::string bytes = convertWithPreflight<char>(
        [&](char* out, int32_t capacity, UErrorCode* error) {
            return ucnv_fromUChars(converter, out, capacity, text.data(), icuLength(text.size()), error);
        },
        status);
    if (status == U_INVALID_CHAR_FOUND || status == U_ILLEGAL_CHAR_FOUND) {
        UChar invalid[2];
        int8_t length = 2;
        UErrorCode lookup = U_ZERO_ERROR;
        ucnv_getInvalidUChars(converter, invalid, &length, &lookup);
        check(lookup, "Finding the character that has no code");
        throw UnencodableCharacter(toUtf8(std::u16string_view(invalid, static_cast<std::size_t>(length))));
    }
    check(status, "Encoding");

    const std::u16string_view roundTrip = codePageConverter.decodeWithIcu(bytes);
    if (roundTrip != text) {
        throw UnencodableCharacter(firstDifference(text, roundTrip));
    }
    return {bytes.begin(), bytes.end()};
}

}  // namespace platform
