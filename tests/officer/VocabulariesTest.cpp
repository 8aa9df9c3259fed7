/*
 * Tests the fixed item lists that fill the editor's pick lists: their lengths, where each none
 * item sits, and sample items at the edges of runs. The two officer name sets are compared item by
 * item, fixing which items the Japanese set changes and that it changes 123 in all. threeDigits
 * builds the zero-padded prefix every numbered officer item starts with. Model-part and preset
 * lists are checked against each other, since presets with the none item equal the model parts.
 */
#include "officer/Vocabularies.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using vocabulary::officerPickListItems;

// Pads to at least three digits, so 7 gives "007" and 850 gives "850"; snprintf cuts anything past
// seven characters to fit the eight-byte buffer.
std::string threeDigits(int n)
{
    char text[8];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

TEST(Vocabularies, EveryListHasItsNumberOfItems)
{
    // Each case carries the list's actual size, computed as the array is built, so the loop
    // reports every wrong list by name in one run.
    struct Case {
        const char* list;
        std::size_t size;
        std::size_t expected;
    };
    const Case cases[] = {
        {"officers, Chinese", officerPickListItems(OfficerNameSet::Chinese).size(), 1001},
        {"officers, Japanese", officerPickListItems(OfficerNameSet::Japanese).size(), 1001},
        {"skills", vocabulary::skillItems().size(), 101},
        {"model parts", vocabulary::modelPartItems().size(), 129},
        {"presets", vocabulary::presetItems(false).size(), 128},
        {"presets with none", vocabulary::presetItems(true).size(), 129},
        {"sex", vocabulary::sexItems().size(), 2},
        {"death cause", vocabulary::deathCauseItems().size(), 2},
        {"birthplace", vocabulary::birthplaceItems().size(), 13},
        {"growth", vocabulary::growthItems().size(), 9},
        {"aptitude", vocabulary::aptitudeItems().size(), 4},
        {"debate topic", vocabulary::debateTopicItems().size(), 3},
        {"level", vocabulary::levelItems().size(), 5},
        {"recruit criterion", vocabulary::recruitCriterionItems().size(), 5},
        {"temperament", vocabulary::temperamentItems().size(), 4},
        {"voice", vocabulary::voiceItems().size(), 8},
        {"speech tone", vocabulary::speechToneItems().size(), 16},
        {"Han loyalty", vocabulary::hanLoyaltyItems().size(), 3},
        {"aspiration", vocabulary::aspirationItems().size(), 4},
        {"local attachment", vocabulary::localAttachmentItems().size(), 3},
        {"model body", vocabulary::modelBodyItems().size(), 4},
        {"weapon", vocabulary::weaponItems().size(), 7},
        {"horse", vocabulary::horseItems().size(), 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.size, c.expected) << c.list;
}

TEST(Vocabularies, NoneItemsSitAtTheirPositions)
{
    // Officer none items are a bare "無" with no number, while skill, model-part, weapon and horse
    // none items carry 255.
    EXPECT_EQ(officerPickListItems(OfficerNameSet::Chinese)[vocabulary::OfficerNoneItem], "無");
    EXPECT_EQ(officerPickListItems(OfficerNameSet::Japanese)[vocabulary::OfficerNoneItem], "無");
    EXPECT_EQ(vocabulary::skillItems()[vocabulary::SkillNoneItem], "255 無");
    EXPECT_EQ(vocabulary::modelPartItems()[vocabulary::ModelPartNoneItem], "255 - 無");
    EXPECT_EQ(vocabulary::birthplaceItems()[vocabulary::BirthplaceNoneItem], "無");
    EXPECT_EQ(vocabulary::weaponItems()[vocabulary::WeaponHorseNoneItem], "255 - 無");
    EXPECT_EQ(vocabulary::horseItems()[vocabulary::WeaponHorseNoneItem], "255 - 無");
}

// Positions sit on each side of where a run changes, such as 49 and 50, 669 and 670, 699 and 700,
// 799 and 800, 849 and 850; 428 and 429 share a name, as do 513 and 514, so repeated names are
// expected.
TEST(Vocabularies, OfficerItemsAtTheBoundariesOfEveryRun)
{
    struct Case {
        int position;
        const char* chinese;
        const char* japanese;
    };
    const Case cases[] = {
        {0, "000 阿會喃", "000 阿會喃"},
        {49, "049 王累", "049 王纍"},
        {50, "050 王朗", "050 王朗"},
        {184, "184 孔伷", "184 孔胄"},
        {229, "229 司馬伷", "229 司馬胄"},
        {249, "249 朱儁", "249 朱雋"},
        {427, "427 張特", "427 張特"},
        {428, "428 張南", "428 張南"},
        {429, "429 張南", "429 張南"},
        {513, "513 馬忠", "513 馬忠"},
        {514, "514 馬忠", "514 馬忠"},
        {611, "611 李豐", "611 李豊"},
        {613, "613 李豐", "613 李豊"},
        {616, "616 劉璝", "616 劉貴"},
        {669, "669 盧植", "669 盧植"},
        {670, "670 史實０１", "670 史實01"},
        {699, "699 史實３０", "699 史實30"},
        {700, "700 靈帝", "700 靈帝"},
        {762, "762 學者", "762 學者"},
        {763, "763 事６４", "763 ??64"},
        {772, "772 事７３", "772 ??76"},
        {798, "798 事９９", "798 ??99"},
        {799, "799 事Ａ０", "799 ??A0"},
        {800, "800 孔丘", "800 孔丘"},
        {831, "831 蕭何", "831 蕭何"},
        {832, "832 古代３３", "832 ??33"},
        {849, "849 古代５０", "849 ??50"},
        {850, "850 新武將001", "850 新武將001"},
        {999, "999 新武將150", "999 新武將150"},
        {1000, "無", "無"},
    };
    const auto chinese = officerPickListItems(OfficerNameSet::Chinese);
    const auto japanese = officerPickListItems(OfficerNameSet::Japanese);
    for (const Case& c : cases) {
        EXPECT_EQ(chinese[c.position], c.chinese) << "item " << c.position;
        EXPECT_EQ(japanese[c.position], c.japanese) << "item " << c.position;
    }
}

TEST(Vocabularies, JapaneseSingleItemsThatDiffer)
{
    const char* const expected[] = {
        "006 於禁", "007 於詮", "049 王纍", "184 孔胄", "224 師篡", "229 司馬胄",
        "249 朱雋", "255 淳於瓊", "257 荀勖", "441 趙纍", "475 田豊", "611 李豊",
        "612 李豊", "613 李豊", "616 劉貴", "628 劉璇", "703 於吉", "713 南鬥",
        "716 兵士", "717", "718", "720 子供", "723 羌頭目", "724 羌武將",
        "731 赤坊", "733 有力者", "734 醫者", "738 老婆", "744 衛士", "746 黃巾賊",
        "747 武蕓者", "751 若者", "752 町娘", "753 童子", "755 金持", "757 泥棒",
        "759 酒家娘", "760 飯店娘",
    };
    const auto chinese = officerPickListItems(OfficerNameSet::Chinese);
    const auto japanese = officerPickListItems(OfficerNameSet::Japanese);
    for (const std::string item : expected) {
        // The first three characters are the position, so stoi turns "006" into 6 and indexes both
        // lists with it.
        const int position = std::stoi(item.substr(0, 3));
        EXPECT_EQ(japanese[position], item);
        // Only requires the Chinese set to differ at that position, without fixing what it holds
        // there.
        EXPECT_NE(chinese[position], item);
    }
}

TEST(Vocabularies, JapaneseSetDiffersInExactly123Items)
{
    const auto chinese = officerPickListItems(OfficerNameSet::Chinese);
    const auto japanese = officerPickListItems(OfficerNameSet::Japanese);
    ASSERT_EQ(chinese.size(), japanese.size());
    int differing = 0;
    for (std::size_t i = 0; i < chinese.size(); ++i)
        differing += chinese[i] != japanese[i];
    EXPECT_EQ(differing, 123);
}

TEST(Vocabularies, EveryOfficerItemStartsWithItsNumberAndABlank)
{
    for (const OfficerNameSet set : {OfficerNameSet::Chinese, OfficerNameSet::Japanese}) {
        const auto items = officerPickListItems(set);
        for (int n = 0; n < vocabulary::OfficerNoneItem; ++n) {
            // Japanese items 717 and 718 are bare numbers; every other item below the none item
            // has three digits, a blank and a name, so it is longer than four bytes.
            const bool unnamed = set == OfficerNameSet::Japanese && (n == 717 || n == 718);
            if (unnamed) {
                EXPECT_EQ(items[n], threeDigits(n));
                continue;
            }
            // Longer than four bytes means at least one byte of name follows the "NNN " prefix.
            EXPECT_GT(items[n].size(), 4u) << items[n];
            EXPECT_EQ(items[n].substr(0, 4), threeDigits(n) + " ") << items[n];
        }
    }
}

TEST(Vocabularies, SlotPlaceholdersAreTheItemsOfTheSlots)
{
    EXPECT_EQ(vocabulary::officerSlotPlaceholder(0), "850 新武將001");
    EXPECT_EQ(vocabulary::officerSlotPlaceholder(149), "999 新武將150");
    const auto items = officerPickListItems(OfficerNameSet::Chinese);
    // Slot n's placeholder is item 850 + n, so slots 0 to 149 fill items 850 to 999, the last run
    // before the none item.
    for (int slot = 0; slot < 150; ++slot)
        EXPECT_EQ(items[850 + slot], vocabulary::officerSlotPlaceholder(slot));
}

TEST(Vocabularies, SkillItemsAtTheBoundaries)
{
    const auto skills = vocabulary::skillItems();
    // Skill items use two digits, so 99 is the last numbered item and the none item, numbered 255,
    // sits at position 100.
    EXPECT_EQ(skills[0], "00 飛將");
    EXPECT_EQ(skills[99], "99 內助");
    EXPECT_EQ(skills[100], "255 無");
}

TEST(Vocabularies, ModelPartItemsAtTheBoundaries)
{
    const auto parts = vocabulary::modelPartItems();
    // Model parts run 000 to 127, then the none item numbered 255 at position 128.
    EXPECT_EQ(parts[0], "000 - 趙雲(1)");
    EXPECT_EQ(parts[40], "040 - 郭嘉？");
    EXPECT_EQ(parts[127], "127 - 文官女綠(2)");
    EXPECT_EQ(parts[128], "255 - 無");
}

TEST(Vocabularies, PresetsNameTheSameModelSetsAsTheModelParts)
{
    const auto parts = vocabulary::modelPartItems();
    const auto presets = vocabulary::presetItems(false);
    const auto presetsWithNone = vocabulary::presetItems(true);
    EXPECT_EQ(presets[127], "127 - 文官女綠(2)");
    EXPECT_EQ(presetsWithNone[128], "255 - 無");
    // presetItems(true) equals the model-part list whole; presetItems(false) is that list without
    // its last item, the none entry.
    EXPECT_EQ(presetsWithNone, parts);
    EXPECT_EQ(presets, std::vector<std::string>(parts.begin(), parts.end() - 1));
}

TEST(Vocabularies, EachAptitudeIsABlankAndOneLetter)
{
    for (const std::string& item : vocabulary::aptitudeItems()) {
        // Exactly two bytes: a leading blank, then one single byte.
        ASSERT_EQ(item.size(), 2u) << item;
        EXPECT_EQ(item[0], ' ');
    }
}

}  // namespace
