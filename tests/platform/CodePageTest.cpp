#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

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
