#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>

#include <memory>
#include <random>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// ICU's own conversion of a whole field, every byte sequence that does not
// decode as U+FFFD: what decode() must give, whatever shortcuts it takes.
class IcuReference {
public:
    explicit IcuReference(const char* converterName) {
        UErrorCode status = U_ZERO_ERROR;
        converter_.reset(ucnv_open(converterName, &status));
        ucnv_setToUCallBack(converter_.get(), writeReplacementCharacter, nullptr, nullptr, nullptr, &status);
        ucnv_setFallback(converter_.get(), false);
        EXPECT_TRUE(U_SUCCESS(status)) << converterName;
    }

    std::string decode(const Bytes& field) const {
        UErrorCode status = U_ZERO_ERROR;
        std::u16string text(2 * field.size() + 1, u'\0');
        const int32_t length =
            ucnv_toUChars(converter_.get(), text.data(), static_cast<int32_t>(text.size()),
                          reinterpret_cast<const char*>(field.data()), static_cast<int32_t>(field.size()), &status);
        std::string utf8(3 * static_cast<std::size_t>(length), '\0');
        int32_t utf8Length = 0;
        u_strToUTF8(utf8.data(), static_cast<int32_t>(utf8.size()), &utf8Length, text.data(), length, &status);
        EXPECT_TRUE(U_SUCCESS(status));
        utf8.resize(static_cast<std::size_t>(utf8Length));
        return utf8;
    }

private:
    static void writeReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                                          UConverterCallbackReason reason, UErrorCode* status) {
        if (reason == UCNV_UNASSIGNED || reason == UCNV_ILLEGAL || reason == UCNV_IRREGULAR) {
            *status = U_ZERO_ERROR;
            const UChar replacement = 0xFFFD;
            ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
        }
    }

    struct Closer {
        void operator()(UConverter* converter) const { ucnv_close(converter); }
    };
    std::unique_ptr<UConverter, Closer> converter_;
};

struct RoundTrip {
    CodePage codePage;
    std::string text;
    Bytes bytes;
};

TEST(CodePageTest, EncodesAndDecodesLikeWindows) {
    const RoundTrip cases[] = {
        {CodePage::Big5, "張飛", {0xB1, 0x69, 0xAD, 0xB8}},
        {CodePage::Big5, "A關羽", {0x41, 0xC3, 0xF6, 0xA6, 0xD0}},
        // Big5's user-defined area maps to the Private Use Area.
        {CodePage::Big5, "\uE982", {0x98, 0xB1}},
        {CodePage::Gbk, "张飞", {0xD5, 0xC5, 0xB7, 0xC9}},
        {CodePage::Gbk, "é€", {0xA8, 0xA6, 0x80}},
        {CodePage::ShiftJis, "日本ｱ", {0x93, 0xFA, 0x96, 0x7B, 0xB1}},
        {CodePage::ShiftJis, "\\~", {0x5C, 0x7E}},
        {CodePage::Big5, "", {}},
    };
    for (const RoundTrip& c : cases) {
        EXPECT_EQ(encode(c.codePage, c.text), c.bytes) << c.text;
        EXPECT_EQ(decode(c.codePage, c.bytes), c.text) << c.text;
    }
}

TEST(CodePageTest, DecodeStopsAtTheFirstZeroAndReplacesWhatDoesNotDecode) {
    const RoundTrip cases[] = {
        {CodePage::Big5, "張", {0xB1, 0x69, 0x00, 0xAD, 0xB8}},
        {CodePage::Big5, "", {0x00, 0xB1, 0x69}},
        {CodePage::Big5, "A張飛", {0x41, 0xB1, 0x69, 0xAD, 0xB8}},  // a full field has no zero
        {CodePage::Big5, "張\uFFFD", {0xB1, 0x69, 0xAD}},           // a lead byte without its trail byte
        {CodePage::Big5, "\uFFFD", {0xAD, 0x00, 0xB8}},
        {CodePage::Big5, "\uFFFD ", {0xA1, 0x20}},              // a lead byte before a byte that cannot trail
        {CodePage::ShiftJis, "\uFFFDA", {0xA0, 0x41}},           // ICU alone would give U+001A
        {CodePage::ShiftJis, "日\uFFFD", {0x93, 0xFA, 0x96}},
    };
    for (const RoundTrip& c : cases) {
        EXPECT_EQ(decode(c.codePage, c.bytes), c.text) << c.text;
    }
}

// Every field of one or two bytes (zeros end a field, so they appear in
// none), and random longer ones, before and after all of those, so that
// what one text teaches the decoder meets every other.
TEST(CodePageTest, DecodesEveryFieldAsIcuDoes) {
    const std::pair<CodePage, const char*> tables[] = {
        {CodePage::Big5, "windows-950-2000"},
        {CodePage::Gbk, "windows-936-2000"},
        {CodePage::ShiftJis, "ibm-943_P15A-2003"},
    };
    std::mt19937 random(1101);
    std::uniform_int_distribution<int> anyByte(1, 255);
    for (const auto& [codePage, converterName] : tables) {
        const IcuReference icu(converterName);
        int mismatches = 0;
        auto compare = [&](const Bytes& field) {
            if (decode(codePage, field) != icu.decode(field) && ++mismatches <= 5) {
                ADD_FAILURE() << converterName << ": field of " << field.size() << " bytes starting "
                              << int{field[0]};
            }
        };
        auto compareRandomFields = [&] {
            for (int field = 0; field < 20000; ++field) {
                Bytes bytes(static_cast<std::size_t>(3 + field % 10));
                for (std::uint8_t& byte : bytes)
                    byte = static_cast<std::uint8_t>(anyByte(random));
                compare(bytes);
            }
        };
        compareRandomFields();
        for (int first = 1; first < 256; ++first) {
            compare({static_cast<std::uint8_t>(first)});
            for (int second = 1; second < 256; ++second)
                compare({static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)});
        }
        compareRandomFields();
    }
}

TEST(CodePageTest, EncodeNamesTheFirstCharacterThatDoesNotComeBack) {
    struct Case {
        CodePage codePage;
        std::string text;
        std::string character;
    };
    const Case cases[] = {
        {CodePage::Big5, "é", "é"},  // Windows would quietly write "e"
        {CodePage::Big5, "張😀飛é", "😀"},
        {CodePage::Big5, "张飞", "张"},
        {CodePage::ShiftJis, "日¥", "¥"},
        {CodePage::Gbk, "张한", "한"},
        // ICU drops these silently; only the check of the bytes read back finds them.
        {CodePage::Big5, "張\u00AD飛", "\u00AD"},
        {CodePage::ShiftJis, "日\U000E0100", "\U000E0100"},
        {CodePage::Big5, "A\xFF", "\uFFFD"},  // not UTF-8
    };
    for (const Case& c : cases) {
        try {
            encode(c.codePage, c.text);
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const UnencodableCharacter& error) {
            EXPECT_EQ(error.character(), c.character) << c.text;
        }
    }
}

}  // namespace
}  // namespace platform
