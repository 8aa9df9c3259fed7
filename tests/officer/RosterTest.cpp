/*
 * Tests how the roster list is filled from the officer file and how the new-officer and delete
 * commands write single slots back into it. Each test builds a Form1Fixture, seeds slots with
 * putSlot, starts the window and opens the roster, then clicks commands and compares file bytes
 * and list rows. outsideSlot drops one slot's bytes, so a comparison can show that a write touched
 * only that slot. The unreadable-file and shrunk-file cases check that an error names the file and
 * that the file is neither created nor lengthened.
 */
#include "Form1Fixture.h"

namespace {

using testing_support::Form1Fixture;
using testing_support::InPlaceOfTheOfficerFile;
using testing_support::namedRecord;

// Width of one slot in bytes; outsideSlot erases exactly this many bytes starting at
// slotOffset(n).
constexpr int SlotSize = officer::OfficerFile::RecordSize;

// Every byte of the file outside slot n.
std::vector<std::uint8_t> outsideSlot(std::vector<std::uint8_t> bytes, int n)
{
    // bytes is taken by value, so erasing leaves the caller's vector as it was; two files cut this
    // way compare equal when they differ only inside slot n.
    const auto start = bytes.begin() + officer::OfficerFile::slotOffset(n);
    bytes.erase(start, start + SlotSize);
    return bytes;
}

// Row text joins family and given name with no blank, and a record whose first byte is zero shows
// as "(No Data)" even when a given name follows.
TEST(RosterTest, OpeningFillsTheRowsSelectsTheFirstAndEnablesTheCommands)
{
    Form1Fixture fixture;
    fixture.putSlot(1, namedRecord({0xB1, 0x69}, {0xAD, 0xB8}));                    // 張 飛
    fixture.putSlot(2, namedRecord({0xB1, 0x69}, {}));                              // 張, no given name
    fixture.putSlot(3, namedRecord({'A', 'B', 'C', 'D', 'E'}, {'F', 'G', 'H', 'I', 'J'}));  // no zero byte
    fixture.putSlot(4, namedRecord({0x00, 'X'}, {'Y'}));                            // empty despite a given name
    officer::Form1& form = fixture.startAndOpenRoster();

    // One row per slot, empty or not, so 150 rows whatever the seeded slots hold.
    ASSERT_EQ(form.List1.listCount(), 150);
    EXPECT_EQ(form.List1.item(0), "(No Data)");
    EXPECT_EQ(form.List1.item(1), "張飛");
    EXPECT_EQ(form.List1.item(2), "張");
    EXPECT_EQ(form.List1.item(3), "ABCDEFGHIJ");
    EXPECT_EQ(form.List1.item(4), "(No Data)");
    EXPECT_EQ(form.List1.item(149), "(No Data)");
    // Selection lands on row 0 even though slot 0 is empty.
    EXPECT_EQ(form.List1.listIndex(), 0);
    for (const controls::Control* command : {&form.Command2, &form.Command3, &form.Command4, &form.Command5})
        EXPECT_TRUE(command->enabled()) << command->name();
    // Command1 is the click that opens the roster, so it is disabled once the roster is open.
    EXPECT_FALSE(form.Command1.enabled());
    EXPECT_TRUE(form.SSTab1.enabled());
}

TEST(RosterTest, StartStateDependsOnTheBuild)
{
    // Only the tab state depends on the build, so each of the three build settings is started and
    // compared against its own TabsEnabledAtStart.
    for (const BuildSettings* build : {&velmoraSettings(), &velmorineSettings(), &velmoretSettings()}) {
        Form1Fixture fixture(*build);
        officer::Form1& form = fixture.start();
        EXPECT_EQ(form.List1.listCount(), 0);
        EXPECT_TRUE(form.Command1.enabled());
        EXPECT_FALSE(form.Command2.enabled());
        EXPECT_FALSE(form.Command4.enabled());
        EXPECT_EQ(form.SSTab1.enabled(), build->TabsEnabledAtStart) << build->WindowTitle;
    }
}

TEST(RosterTest, JapaneseEditionDecodesNamesAsShiftJis)
{
    // Different bytes from the Chinese builds' names in the first test, yet the same row text,
    // because this build decodes them as Shift-JIS.
    Form1Fixture fixture(velmoretSettings());
    fixture.putSlot(0, namedRecord({0x92, 0xA3}, {0x94, 0xF2}));  // 張 飛 in Shift-JIS
    EXPECT_EQ(fixture.startAndOpenRoster().List1.item(0), "張飛");
}

// The HangGuard member lives for each whole parameterised test, whose cases include a pipe
// standing where the file should be.
class RosterOfAnUnreadableFileTest : public ::testing::TestWithParam<InPlaceOfTheOfficerFile> {
protected:
    testing_support::HangGuard hangGuard;
};

TEST_P(RosterOfAnUnreadableFileTest, SaysSoAndLeavesTheRosterEmpty)
{
    Form1Fixture fixture;
    officer::Form1& form = fixture.start();
    // The replacement goes in after start, since start creates the file when it is missing.
    putInPlaceOfTheOfficerFile(fixture, GetParam());
    // symlink_status looks at the entry itself without following or opening it, so the final check
    // shows the click neither removed nor replaced what stood there.
    const auto placeBefore = std::filesystem::symlink_status(fixture.officerFile()).type();
    form.Command1.click();
    // Message 0 is startup's notice that the file was created; message 1 is the read error.
    ASSERT_EQ(fixture.host.messages.size(), 2u);
    EXPECT_EQ(fixture.host.messages[1].title, " 錯誤");
    EXPECT_NE(fixture.host.messages[1].text.find("MakeData.s11"), std::string::npos);
    EXPECT_EQ(form.List1.listCount(), 0);
    EXPECT_TRUE(form.Command1.enabled());
    EXPECT_EQ(std::filesystem::symlink_status(fixture.officerFile()).type(), placeBefore);
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfTheFile, RosterOfAnUnreadableFileTest,
                         ::testing::Values(InPlaceOfTheOfficerFile::Nothing, InPlaceOfTheOfficerFile::Pipe),
                         [](const auto& info) { return nameOf(info.param); });

TEST(RosterTest, NewOfficerGoesIntoTheFirstFreeSlotOnly)
{
    Form1Fixture fixture;
    // Every slot except 3 and 7 is named, so the first free slot is 3, and slot 7 must stay empty.
    for (int n = 0; n < 150; ++n) {
        if (n != 3 && n != 7)
            fixture.putSlot(n, namedRecord({'N'}, {static_cast<std::uint8_t>('0' + n % 10)}));
    }
    officer::Form1& form = fixture.startAndOpenRoster();
    const auto before = fixture.fileBytes();
    form.Command3.click();

    const auto after = fixture.fileBytes();
    EXPECT_EQ(outsideSlot(after, 3), outsideSlot(before, 3));
    EXPECT_EQ(fixture.slot(3), velmoraSettings().NewOfficerTemplate());
    EXPECT_EQ(form.List1.listIndex(), 3);
    EXPECT_EQ(form.List1.item(3), "婠婠");
    EXPECT_EQ(form.List1.item(7), "(No Data)");
    EXPECT_EQ(form.Text9.text(), "2123");
}

// With all 150 slots named there is no free slot: the file keeps every byte, no message appears,
// and selection returns to row 0, dropping the unsaved name typed on row 5's page.
TEST(RosterTest, NewOfficerWithNoFreeSlotWritesNothingAndShowsTheFirstOfficer)
{
    Form1Fixture fixture;
    for (int n = 0; n < 150; ++n)
        fixture.putSlot(n, namedRecord({'N'}, {'M'}));
    officer::Form1& form = fixture.startAndOpenRoster();
    form.List1.setListIndex(5);
    form.Text1.setText("edited");
    const auto before = fixture.fileBytes();
    form.Command3.click();
    EXPECT_EQ(fixture.fileBytes(), before);
    EXPECT_EQ(form.List1.listIndex(), 0);
    EXPECT_EQ(form.Text1.text(), "N");
    EXPECT_TRUE(fixture.host.messages.empty());
}

TEST(RosterTest, DeleteEmptiesTheSelectedSlotAndNothingElse)
{
    Form1Fixture fixture;
    fixture.putSlot(4, namedRecord({0xB1, 0x69}, {0xAD, 0xB8}));
    fixture.putSlot(5, namedRecord({'Z'}, {'Y'}));
    officer::Form1& form = fixture.startAndOpenRoster();
    form.List1.setListIndex(4);
    const auto before = fixture.fileBytes();
    form.Command5.click();

    EXPECT_EQ(outsideSlot(fixture.fileBytes(), 4), outsideSlot(before, 4));
    EXPECT_EQ(fixture.slot(4), EmptySlotTemplate());
    EXPECT_EQ(form.List1.item(4), "(No Data)");
    EXPECT_EQ(form.List1.item(5), "ZY");
    EXPECT_EQ(form.List1.listIndex(), 4);
    EXPECT_EQ(form.Text1.text(), "");
    EXPECT_EQ(form.Text9.text(), "-1");
}

TEST(RosterTest, WholeSlotWritesNeverCreateOrLengthenTheFile)
{
    Form1Fixture fixture;
    officer::Form1& form = fixture.startAndOpenRoster();
    form.List1.setListIndex(149);

    // The file has shrunk since the roster was read: slot 149 no longer fits.
    auto bytes = fixture.fileBytes();
    // Keeps only 100 bytes of slot 149, short of a whole slot, so deleting it must fail rather
    // than write past the end of the file.
    bytes.resize(officer::OfficerFile::slotOffset(149) + 100);
    testing_support::writeFile(fixture.officerFile(), bytes);
    form.Command5.click();
    EXPECT_EQ(fixture.fileBytes(), bytes);

    std::filesystem::remove(fixture.officerFile());
    // With the file removed, adding an officer must fail rather than create a new file.
    form.Command3.click();
    EXPECT_FALSE(std::filesystem::exists(fixture.officerFile()));

    // Three messages: the startup notice, then one error for each failed write, each naming the
    // file.
    ASSERT_EQ(fixture.host.messages.size(), 3u);
    for (int shown = 1; shown < 3; ++shown) {
        EXPECT_EQ(fixture.host.messages[shown].title, " 錯誤");
        EXPECT_EQ(fixture.host.messages[shown].style, controls::MessageStyle::Exclamation);
        EXPECT_NE(fixture.host.messages[shown].text.find("MakeData.s11"), std::string::npos);
    }
}

}  // namespace
