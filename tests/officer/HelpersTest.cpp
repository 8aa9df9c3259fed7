/*
 * Tests the roster copy command, the 3D preset picture and its apply click, the ability sum label,
 * and the numeric-prefix reader behind that sum. Most tests plant records in the officer file with
 * putSlot, start the window through Form1Fixture, and then drive controls by setting list indexes
 * and clicking. The preset tests move the process into the fixture's home folder for their
 * duration, because the picture is read from a 3D folder relative to the current folder; TearDown
 * moves back.
 */
#include "Form1Fixture.h"

#include "officer/NumericPrefix.h"

#include <fstream>

namespace {

using testing_support::Form1Fixture;
using testing_support::namedRecord;

TEST(RosterCopyTest, SlotItemsOfEveryOfficerListTakeTheRosterNames)
{
    Form1Fixture fixture;
    // Slots 0 and 3 get names. Slot 1 names slot 3 as its father, stored as a little-endian 16-bit
    // 853: 853 is 0x0355, so the low byte is 0x55 and the high byte 0x03.
    fixture.putSlot(0, namedRecord({0xB1, 0x69}, {0xAD, 0xB8}));
    fixture.putSlot(3, namedRecord({'A'}, {'B'}));
    OfficerRecordBytes pointsAtSlot3 = EmptySlotTemplate();
    pointsAtSlot3[officer::OfficerRecord::Father.offset] = 853 & 0xFF;
    pointsAtSlot3[officer::OfficerRecord::Father.offset + 1] = 853 >> 8;
    fixture.putSlot(1, pointsAtSlot3);
    officer::Form1& form = fixture.startAndOpenRoster();
    // Selecting row 1 loads slot 1, so the father list shows position 853. The items are captured
    // before any copy.
    form.List1.setListIndex(1);
    const std::vector<std::string> before = form.Combo33.items();

    // Clicking twice shows the copy is idempotent: the second click yields the same items as the
    // first.
    form.Command6->click();
    const std::vector<std::string> once = form.Combo33.items();
    form.Command6->click();

    // Every officer list ends with 1001 items. Position 850 + n carries slot n's number and name
    // (slot 3 gives "853 AB"), empty slots read "(No Data)", position 1000 is the none entry, and
    // items 0 to 849 are unchanged.
    for (controls::ComboBox* list : form.officerPickLists()) {
        ASSERT_EQ(list->listCount(), 1001) << list->name();
        EXPECT_EQ(list->item(850), "850 張飛") << list->name();
        EXPECT_EQ(list->item(851), "851 (No Data)");
        EXPECT_EQ(list->item(853), "853 AB");
        EXPECT_EQ(list->item(999), "999 (No Data)");
        EXPECT_EQ(list->item(1000), "無");
        EXPECT_TRUE(std::equal(before.begin(), before.begin() + 850, list->items().begin()));
    }
    EXPECT_EQ(form.Combo33.items(), once) << "a second copy changes nothing";
    EXPECT_EQ(form.Combo33.listIndex(), 853) << "the reload shows the father again";
}

TEST(RosterCopyTest, JapaneseEditionHasNoCopyCommandAndKeepsThePlaceholders)
{
    Form1Fixture fixture(velmoretSettings());
    officer::Form1& form = fixture.startAndOpenRoster();
    EXPECT_FALSE(form.Command6.has_value());
    // A build without the command has no such control at all, so find() returns null for its name.
    EXPECT_EQ(form.find("Command6"), nullptr);
    EXPECT_EQ(form.Combo30.item(850), "850 新武將001");
}

class PresetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousFolder = std::filesystem::current_path();
        // The picture is looked up as 3D/<position>.jpg from the current folder, so the test moves
        // into the fixture's throw-away home first.
        std::filesystem::current_path(fixture.home.root());
    }
    void TearDown() override { std::filesystem::current_path(previousFolder); }

    void putPicture(const std::string& name, const std::string& content)
    {
        std::filesystem::create_directories("3D");
        // Writes the given text as the raw file content; the tests compare it with the image's
        // encoded bytes, not with a decoded picture.
        std::ofstream(std::filesystem::path("3D") / name, std::ios::binary) << content;
    }

    // Position 128 is used below, and it exists only in a build whose preset list has 129 items.
    Form1Fixture fixture{velmorineSettings()};
    std::filesystem::path previousFolder;
};

TEST_F(PresetTest, ChoosingAPresetShowsItsPictureFromTheCurrentFolder)
{
    putPicture("7.jpg", "seven");
    putPicture("127.jpg", "last");
    putPicture("128.jpg", "none");
    officer::Form1& form = fixture.startAndOpenRoster();
    // Position n loads n.jpg, up to the last position, 128.
    for (auto [position, content] : {std::pair{7, "seven"}, {127, "last"}, {128, "none"}}) {
        form.Combo53.setListIndex(position);
        ASSERT_NE(form.Image1.picture(), nullptr) << position;
        EXPECT_EQ(std::string(form.Image1.picture()->encoded.begin(), form.Image1.picture()->encoded.end()), content);
    }
}

TEST_F(PresetTest, AMissingPictureClearsTheImageArea)
{
    putPicture("1.jpg", "one");
    officer::Form1& form = fixture.startAndOpenRoster();
    form.Combo53.setListIndex(1);
    // Moving from a position that has a picture to one that has none must clear the old picture,
    // not keep it.
    form.Combo53.setListIndex(2);
    EXPECT_EQ(form.Image1.picture(), nullptr);
}

TEST_F(PresetTest, ClickingThePictureAppliesThePresetToTheSevenPartsOnly)
{
    officer::Form1& form = fixture.startAndOpenRoster();
    form.Combo16.setListIndex(2);
    form.Combo28.setListIndex(3);
    form.Combo27.setListIndex(4);
    form.Image1.click();
    // Combo53 starts at -1, so clicking the picture before any preset is chosen applies nothing.
    EXPECT_EQ(form.Combo9.listIndex(), 0) << "no preset chosen: nothing changes";

    form.Combo53.setListIndex(12);
    form.Image1.click();
    // Preset 12 writes the same entry text into all seven model-part lists.
    for (const controls::ComboBox* part : {&form.Combo9, &form.Combo10, &form.Combo11, &form.Combo12, &form.Combo13,
                                           &form.Combo14, &form.Combo15})
        EXPECT_EQ(part->text(), "012 - 孫策(1)") << part->name();
    // The last position is the none preset. It writes the none entry into the parts, while the
    // body, weapon and horse lists set earlier keep their choices.
    form.Combo53.setListIndex(128);
    form.Image1.click();
    EXPECT_EQ(form.Combo15.text(), "255 - 無");
    EXPECT_EQ(form.Combo16.listIndex(), 2);
    EXPECT_EQ(form.Combo28.listIndex(), 3);
    EXPECT_EQ(form.Combo27.listIndex(), 4);
}

struct SumCase {
    std::array<const char*, 5> abilities;
    const char* shown;
};

class AbilitySumTest : public ::testing::TestWithParam<SumCase> {};

// Each box adds only the number its text starts with, so "7x" counts as 7 and an empty box as 0.
// Example: 90 + 85 + 0 + 7 + 100 = 282.
TEST_P(AbilitySumTest, ClickingTheSumAddsTheNumbersTheBoxesStartWith)
{
    Form1Fixture fixture;
    officer::Form1& form = fixture.start();
    controls::TextBox* const boxes[] = {&form.Text4, &form.Text5, &form.Text6, &form.Text7, &form.Text8};
    for (int i = 0; i < 5; ++i)
        boxes[i]->setText(GetParam().abilities[i]);
    form.Label46.click();
    EXPECT_EQ(form.Label46.caption(), GetParam().shown);
}

// "9 9" reads 99 because blanks inside the prefix are skipped, and "&HF" and "&hf" are both 15. In
// the exponent case "2e" reads 2 and "&O8" reads 0, since 8 is not an octal digit: 100 + 10 + 2 +
// 15 + 0 = 127. In the last case 1.2 + 0 + 3 + 0.5 - 0.5 = 4.2.
INSTANTIATE_TEST_SUITE_P(Cases, AbilitySumTest,
                         ::testing::Values(SumCase{{"90", "85", "", "7x", "100"}, "282"},
                                           SumCase{{"9 9", "", "", "", ""}, "99"},
                                           SumCase{{"-5", "", "", "", ""}, "-5"},
                                           SumCase{{"&HF", "&hf", "", "", ""}, "30"},
                                           SumCase{{"1.5", "1", "", "", ""}, "2.5"},
                                           SumCase{{"", "", "", "", ""}, "0"},
                                           SumCase{{"1E2", "1D1", "2e", "&O17", "&O8"}, "127"},
                                           SumCase{{"1.2.3", "x5", "+3", ".5", "-.5"}, "4.2"}));

TEST(NumericPrefixTest, ReadsOnlyTheNumberAtTheStart)
{
    // Tabs and newlines between digits are skipped too, and a radix mark with no valid digits
    // reads as 0. generalNumberText prints 0.1 + 0.2 as 0.3, so binary rounding noise does not
    // reach the caption.
    EXPECT_EQ(officer::numericPrefixValue("1\t2\n3"), 123);
    EXPECT_EQ(officer::numericPrefixValue("1e-1"), 0.1);
    EXPECT_EQ(officer::numericPrefixValue("&H"), 0);
    EXPECT_EQ(officer::numericPrefixValue("&X1"), 0);
    EXPECT_EQ(officer::generalNumberText(0.1 + 0.2), "0.3");
}

}  // namespace
