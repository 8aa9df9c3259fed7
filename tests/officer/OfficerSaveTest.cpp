/*
 * Exercises the officer editor's save button end to end: each test starts a Form1Fixture with a
 * slot written into the officer file, edits controls on the window, presses save and then compares
 * the stored slot, the rest of the file, the backup file, the host's messages and the button and
 * timer state. Field cases check how each control's value becomes bytes at a fixed offset. Build
 * cases repeat the checks for the three BuildSettings, which differ in whether a backup is made
 * only when missing and in whether a timer ends the save lock. File problem and refusal cases
 * check that nothing is written when a save fails, and lock cases check when the buttons are
 * enabled again.
 */
#include "Form1Fixture.h"

#include "officer/RecordBytes.h"
#include "support/PermissionsBindRoot.h"
#include "support/PipeFixtures.h"

#include <array>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using officer::Form1;
using testing_support::Form1Fixture;
using testing_support::readFile;
using testing_support::writeFile;
namespace R = officer::OfficerRecord;

using ListOf = controls::ComboBox Form1::*;
using BoxOf = controls::TextBox Form1::*;
using Edit = std::function<void(Form1&)>;

// The three builds that parameterized suites run over; they are told apart by address, so each
// entry must be the object its settings function returns.
const std::vector<const BuildSettings*> EveryBuild = {&velmoraSettings(), &velmorineSettings(), &velmoretSettings()};

// Names a build for test names by comparing its address with each settings object; anything that
// is neither Velmoret nor Velmorine is named Velmora.
std::string buildName(const BuildSettings* build)
{
    if (build == &velmoretSettings())
        return "Velmoret";
    return build == &velmorineSettings() ? "Velmorine" : "Velmora";
}

// Name generator for suites parameterized by build alone, so case names read as the build name.
std::string testNameOfBuild(const ::testing::TestParamInfo<const BuildSettings*>& info)
{
    return buildName(info.param);
}

// Mark put in the fifth byte of each name field; a name shorter than five bytes must leave it in
// place.
constexpr std::uint8_t KeptNameByte = 0x77;

// The Chinese sample officer, changed so that every field case below stores a
// value the slot did not hold: the fifth bytes of the names hold a mark, the
// biography fills its field without a zero byte.
OfficerRecordBytes sampleOfficer()
{
    OfficerRecordBytes record = velmoraSettings().NewOfficerTemplate();
    // Byte offset + 4 is the fifth byte of each five-byte name field.
    for (const officer::RecordField name : {R::FamilyName, R::GivenName, R::CourtesyName})
        record[name.offset + 4] = KeptNameByte;
    // These values are chosen to differ from what each field case stores, so a case that writes
    // nothing would fail.
    officer::writeInt16(record, R::FaceNumber, 100);
    officer::writeInt16(record, R::Father, 5);
    officer::writeByte(record, R::Birthplace, 3);
    officer::writeByte(record, R::RightWeapon, 2);
    officer::writeByte(record, R::Horse, 3);
    officer::writeByte(record, R::FaceChangeAge, 30);
    // Filling the whole biography with no zero byte means a shorter saved biography must clear the
    // rest of its field to show up in the comparison.
    officer::fillField(record, R::Biography, 'x');
    return record;
}

// Starts the window with `record` in slot 1 and shows that slot.
Form1& showSlot1(Form1Fixture& fixture, const OfficerRecordBytes& record)
{
    // The slot is written before the window starts, so the roster reads it; selecting index 1
    // loads it into the pages.
    fixture.putSlot(1, record);
    Form1& form = fixture.startAndOpenRoster();
    form.List1.setListIndex(1);
    return form;
}

// Presses "儲存變更", which a player can do only while it is enabled.
void pressSave(Form1& form)
{
    // A fatal assertion inside a helper returns only from the helper, so a disabled button leaves
    // the click undone and the caller's later checks report the result.
    ASSERT_TRUE(form.Command2.enabled());
    form.Command2.click();
}

// The offsets at which two records differ, with both values, for a readable failure.
std::string differences(const OfficerRecordBytes& expected, const OfficerRecordBytes& actual)
{
    // Each differing offset gives one line, so an empty string means the records match; the loop
    // runs over expected's size and relies on both records having the same size.
    std::ostringstream out;
    for (std::size_t offset = 0; offset < expected.size(); ++offset) {
        if (expected[offset] != actual[offset])
            out << "offset " << offset << ": expected " << int(expected[offset]) << ", got " << int(actual[offset])
                << "\n";
    }
    return out.str();
}

// Returns a copy of the file with the bytes of one slot cut out, so comparing two results checks
// the header, every other slot and the trailer at once; the file must reach past the end of that
// slot.
std::vector<std::uint8_t> outsideSlot(std::vector<std::uint8_t> file, int slot)
{
    const auto start = file.begin() + static_cast<std::ptrdiff_t>(officer::OfficerFile::slotOffset(slot));
    file.erase(start, start + officer::OfficerFile::RecordSize);
    return file;
}

// Edit that sets a text box's text; the member pointer and text are captured by value, so the
// lambda can outlive its arguments.
Edit type(BoxOf box, std::string text)
{
    return [=](Form1& form) { (form.*box).setText(text); };
}

// Edit that selects a list position; the assertion fails the case when the list refuses the
// position, for example one beyond its entries.
Edit choose(ListOf list, int position)
{
    return [=](Form1& form) { ASSERT_TRUE((form.*list).setListIndex(position)); };
}

// Values of Check1..Check5: 0 cleared, 1 checked, 2 grayed.
Edit setDebateBoxes(std::array<int, 5> values)
{
    // Each value is applied to the box at the same position, Check1 getting values[0].
    return [=](Form1& form) {
        const std::array<controls::CheckBox*, 5> boxes = {&form.Check1, &form.Check2, &form.Check3, &form.Check4,
                                                          &form.Check5};
        for (std::size_t box = 0; box < boxes.size(); ++box)
            boxes[box]->setValue(values[box]);
    };
}

// A text field's bytes: the given ones, then zeros to the field's width.
std::vector<std::uint8_t> padded(std::vector<std::uint8_t> bytes, std::size_t width)
{
    // Grows the vector with zeros up to width; a longer vector would be cut to width.
    bytes.resize(width, 0);
    return bytes;
}

// One parameter of the field suite: the edit made on the window, and the bytes expected at offset
// after saving; every other byte must equal the sample officer.
struct FieldCase {
    const char* name;
    Edit edit;
    int offset;
    // May be empty, as in the unchanged case, where the whole slot must come back as the sample.
    std::vector<std::uint8_t> stored;
};

// Google Test prints a parameter through this overload, so a failure names the case instead of
// dumping its bytes.
void PrintTo(const FieldCase& c, std::ostream* out)
{
    *out << c.name;
}

class OfficerSaveFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(OfficerSaveFieldTest, StoresTheShownValueByItsRuleAndNothingElseChanges)
{
    const FieldCase& c = GetParam();
    Form1Fixture fixture;
    Form1& form = showSlot1(fixture, sampleOfficer());
    // The edit runs after the slot is loaded, so it overrides what loading put into the control.
    c.edit(form);
    pressSave(form);

    // The streamed text is evaluated only when the expectation fails, so front() is called only on
    // a list that has a message.
    EXPECT_TRUE(fixture.host.messages.empty()) << fixture.host.messages.front().text;
    OfficerRecordBytes expected = sampleOfficer();
    // Builds the expected record by laying the case's bytes over the sample at its offset, e.g.
    // for FaceNumber 2123 = 0x084B, stored low byte first as 0x4B, 0x08 at offsets 53 and 54.
    std::copy(c.stored.begin(), c.stored.end(), expected.begin() + c.offset);
    EXPECT_EQ(differences(expected, fixture.slot(1)), "");
}

// Numbers are stored little-endian and, in one-byte fields, only their low byte: 300 gives 0x2C
// (300 - 256 = 44) and 65836 = 65536 + 300 gives 0x2C too. Text is read as a number with blanks
// trimmed, halves rounding to even (2.5 gives 2), &H and &O prefixes and E or D exponents. List
// positions past the real entries, and no selection, store the none value 0xFF or 0xFFFF.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfficerSaveFieldTest,
    ::testing::Values(
        FieldCase{"Unchanged", [](Form1&) {}, 0, {}},
        // Numbers.
        FieldCase{"FaceNumber", type(&Form1::Text9, "2123"), 53, {0x4B, 0x08}},
        FieldCase{"FaceNumberMinusOne", type(&Form1::Text9, "-1"), 53, {0xFF, 0xFF}},
        FieldCase{"NegativeYear", type(&Form1::Text10, "-12345"), 56, {0xC7, 0xCF}},
        FieldCase{"LargestBloodLine", type(&Form1::Text15, "32767"), 63, {0xFF, 0x7F}},
        FieldCase{"AbilityAbove255", type(&Form1::Text4, "300"), 113, {0x2C}},
        FieldCase{"AbilityMinusOne", type(&Form1::Text8, "-1"), 117, {0xFF}},
        FieldCase{"AbilityBeyond16Bits", type(&Form1::Text7, "65836"), 116, {0x2C}},
        FieldCase{"AbilityHalfRoundsToEven", type(&Form1::Text5, "2.5"), 114, {2}},
        FieldCase{"AbilityWithBlanks", type(&Form1::Text6, " 50 "), 115, {50}},
        FieldCase{"FaceNumberInHexadecimal", type(&Form1::Text9, "&HFF"), 53, {0xFF, 0x00}},
        FieldCase{"YearWithExponent", type(&Form1::Text11, "1E2"), 58, {0x64, 0x00}},
        FieldCase{"AbilityWithDExponent", type(&Form1::Text4, "2.5D1"), 113, {25}},
        FieldCase{"FaceChangeAgeInOctal", type(&Form1::Text13, " &O17 "), 147, {15}},
        FieldCase{"Compatibility256", type(&Form1::Text16, "256"), 74, {0}},
        FieldCase{"Compatibility300", type(&Form1::Text16, "300"), 74, {44}},
        FieldCase{"Generation", type(&Form1::Text17, "7"), 69, {7}},
        FieldCase{"GenerationMinusOne", type(&Form1::Text17, "-1"), 69, {0xFF}},
        FieldCase{"FaceChangeAgeEmpty", type(&Form1::Text13, ""), 147, {0xFF}},
        FieldCase{"FaceChangeAgeZero", type(&Form1::Text13, "0"), 147, {0x00}},
        FieldCase{"FaceChangeAge255", type(&Form1::Text13, "255"), 147, {0xFF}},
        // Officer pick lists.
        FieldCase{"OfficerNone", choose(&Form1::Combo33, 1000), 65, {0xFF, 0xFF}},
        FieldCase{"OfficerNoSelection", choose(&Form1::Combo33, -1), 65, {0xFF, 0xFF}},
        FieldCase{"OfficerZero", choose(&Form1::Combo34, 0), 67, {0x00, 0x00}},
        FieldCase{"Officer999", choose(&Form1::Combo42, 999), 83, {0xE7, 0x03}},
        FieldCase{"OfficerOfTheFirstSlot", choose(&Form1::Combo37, 850), 739, {0x52, 0x03}},
        FieldCase{"LastDislikedOfficer", choose(&Form1::Combo47, 7), 93, {0x07, 0x00}},
        // One-byte lists: none entries and no selection.
        FieldCase{"BirthplaceNone", choose(&Form1::Combo36, 12), 123, {0xFF}},
        FieldCase{"SkillNone", choose(&Form1::Combo1, 100), 124, {0xFF}},
        FieldCase{"ModelPartNone", choose(&Form1::Combo9, 128), 136, {0xFF}},
        FieldCase{"LastModelPartNone", choose(&Form1::Combo15, 128), 142, {0xFF}},
        FieldCase{"WeaponNone", choose(&Form1::Combo28, 6), 145, {0xFF}},
        FieldCase{"HorseNone", choose(&Form1::Combo27, 6), 146, {0xFF}},
        FieldCase{"GenderNoSelection", choose(&Form1::Combo26, -1), 55, {0xFF}},
        FieldCase{"AptitudeNoSelection", choose(&Form1::Combo20, -1), 112, {0xFF}},
        FieldCase{"PersonalityNoSelection", choose(&Form1::Combo8, -1), 134, {0xFF}},
        FieldCase{"ModelBodyNoSelection", choose(&Form1::Combo16, -1), 135, {0xFF}},
        FieldCase{"ModelPartNoSelection", choose(&Form1::Combo9, -1), 136, {0xFF}},
        FieldCase{"DeathCauseNoSelection", choose(&Form1::Combo35, -1), 62, {0xFF}},
        FieldCase{"BirthplaceNoSelection", choose(&Form1::Combo36, -1), 123, {0xFF}},
        FieldCase{"SkillNoSelection", choose(&Form1::Combo1, -1), 124, {0xFF}},
        FieldCase{"WeaponNoSelection", choose(&Form1::Combo28, -1), 145, {0xFF}},
        FieldCase{"HorseNoSelection", choose(&Form1::Combo27, -1), 146, {0xFF}},
        FieldCase{"Growth", choose(&Form1::Combo52, 8), 122, {8}},
        // Debate skills.
        FieldCase{"AllDebateBoxes", setDebateBoxes({1, 1, 1, 1, 1}), 148, {0xF8}},
        FieldCase{"NoDebateBox", setDebateBoxes({0, 0, 0, 0, 0}), 148, {0x00}},
        FieldCase{"GrayedBoxDoesNotCount", setDebateBoxes({2, 0, 0, 0, 2}), 148, {0x00}},
        FieldCase{"FirstBoxIsBit3", setDebateBoxes({1, 0, 0, 0, 2}), 148, {0x08}},
        // Texts, in Big5.
        FieldCase{"OneCharacterFamilyNameKeepsTheFifthByte", type(&Form1::Text1, "張"), 0,
                  {0xB1, 0x69, 0x00, 0x00, KeptNameByte}},
        FieldCase{"EmptyCourtesyName", type(&Form1::Text3, ""), 10, {0x00, 0x00, 0x00, 0x00, KeptNameByte}},
        FieldCase{"BlankNameIsNotEmpty", type(&Form1::Text2, " "), 5, {0x20, 0x00, 0x00, 0x00, KeptNameByte}},
        FieldCase{"FiveByteNameFillsTheField", type(&Form1::Text2, "ABCDE"), 5, {'A', 'B', 'C', 'D', 'E'}},
        FieldCase{"BiographyClearsItsField", type(&Form1::Text14, "張飛"), 152,
                  padded({0xB1, 0x69, 0xAD, 0xB8}, 500)},
        FieldCase{"BiographyWithLineBreak", type(&Form1::Text14, "A\r\nB"), 152, padded({'A', '\r', '\n', 'B'}, 500)}),
    [](const auto& info) { return std::string(info.param.name); });

// Build-parameterized suite for the save behaviour that each build shares or varies through its
// settings.
class OfficerSaveEveryBuildTest : public ::testing::TestWithParam<const BuildSettings*> {};

TEST_P(OfficerSaveEveryBuildTest, UnchangedSampleOfficerIsWrittenBackByteForByte)
{
    const BuildSettings& build = *GetParam();
    // The fixture uses the build's settings, so the window, texts and backup rule follow that
    // build.
    Form1Fixture fixture(build);
    // The Japanese sample's family name keeps a stray byte after its zero bytes.
    Form1& form = showSlot1(fixture, build.NewOfficerTemplate());
    pressSave(form);
    EXPECT_TRUE(fixture.host.messages.empty());
    // Every byte of the template, including any stray byte after a name's zeros, must survive a
    // save with no edits.
    EXPECT_EQ(differences(build.NewOfficerTemplate(), fixture.slot(1)), "");
}

// A slot of random bytes, with text fields that decode in every build.
OfficerRecordBytes randomSlot()
{
    // A fixed seed gives the same random slot on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    // Value-initialized and then overwritten byte by byte, so every byte comes from the generator.
    OfficerRecordBytes record{};
    for (std::uint8_t& value : record)
        value = static_cast<std::uint8_t>(byte(random));
    // Zeroing the first four bytes of each name empties it for decoding while its fifth byte stays
    // random, which the kept ranges at 4, 9 and 14 then check.
    for (const officer::RecordField name : {R::FamilyName, R::GivenName, R::CourtesyName})
        std::fill_n(record.begin() + name.offset, 4, 0);
    // Family and given names get one letter each, since saving refuses an empty family or given
    // name; the courtesy name stays empty.
    record[R::FamilyName.offset] = 'A';
    record[R::GivenName.offset] = 'B';
    // Letters a to z repeat across the biography's full width with no zero byte, text that decodes
    // in each build's encoding.
    for (int n = 0; n < R::Biography.width; ++n)
        record[R::Biography.offset + n] = static_cast<std::uint8_t>('a' + n % 26);
    return record;
}

// A run of count bytes starting at offset, used to list bytes the save must keep.
struct ByteRange {
    int offset;
    int count;
};

TEST_P(OfficerSaveEveryBuildTest, BytesNoControlShowsAreKeptAndFixedFieldsSet)
{
    Form1Fixture fixture(*GetParam());
    const OfficerRecordBytes before = randomSlot();
    Form1& form = showSlot1(fixture, before);
    const auto fileBefore = fixture.fileBytes();
    pressSave(form);
    ASSERT_TRUE(fixture.host.messages.empty()) << fixture.host.messages.front().text;

    const OfficerRecordBytes after = fixture.slot(1);
    // Offsets that no control shows, such as each name's fifth byte and 15 to 52 just before the
    // face number at 53; a save must leave their random values.
    for (const ByteRange kept : {ByteRange{4, 1}, {9, 1}, {14, 1}, {15, 38}, {101, 6}, {143, 1}, {144, 1},
                                 {149, 3}, {652, 83}, {741, 16}}) {
        for (int offset = kept.offset; offset < kept.offset + kept.count; ++offset)
            EXPECT_EQ(after[offset], before[offset]) << "offset " << offset;
    }
    // Bytes 72 and 73 are set to 0xFF whatever the slot held.
    EXPECT_EQ(std::vector<std::uint8_t>(after.begin() + 72, after.begin() + 74),
              (std::vector<std::uint8_t>{0xFF, 0xFF}));
    // Bytes 95 to 99 are set to 0xFF and byte 100 to 0x08, again whatever the slot held.
    EXPECT_EQ(std::vector<std::uint8_t>(after.begin() + 95, after.begin() + 101),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x08}));
    // Only bits 3 to 7 of the debate byte belong to the five boxes.
    EXPECT_EQ(after[R::DebateSkills.offset] & 0x07, 0) << "bits 0..2 are written as zero";
    // Taken before the save, fileBefore lets this check everything outside slot 1 against the file
    // as it was.
    EXPECT_EQ(outsideSlot(fixture.fileBytes(), 1), outsideSlot(fileBefore, 1)) << "other slots, header and trailer";
}

// The backup must hold the file as it was before the first save, so it is made before the file
// changes.
TEST_P(OfficerSaveEveryBuildTest, BackupIsMadeBeforeTheFileChangesByTheBuildsRule)
{
    const BuildSettings& build = *GetParam();
    Form1Fixture fixture(build);
    Form1& form = showSlot1(fixture, build.NewOfficerTemplate());
    const auto original = fixture.fileBytes();
    form.Text4.setText("10");
    pressSave(form);
    EXPECT_EQ(readFile(fixture.backupFile()), original);

    const auto afterFirstSave = fixture.fileBytes();
    // Guards the next check: if the first save changed nothing, the two backup rules could not be
    // told apart.
    ASSERT_NE(afterFirstSave, original);
    // Moving to slot 0 and back reloads slot 1 and enables saving, so the second press is allowed
    // in every build.
    form.List1.setListIndex(0);  // a load ends the save lock in every build
    form.List1.setListIndex(1);
    form.Text4.setText("20");
    pressSave(form);
    // Velmoret keeps its first backup; the others replace it at every save.
    EXPECT_EQ(readFile(fixture.backupFile()), build.BackupOnlyWhenMissing ? original : afterFirstSave);
}

// After a save the pages and roster are refreshed from the stored bytes, not from the typed texts.
TEST_P(OfficerSaveEveryBuildTest, PagesAndRosterShowWhatWasStored)
{
    Form1Fixture fixture(*GetParam());
    Form1& form = showSlot1(fixture, GetParam()->NewOfficerTemplate());
    form.Text1.setText("張");
    form.Text2.setText("飛");
    form.Text4.setText("300");
    form.Text5.setText("1");
    form.Text6.setText("1");
    form.Text7.setText("1");
    form.Text8.setText("2.5");
    pressSave(form);

    // The roster entry is the family name followed by the given name.
    EXPECT_EQ(form.List1.item(1), "張飛");
    EXPECT_EQ(form.List1.listIndex(), 1);
    // 300 was stored as its low byte 44, and the box shows that.
    EXPECT_EQ(form.Text4.text(), "44");
    // 2.5 rounds to even, so 2 was stored.
    EXPECT_EQ(form.Text8.text(), "2");
    // Label46 shows the sum of the five abilities as stored: 44 + 1 + 1 + 1 + 2 = 49.
    EXPECT_EQ(form.Label46.caption(), "49");
}

// Runs once with an empty family name and once with an empty given name, each with a fresh
// fixture.
TEST_P(OfficerSaveEveryBuildTest, EmptyNameIsRefusedAfterTheBackupAndLocksOnlySaving)
{
    const BuildSettings& build = *GetParam();
    for (const BoxOf name : {&Form1::Text1, &Form1::Text2}) {
        Form1Fixture fixture(build);
        Form1& form = showSlot1(fixture, build.NewOfficerTemplate());
        const auto before = fixture.fileBytes();
        (form.*name).setText("");
        form.Text4.setText("10");
        pressSave(form);

        ASSERT_EQ(fixture.host.messages.size(), 1u) << (form.*name).name();
        EXPECT_EQ(fixture.host.messages[0].text, "請輸入姓名。");
        EXPECT_EQ(fixture.host.messages[0].title, "訊息");
        EXPECT_EQ(fixture.host.messages[0].style, controls::MessageStyle::Stop);
        EXPECT_EQ(fixture.fileBytes(), before);
        EXPECT_EQ(readFile(fixture.backupFile()), before) << "the backup comes first";
        // A refused empty name disables only the save button; Command4 stays enabled.
        EXPECT_FALSE(form.Command2.enabled());
        EXPECT_TRUE(form.Command4.enabled());
        // Timer1 is tested before it is used, since a build may have no timer.
        EXPECT_FALSE(form.Timer1 && form.Timer1->enabled()) << "the timer is not started";
        EXPECT_EQ(form.Text4.text(), "10") << "nothing is reloaded";

        form.List1.setListIndex(0);
        // Loading any slot is what enables saving again after this refusal.
        EXPECT_TRUE(form.Command2.enabled()) << "the next load enables saving again";
    }
}

// With no slot chosen the window shows slot 0; an empty slot's 0xFF bytes leave these lists with
// no selection, and a save must store 0xFF for them.
TEST_P(OfficerSaveEveryBuildTest, SavingTheFirstEmptySlotStoresNoneForListsWithoutSelection)
{
    Form1Fixture fixture(*GetParam());
    Form1& form = fixture.startAndOpenRoster();  // slot 0 empty: its 255s select nothing
    ASSERT_EQ(form.Combo35.listIndex(), -1);
    // The only message before the save is the start's own note, cleared so that the empty-list
    // check covers only the save.
    fixture.host.messages.clear();  // the start's note that it created the file
    form.Text1.setText("山");
    form.Text2.setText("山");
    pressSave(form);

    EXPECT_TRUE(fixture.host.messages.empty()) << fixture.host.messages.front().text;
    const OfficerRecordBytes slot = fixture.slot(0);
    // Each listed field is one byte, checked at its offset.
    for (const officer::RecordField field : {R::Gender, R::DeathCause, R::SpearAptitude, R::NavyAptitude,
                                             R::LeadershipGrowth, R::CharismaGrowth, R::DebateTopic,
                                             R::LocalAttachment})
        EXPECT_EQ(slot[field.offset], 0xFF) << "offset " << field.offset;
    EXPECT_EQ(form.List1.item(0), "山山");
}

// A pipe where the backup goes is never opened: a fresh backup takes its
// place whole, and where a backup is made only when none exists, the pipe
// counts as one. Either way the save goes on.
TEST_P(OfficerSaveEveryBuildTest, APipeInPlaceOfTheBackupDoesNotStopTheSave)
{
    // Opening a pipe for writing can wait for a reader; the guard ends a hung test instead of the
    // whole run.
    const testing_support::HangGuard hangGuard;
    const BuildSettings& build = *GetParam();
    Form1Fixture fixture(build);
    Form1& form = showSlot1(fixture, build.NewOfficerTemplate());
    // The pipe is put in after the window has started, so only the save meets it.
    testing_support::replaceWithPipe(fixture.backupFile());
    const auto before = fixture.fileBytes();
    form.Text4.setText("10");
    pressSave(form);

    EXPECT_TRUE(fixture.host.messages.empty());
    EXPECT_EQ(fixture.slot(1)[R::Leadership.offset], 10);
    // With a backup only when missing the pipe counts as an existing backup and stays a pipe;
    // otherwise it is replaced by a regular file holding the file as it was.
    if (build.BackupOnlyWhenMissing)
        EXPECT_EQ(std::filesystem::status(fixture.backupFile()).type(), std::filesystem::file_type::fifo);
    else
        EXPECT_EQ(readFile(fixture.backupFile()), before);
}

// A backup kept in a synced folder through a link: the save writes the
// linked file and the link stays.
TEST_P(OfficerSaveEveryBuildTest, ABackupBehindALinkIsWrittenThroughTheLink)
{
    const BuildSettings& build = *GetParam();
    Form1Fixture fixture(build);
    Form1& form = showSlot1(fixture, build.NewOfficerTemplate());
    // The link target lies under the fixture's home root, so it is removed with the fixture.
    const std::filesystem::path synced = fixture.home.root() / "Synced" / "MakeData.bak";
    const std::vector<std::uint8_t> oldBackup = {'o', 'l', 'd'};
    writeFile(synced, oldBackup);
    // The link is made where the backup goes, so the save meets a link and not a file.
    std::filesystem::create_symlink(synced, fixture.backupFile());
    const auto before = fixture.fileBytes();
    form.Text4.setText("10");
    pressSave(form);

    EXPECT_TRUE(fixture.host.messages.empty());
    EXPECT_EQ(fixture.slot(1)[R::Leadership.offset], 10);
    // The link itself must survive, so the backup was written through it and not by replacing it.
    EXPECT_TRUE(std::filesystem::is_symlink(fixture.backupFile()));
    // Where a backup is made only when none exists, the linked one counts.
    EXPECT_EQ(readFile(synced), build.BackupOnlyWhenMissing ? oldBackup : before);
}

// Each test of the suite runs once per build, named after the build.
INSTANTIATE_TEST_SUITE_P(EveryBuild, OfficerSaveEveryBuildTest, ::testing::ValuesIn(EveryBuild), testNameOfBuild);

// A stored 0xFF shows all five boxes checked; saving writes 0xF8, the box bits alone, with bits 0
// to 2 cleared.
TEST(OfficerSaveTest, StoredBitsBelowTheBoxesAreDropped)
{
    Form1Fixture fixture;
    OfficerRecordBytes record = sampleOfficer();
    officer::writeByte(record, R::DebateSkills, 0xFF);
    Form1& form = showSlot1(fixture, record);
    pressSave(form);
    EXPECT_EQ(fixture.slot(1)[R::DebateSkills.offset], 0xF8);
}

// Something wrong with the files, found by the save: told with the file's
// path, and the officer file is neither written nor created.
struct FileProblem {
    // Test case name, printed and used in the generated test name.
    const char* name;
    // Breaks a file after the window has loaded the slot and before save is pressed.
    std::function<void(const Form1Fixture&)> cause;
    // File name the error message must contain.
    std::string namedFile;
};

void PrintTo(const FileProblem& problem, std::ostream* out)
{
    *out << problem.name;
}

// Each entry damages one file in a different way: the backup path made a folder, the officer file
// removed, cut inside slot 1, made read-only or replaced by a pipe.
const std::vector<FileProblem> FileProblems = {
    {"BackupPathIsAFolder",
     [](const Form1Fixture& fixture) { std::filesystem::create_directories(fixture.backupFile()); }, "MakeData.bak"},
    {"OfficerFileGone", [](const Form1Fixture& fixture) { std::filesystem::remove(fixture.officerFile()); },
     "MakeData.s11"},
    {"OfficerFileEndsInsideTheSlot",
     [](const Form1Fixture& fixture) {
         // Cuts the file 100 bytes into slot 1, so the slot's record can no longer be written in
         // place.
         std::filesystem::resize_file(fixture.officerFile(), officer::OfficerFile::slotOffset(1) + 100);
     },
     "MakeData.s11"},
    {"OfficerFileReadOnly",
     [](const Form1Fixture& fixture) {
         // Leaves only the owner's read permission, so opening for writing fails.
         std::filesystem::permissions(fixture.officerFile(), std::filesystem::perms::owner_read);
     },
     "MakeData.s11"},
    {"OfficerFileIsAPipe",
     [](const Form1Fixture& fixture) { testing_support::replaceWithPipe(fixture.officerFile()); }, "MakeData.s11"},
};

// Every build meets every file problem: three builds times five problems give fifteen cases.
class OfficerSaveFileProblemTest
    : public ::testing::TestWithParam<std::tuple<const BuildSettings*, FileProblem>> {
protected:
    // A read-only file stops root too, and a pipe that would make an open
    // wait ends the test instead of the run.
    testing_support::PermissionsBindRoot permissionsBindRoot;
    testing_support::HangGuard hangGuard;
};

TEST_P(OfficerSaveFileProblemTest, IsToldAndTheOfficerFileStaysAsItWas)
{
    // Structured bindings name the build pointer and the file problem from the tuple parameter.
    const auto& [build, problem] = GetParam();
    Form1Fixture fixture(*build);
    Form1& form = showSlot1(fixture, build->NewOfficerTemplate());
    problem.cause(fixture);
    // Recorded after the damage, since removing the officer file changes what the save may create.
    const bool existed = std::filesystem::exists(fixture.officerFile());
    const auto before = fixture.fileBytes();
    form.Text4.setText("10");
    pressSave(form);

    ASSERT_EQ(fixture.host.messages.size(), 1u);
    const auto& message = fixture.host.messages[0];
    EXPECT_EQ(message.title, " 錯誤");
    EXPECT_EQ(message.style, controls::MessageStyle::Exclamation);
    EXPECT_NE(message.text.find(problem.namedFile), std::string::npos) << message.text;
    // The save must not create an officer file that the problem removed.
    EXPECT_EQ(std::filesystem::exists(fixture.officerFile()), existed);
    EXPECT_EQ(fixture.fileBytes(), before);
    // When the officer file is gone no backup may appear either.
    EXPECT_TRUE(existed || !std::filesystem::exists(fixture.backupFile())) << "no backup of a file that is not there";
    // The backup is read only when it is a regular file, since it may be a folder in one case or
    // absent in another.
    if (std::filesystem::is_regular_file(fixture.backupFile())) {
        EXPECT_EQ(readFile(fixture.backupFile()), before) << "a backup is the file as it was";
    }
    EXPECT_EQ(form.Text4.text(), "10") << "the pages keep what the player typed";
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, OfficerSaveFileProblemTest,
                         ::testing::Combine(::testing::ValuesIn(EveryBuild), ::testing::ValuesIn(FileProblems)),
                         [](const auto& info) {
                             // Joins build and problem names, e.g. Velmora_OfficerFileGone.
                             return buildName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// A value that cannot be stored: refused before anything is written, in a
// message that names the field, with "儲存變更" still usable.
struct RefusalCase {
    // Test case name, printed and used in the generated test name.
    const char* name;
    // Build to run in, since encodings and rules differ between builds.
    const BuildSettings* build;
    // The one edit the save must refuse.
    Edit edit;
    // Field label the message must contain between 「 and 」.
    std::string label;
    std::string mentioned;  // the refused text or character; empty when the label says it all
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class OfficerSaveRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(OfficerSaveRefusalTest, RefusesTheWholeSaveNamingTheField)
{
    const RefusalCase& c = GetParam();
    Form1Fixture fixture(*c.build);
    Form1& form = showSlot1(fixture, c.build->NewOfficerTemplate());
    const auto before = fixture.fileBytes();
    // Valid changes at both ends of the slot, which must not be written either.
    form.Text3.setText("山");
    form.Combo37.setListIndex(3);
    c.edit(form);
    pressSave(form);

    ASSERT_EQ(fixture.host.messages.size(), 1u);
    const auto& message = fixture.host.messages[0];
    EXPECT_EQ(message.title, " 錯誤");
    EXPECT_EQ(message.style, controls::MessageStyle::Exclamation);
    EXPECT_NE(message.text.find("「" + c.label + "」"), std::string::npos) << message.text;
    // With an empty mentioned text, find returns 0, so this check always passes and only the label
    // check applies.
    EXPECT_NE(message.text.find(c.mentioned), std::string::npos) << message.text;
    EXPECT_EQ(fixture.fileBytes(), before);
    // The backup is made before validation, so it exists even though the save is refused.
    EXPECT_EQ(readFile(fixture.backupFile()), before) << "the backup was made first";
    // A refusal, unlike an empty name, leaves both buttons enabled.
    EXPECT_TRUE(form.Command2.enabled());
    EXPECT_TRUE(form.Command4.enabled());
    EXPECT_EQ(form.Combo37.listIndex(), 3) << "the pages keep what the player chose";
}

// Shorthands for refusal cases; each case names the build it runs in.
const BuildSettings* const Velmora = &velmoraSettings();
const BuildSettings* const Velmoret = &velmoretSettings();

// Numbers are refused when they do not parse or fall outside the field's range: 16-bit signed for
// face number and compatibility, 32-bit signed for abilities, 0 to 255 for face change age. Texts
// are refused when a character has no encoding in the build or the bytes exceed the field, e.g.
// six letters in a five-byte name or 501 in the biography.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfficerSaveRefusalTest,
    ::testing::Values(
        RefusalCase{"FaceNumberEmpty", Velmora, type(&Form1::Text9, ""), "編號", ""},
        RefusalCase{"FaceNumberNotANumber", Velmora, type(&Form1::Text9, "12a"), "編號", "12a"},
        RefusalCase{"FaceNumberAbove16Bits", Velmora, type(&Form1::Text9, "40000"), "編號", "40000"},
        RefusalCase{"FaceNumberBelow16Bits", Velmora, type(&Form1::Text9, "-32769"), "編號", "-32769"},
        RefusalCase{"YearWithBareExponent", Velmora, type(&Form1::Text11, "1E"), "出生年", "1E"},
        RefusalCase{"FaceNumberHexadecimalWithTrailingLetter", Velmora, type(&Form1::Text9, "&HFFG"), "編號", "&HFFG"},
        RefusalCase{"FaceChangeAgeHexadecimalAbove255", Velmora, type(&Form1::Text13, "&H1FF"), "變換年齡", "&H1FF"},
        RefusalCase{"BloodLineBlank", Velmora, type(&Form1::Text15, " "), "血緣", ""},
        RefusalCase{"GenerationNotANumber", Velmora, type(&Form1::Text17, "七"), "世代", "七"},
        RefusalCase{"CompatibilityAbove16Bits", Velmora, type(&Form1::Text16, "32768"), "相性", "32768"},
        // The box takes three characters from the player; code can set more.
        RefusalCase{"AbilityAbove32Bits", Velmora, type(&Form1::Text4, "99999999999"), "統率", "99999999999"},
        RefusalCase{"AbilityBelow32Bits", Velmora, type(&Form1::Text8, "-2147483649"), "魅力", "-2147483649"},
        RefusalCase{"FaceChangeAgeAbove255", Velmora, type(&Form1::Text13, "256"), "變換年齡", "256"},
        RefusalCase{"FaceChangeAgeNegative", Velmora, type(&Form1::Text13, "-1"), "變換年齡", "-1"},
        RefusalCase{"FaceChangeAgeNotANumber", Velmora, type(&Form1::Text13, "abc"), "變換年齡", "abc"},
        RefusalCase{"FamilyNameOutsideBig5", Velmora, type(&Form1::Text1, "é"), "姓", "é"},
        RefusalCase{"CourtesyNameEmoji", Velmora, type(&Form1::Text3, "😀"), "字", "😀"},
        RefusalCase{"BiographyOutsideBig5", Velmora, type(&Form1::Text14, "café"), "列傳", "é"},
        RefusalCase{"NameTooLongForItsField", Velmora, type(&Form1::Text2, "ABCDEF"), "名", ""},
        RefusalCase{"BiographyTooLongForItsField", Velmora, type(&Form1::Text14, std::string(501, 'a')), "列傳", ""},
        RefusalCase{"GivenNameOutsideShiftJis", Velmoret, type(&Form1::Text2, "婠"), "名", "婠"},
        RefusalCase{"FamilyNameEmojiInShiftJis", Velmoret, type(&Form1::Text1, "😀"), "姓", "😀"},
        RefusalCase{"AbilityNotANumberInShiftJisBuild", Velmoret, type(&Form1::Text5, "x"), "武力", "x"}),
    [](const auto& info) { return std::string(info.param.name); });

// Code can set any text, but a player's typing is cut to the box's three characters: eleven nines
// become 999.
TEST(OfficerSaveTest, AbilityBoxTakesOnlyThreeTypedCharacters)
{
    Form1Fixture fixture;
    Form1& form = fixture.startAndOpenRoster();
    // The box is emptied first so the three-character limit applies to the typed text alone.
    form.Text4.setText("");
    EXPECT_EQ(form.Text4.takePlayerEdit("99999999999", 11).text, "999");
}

// Only builds with a timer run this suite; the Velmoret build has its own test below.
class OfficerSaveLockTest : public ::testing::TestWithParam<const BuildSettings*> {};

TEST_P(OfficerSaveLockTest, SaveDisablesBothButtonsUntilTheTimerFires)
{
    Form1Fixture fixture(*GetParam());
    Form1& form = showSlot1(fixture, GetParam()->NewOfficerTemplate());
    pressSave(form);

    EXPECT_FALSE(form.Command2.enabled());
    EXPECT_FALSE(form.Command4.enabled());
    ASSERT_TRUE(form.Timer1);
    EXPECT_TRUE(form.Timer1->enabled());
    // The lock lasts 3000 timer milliseconds, after which one firing enables both buttons.
    EXPECT_EQ(form.Timer1->interval(), 3000);

    form.Timer1->fire();

    EXPECT_TRUE(form.Command2.enabled());
    EXPECT_TRUE(form.Command4.enabled());
    // The timer disables itself when it fires, so each save unlocks only once.
    EXPECT_FALSE(form.Timer1->enabled()) << "the timer fires once per save";
}

TEST_P(OfficerSaveLockTest, LoadDuringTheLockEnablesBothAndTheTimerStillFiresOnce)
{
    Form1Fixture fixture(*GetParam());
    Form1& form = showSlot1(fixture, GetParam()->NewOfficerTemplate());
    pressSave(form);

    // A load during the lock enables both buttons at once, without stopping the timer.
    form.List1.setListIndex(0);

    EXPECT_TRUE(form.Command2.enabled());
    EXPECT_TRUE(form.Command4.enabled());
    ASSERT_TRUE(form.Timer1);
    EXPECT_TRUE(form.Timer1->enabled());
    // The pending firing still happens and leaves the buttons enabled.
    form.Timer1->fire();
    EXPECT_TRUE(form.Command2.enabled());
    EXPECT_TRUE(form.Command4.enabled());
    EXPECT_FALSE(form.Timer1->enabled());
}

// Velmoret is left out, since its window has no Timer1.
INSTANTIATE_TEST_SUITE_P(BuildsWithTheTimer, OfficerSaveLockTest,
                         ::testing::Values(&velmoraSettings(), &velmorineSettings()), testNameOfBuild);

TEST(OfficerSaveTest, JapaneseEditionKeepsBothButtonsDisabledUntilTheNextLoad)
{
    Form1Fixture fixture(velmoretSettings());
    Form1& form = showSlot1(fixture, velmoretSettings().NewOfficerTemplate());
    // Without a timer nothing ends the lock except the next load.
    ASSERT_FALSE(form.Timer1);
    pressSave(form);

    EXPECT_FALSE(form.Command2.enabled());
    EXPECT_FALSE(form.Command4.enabled());

    form.List1.setListIndex(0);

    EXPECT_TRUE(form.Command2.enabled());
    EXPECT_TRUE(form.Command4.enabled());
}

}  // namespace
