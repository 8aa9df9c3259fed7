/*
 * Checks the fixed item lists for historical, alternate and new-officer faces and for critical-hit
 * pictures. It covers their lengths, the "NNNN name" shape of face items, historical numbering and
 * its gaps, and the fourteen places where the Big5 and GBK historical lists differ. It also checks
 * the tie between alternate and historical names and generated items at the borders of their runs.
 * faceNumberOf parses each face item, reports a bad one as a non-fatal failure and returns -1,
 * which the callers' later checks then trip over.
 */
#include "portrait/FaceLists.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace portrait;

namespace {

using Items = std::vector<std::string>;

// Loops that must hold for either historical name set walk this array.
constexpr HistoricalFaceNameSet kBothNameSets[] = {HistoricalFaceNameSet::Big5Interface,
                                                   HistoricalFaceNameSet::GbkInterface};

// The face numbers between 0000 and 0833 that the game has no historical face for.
const std::vector<int> kAbsentHistoricalNumbers = {
    130, 133, 146, 148, 253, 451, 478, 490, 531, 533, 534, 537, 540, 571, 573, 574, 575, 576,
    577, 578, 580, 581, 584, 585, 586, 587, 589, 591, 592, 593, 599, 604, 610, 615, 623, 624,
    635, 638, 642, 650, 656, 659, 660, 661, 664, 675, 676, 677, 688, 690, 692, 695, 696, 698,
    700, 701, 702, 703, 704, 705, 714, 718, 720, 721, 725, 730, 735, 767, 768,
};

std::size_t utf8Length(const std::string& text)
{
    // Counts characters by counting bytes that are not UTF-8 continuation bytes (10xxxxxx); a name
    // of two three-byte characters is six bytes and counts 2.
    std::size_t characters = 0;
    for (const char byte : text)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return characters;
}

// Checks "NNNN name" and returns NNNN, or -1 after reporting the fault.
int faceNumberOf(const std::string& item)
{
    // The first non-digit must be at index 4 and be a blank, with at least one byte after it:
    // "0057 孔伷" passes, while "057 x" fails because its first non-digit is at index 3.
    const bool numbered = item.size() > 5 && item[4] == ' '
        && item.find_first_not_of("0123456789") == 4;
    const std::string name = numbered ? item.substr(5) : "";
    // The name must hold one to four characters and no digit or blank.
    const bool nameIsPlain = name.find_first_of("0123456789 ") == std::string::npos
        && utf8Length(name) >= 1 && utf8Length(name) <= 4;
    if (!numbered || !nameIsPlain) {
        ADD_FAILURE() << "not a face number, one blank and a name: \"" << item << "\"";
        return -1;
    }
    // The first four bytes are digits here, so stoi cannot fail.
    return std::stoi(item.substr(0, 4));
}

TEST(FaceLists, EveryListHasItsNumberOfItems)
{
    EXPECT_EQ(historicalFaceItems(HistoricalFaceNameSet::Big5Interface).size(), 765u);
    EXPECT_EQ(historicalFaceItems(HistoricalFaceNameSet::GbkInterface).size(), 765u);
    EXPECT_EQ(alternateFaceItems().size(), 25u);
    EXPECT_EQ(newOfficerFaceItems().size(), 174u);
    EXPECT_EQ(critPictureItems().size(), 62u);
}

TEST(FaceLists, HistoricalNumbersRiseFrom0000To0833SkippingOnlyTheAbsentFaces)
{
    for (const HistoricalFaceNameSet names : kBothNameSets) {
        std::vector<int> absent;
        // Walks up from 0 and records every number skipped before an item's number as absent;
        // after items 0129 and 0131, for example, 130 is recorded.
        int expected = 0;
        for (const std::string& item : historicalFaceItems(names)) {
            const int number = faceNumberOf(item);
            // GE rather than GT because expected is already one past the previous number; a
            // repeated number or a -1 from a bad item stops the loop.
            ASSERT_GE(number, expected) << "numbers must rise strictly, at \"" << item << "\"";
            for (; expected < number; ++expected)
                absent.push_back(expected);
            ++expected;
        }
        // One past 0833 is 834, and 765 items plus the 69 absent numbers make 834.
        EXPECT_EQ(expected, 834) << "the last item must be face 0833";
        EXPECT_EQ(absent, kAbsentHistoricalNumbers);
    }
}

TEST(FaceLists, GbkBuildsSpellExactlyFourteenHistoricalNamesDifferently)
{
    struct Spellings {
        std::string big5;
        std::string gbk;
    };
    // The Big5 build shows its three user-defined characters as 伷, 儁 and 璝.
    const std::map<std::size_t, Spellings> expected = {
        {57, {"0057 孔伷", "0057 孔胄"}},         {107, {"0107 田豐", "0107 田豊"}},
        {122, {"0122 凌統", "0122 淩統"}},        {207, {"0211 于詮", "0211 於詮"}},
        {262, {"0267 朱儁", "0267 朱雋"}},        {286, {"0291 凌操", "0291 淩操"}},
        {288, {"0293 淳于瓊", "0293 淳於瓊"}},    {449, {"0455 李豐", "0455 李豊"}},
        {531, {"0544 劉璝", "0544 劉匱"}},        {573, {"0605 師纂", "0605 師篡"}},
        {574, {"0606 司馬伷", "0606 司馬胄"}},    {612, {"0652 李豐", "0652 李豊"}},
        {715, {"0784 馬雲騄", "0784 馬雲祿"}},    {744, {"0813 范增", "0813 範增"}},
    };
    const Items big5 = historicalFaceItems(HistoricalFaceNameSet::Big5Interface);
    const Items gbk = historicalFaceItems(HistoricalFaceNameSet::GbkInterface);
    ASSERT_EQ(big5.size(), gbk.size());
    // Counting differences catches an expected position where the two lists happen to agree.
    std::size_t differences = 0;
    for (std::size_t position = 0; position < big5.size(); ++position) {
        if (big5[position] == gbk[position])
            continue;
        ++differences;
        // Keyed by list position, not face number; after the gaps they part, so position 207 holds
        // face 0211.
        const auto spelling = expected.find(position);
        if (spelling == expected.end()) {
            ADD_FAILURE() << "unexpected difference at " << position << ": " << big5[position]
                          << " / " << gbk[position];
            continue;
        }
        EXPECT_EQ(big5[position], spelling->second.big5) << position;
        EXPECT_EQ(gbk[position], spelling->second.gbk) << position;
    }
    EXPECT_EQ(differences, expected.size());
}

TEST(FaceLists, EachAlternateFaceIsAHistoricalOfficerNumbered1000Higher)
{
    std::map<int, std::string> historicalNames;
    for (const std::string& item : historicalFaceItems(HistoricalFaceNameSet::Big5Interface))
        historicalNames[faceNumberOf(item)] = item.substr(5);

    for (const std::string& item : alternateFaceItems()) {
        const int number = faceNumberOf(item);
        // An alternate numbered 1001 must match historical face 0001, and its name must be the
        // same.
        const auto officer = historicalNames.find(number - 1000);
        ASSERT_NE(officer, historicalNames.end()) << item;
        EXPECT_EQ(item.substr(5), officer->second) << item;
    }
}

TEST(FaceLists, GeneratedItemsAtTheEdgesOfTheirRuns)
{
    struct Case {
        const char* list;
        const Items& items;
        std::size_t position;
        const char* expected;
    };
    // The lists are held in locals so the references stored in the cases refer to them.
    const Items newOfficers = newOfficerFaceItems();
    const Items critPictures = critPictureItems();
    const Case cases[] = {
        {"new officers", newOfficers, 0, "2000 男 001"},
        {"new officers", newOfficers, 99, "2099 男 100"},
        {"new officers", newOfficers, 100, "2100 女 001"},
        {"new officers", newOfficers, 173, "2173 女 074"},
        {"crit pictures", critPictures, 0, "00 趙雲(1)"},
        {"crit pictures", critPictures, 19, "19 張郃(1)"},
        {"crit pictures", critPictures, 20, "20 趙雲(2)"},
        {"crit pictures", critPictures, 39, "39 張郃(2)"},
        {"crit pictures", critPictures, 40, "40 孫尚香"},
        {"crit pictures", critPictures, 52, "52 許楮"},
        {"crit pictures", critPictures, 61, "61 文官女"},
    };
    for (const Case& c : cases) {
        // Guards the indexing below, so a short list fails here instead of being read past its
        // end.
        ASSERT_LT(c.position, c.items.size()) << c.list;
        EXPECT_EQ(c.items[c.position], c.expected) << c.list << " at " << c.position;
    }
}

}  // namespace
