#include "platform/CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

namespace platform {
namespace {

constexpr UChar replacementCharacter = 0xFFFD;

// ICU's exact names for Microsoft's tables. "cp950" would be an IBM table;
// windows-950-2000 maps Big5's user-defined area to the Private Use Area as
// Windows does.
const char* converterName(CodePage codePage) {
    switch (codePage) {
    case CodePage::Big5:
        return "windows-950-2000";
    case CodePage::Gbk:
        return "windows-936-2000";
    case CodePage::ShiftJis:
        return "ibm-943_P15A-2003";  // Windows 932, alias windows-31j
    }
    throw std::invalid_argument("Unknown code page " + std::to_string(static_cast<int>(codePage)));
}

void check(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string(what) + " failed: " + u_errorName(status));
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

Converter openConverter(CodePage codePage) {
    const char* name = converterName(codePage);
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &status));
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("The code page converter ") + name +
                                 " is not available: " + u_errorName(status));
    }
    ucnv_setToUCallBack(converter.get(), substituteReplacementCharacter, nullptr, nullptr, nullptr, &status);
    // Encode exactly: no one-way "best fit" mappings, and stop at the first
    // character without a code instead of writing a substitute.
    ucnv_setFallback(converter.get(), false);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    check(status, "Setting up the code page converter");
    return converter;
}

// A converter of this thread for the code page, reset for a new text.
// Opening one costs more than a name field takes to convert, and the roster
// converts 300 of them in a row.
UConverter* converterFor(CodePage codePage) {
    thread_local std::map<CodePage, Converter> converters;
    Converter& converter = converters[codePage];
    if (!converter) {
        converter = openConverter(codePage);
    }
    ucnv_reset(converter.get());
    return converter.get();
}

std::u16string decodeToUtf16(UConverter* converter, std::string_view bytes) {
    // These code pages turn one byte into at most one UTF-16 unit; twice that is ample.
    std::u16string text(2 * bytes.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter, text.data(), icuLength(text.size() + 1), bytes.data(),
                                         icuLength(bytes.size()), &status);
    if (status == U_STRING_NOT_TERMINATED_WARNING) {
        status = U_ZERO_ERROR;
    }
    check(status, "Decoding");
    text.resize(static_cast<std::size_t>(length));
    return text;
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
    : std::runtime_error("The character \"" + character + "\" has no code in this code page."),
      character_(std::move(character)) {}

std::string decode(CodePage codePage, std::span<const std::uint8_t> bytes) {
    const auto zero = std::ranges::find(bytes, std::uint8_t{0});
    const std::string_view field(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<std::size_t>(zero - bytes.begin()));
    if (field.empty()) {
        return {};
    }
    return toUtf8(decodeToUtf16(converterFor(codePage), field));
}

std::vector<std::uint8_t> encode(CodePage codePage, std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const std::u16string text = toUtf16(utf8);
    UConverter* const converter = converterFor(codePage);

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

    const std::u16string roundTrip = decodeToUtf16(converter, bytes);
    if (roundTrip != text) {
        throw UnencodableCharacter(firstDifference(text, roundTrip));
    }
    return {bytes.begin(), bytes.end()};
}

}  // namespace platform
