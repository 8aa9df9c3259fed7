/*
 * Checks how selecting a roster row loads a stored officer record into the window's boxes, lists
 * and check boxes. Tests plant records with putSlot, open the roster, and then usually switch
 * List1 to another slot before comparing what the controls show. That switch separates values the
 * load sets from values left over from the previous row. Member pointers to Form1's controls let
 * helpers and parameter tables name controls without a form instance. Parameterised suites cover
 * stored values outside a list's range, debate-skill bits, name byte decoding, and a file that is
 * gone or replaced by a pipe.
 */
#include "Form1Fixture.h"

#include "officer/RecordBytes.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using officer::Form1;
using testing_support::Form1Fixture;
using testing_support::InPlaceOfTheOfficerFile;
using testing_support::namedRecord;
namespace R = officer::OfficerRecord;

using ListOf = controls::ComboBox Form1::*;
using BoxOf = controls::TextBox Form1::*;

// One expected box text, with the box named by member pointer so a table can be written before any
// form exists.
struct ShownText {
    BoxOf box;
    std::string text;
};

struct ShownPosition {
    ListOf list;
    int position;
};

void expectTexts(Form1& form, const std::vector<ShownText>& expected)
{
    // Each failure carries the control's name, since every row of a table is checked on the same
    // line.
    for (const auto& [box, text] : expected)
        EXPECT_EQ((form.*box).text(), text) << (form.*box).name();
}

void expectPositions(Form1& form, const std::vector<ListOf>& lists, int position)
{
    // Expects one position for every list in a group, such as all the relative lists at their none
    // entry.
    for (const ListOf list : lists)
        EXPECT_EQ((form.*list).listIndex(), position) << (form.*list).name();
}

void expectPositions(Form1& form, const std::vector<ShownPosition>& expected)
{
    for (const auto& [list, position] : expected)
        EXPECT_EQ((form.*list).listIndex(), position) << (form.*list).name();
}

void expectDebateBoxes(Form1& form, const std::array<int, 5>& values)
{
    const std::array<const controls::CheckBox*, 5> boxes = {&form.Check1, &form.Check2, &form.Check3, &form.Check4,
                                                            &form.Check5};
    // Compares Check1 to Check5 in order with one expected value per box.
    for (std::size_t box = 0; box < boxes.size(); ++box)
        EXPECT_EQ(boxes[box]->value(), values[box]) << boxes[box]->name();
}

// Father, mother, spouse and the ten liked and disliked officers.
const std::vector<ListOf> RelativeLists = {
    &Form1::Combo33, &Form1::Combo34, &Form1::Combo32, &Form1::Combo38, &Form1::Combo39,
    &Form1::Combo40, &Form1::Combo41, &Form1::Combo42, &Form1::Combo43, &Form1::Combo44,
    &Form1::Combo45, &Form1::Combo46, &Form1::Combo47};
// The seven model-part lists, the same ones the preset click fills.
const std::vector<ListOf> ModelPartLists = {&Form1::Combo9,  &Form1::Combo10, &Form1::Combo11, &Form1::Combo12,
                                            &Form1::Combo13, &Form1::Combo14, &Form1::Combo15};
const std::vector<ListOf> AptitudeLists = {&Form1::Combo25, &Form1::Combo24, &Form1::Combo23,
                                           &Form1::Combo22, &Form1::Combo21, &Form1::Combo20};
const std::vector<ListOf> GrowthLists = {&Form1::Combo48, &Form1::Combo49, &Form1::Combo50, &Form1::Combo51,
                                         &Form1::Combo52};
// In the order of the stored bytes.
const std::vector<ListOf> PersonalityLists = {&Form1::Combo2,  &Form1::Combo3,  &Form1::Combo4, &Form1::Combo5,
                                              &Form1::Combo6,  &Form1::Combo18, &Form1::Combo19, &Form1::Combo17,
                                              &Form1::Combo7,  &Form1::Combo8};

std::vector<ListOf> joined(std::initializer_list<std::vector<ListOf>> groups)
{
    // Concatenates the groups in the order given.
    std::vector<ListOf> all;
    for (const auto& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// Writes a number into a field of its width.
void store(OfficerRecordBytes& record, officer::RecordField field, int value)
{
    // Two-byte fields go through writeInt16, so values such as -2, -1 and 1001 can be stored. Any
    // other width gets a single byte, and the cast keeps only the low 8 bits.
    if (field.width == 2)
        officer::writeInt16(record, field, value);
    else
        officer::writeByte(record, field, static_cast<std::uint8_t>(value));
}

// Slot 0 holds the sample officer and slot 1 an empty slot. Lists that have no position for the
// empty slot's stored value are first moved to their last item, so the final loop proves the load
// left them alone instead of resetting them.
TEST(OfficerLoadTest, EmptySlotShowsItsNoneEntriesAndListsWithoutOneKeepTheirChoice)
{
    Form1Fixture fixture;
    fixture.putSlot(0, velmoraSettings().NewOfficerTemplate());
    fixture.putSlot(1, EmptySlotTemplate());
    Form1& form = fixture.startAndOpenRoster();
    // Lists whose stored 255 has no position; the player changes them without saving.
    const std::vector<ListOf> listsWithoutNone =
        joined({{&Form1::Combo26, &Form1::Combo35}, AptitudeLists, GrowthLists, PersonalityLists});
    for (const ListOf list : listsWithoutNone)
        (form.*list).setListIndex((form.*list).listCount() - 1);

    // Switching to row 1 loads the empty slot over the sample officer's values.
    form.List1.setListIndex(1);

    expectTexts(form, {{&Form1::Text1, ""}, {&Form1::Text2, ""}, {&Form1::Text3, ""}, {&Form1::Text14, ""},
                       {&Form1::Text9, "-1"}, {&Form1::Text15, "-1"}, {&Form1::Text10, "0"}, {&Form1::Text11, "0"},
                       {&Form1::Text12, "0"}, {&Form1::Text17, "0"}, {&Form1::Text16, "0"}, {&Form1::Text4, "1"},
                       {&Form1::Text5, "1"}, {&Form1::Text6, "1"}, {&Form1::Text7, "1"}, {&Form1::Text8, "1"},
                       {&Form1::Text13, ""}});
    // The sum label adds the five ability boxes of 1 each, giving 5.
    EXPECT_EQ(form.Label46.caption(), "5");
    // All relative lists land on 1000, the none position after the officer entries.
    expectPositions(form, RelativeLists, 1000);
    expectPositions(form, {{&Form1::Combo36, 12}, {&Form1::Combo1, 100}, {&Form1::Combo16, 0}, {&Form1::Combo27, 0},
                           {&Form1::Combo28, 6}, {&Form1::Combo30, 0}, {&Form1::Combo31, 0}, {&Form1::Combo37, 0}});
    expectPositions(form, ModelPartLists, 0);
    expectDebateBoxes(form, {0, 0, 0, 0, 0});
    for (const ListOf list : listsWithoutNone)
        EXPECT_EQ((form.*list).listIndex(), (form.*list).listCount() - 1) << (form.*list).name();
}

TEST(OfficerLoadTest, ChineseSampleOfficerFillsEveryControl)
{
    Form1Fixture fixture;
    fixture.putSlot(0, velmoraSettings().NewOfficerTemplate());
    // Opening the roster loads slot 0 directly, so no row switch is needed here.
    Form1& form = fixture.startAndOpenRoster();

    expectTexts(form, {{&Form1::Text1, "婠"}, {&Form1::Text2, "婠"}, {&Form1::Text3, "婠婠"}, {&Form1::Text9, "2123"},
                       {&Form1::Text10, "184"}, {&Form1::Text11, "170"}, {&Form1::Text12, "268"},
                       {&Form1::Text15, "850"}, {&Form1::Text17, "0"}, {&Form1::Text16, "83"}, {&Form1::Text4, "92"},
                       {&Form1::Text5, "90"}, {&Form1::Text6, "95"}, {&Form1::Text7, "92"}, {&Form1::Text8, "95"},
                       {&Form1::Text13, ""}, {&Form1::Text14, ""}});
    // 92 + 90 + 95 + 92 + 95 = 464, the five ability boxes added.
    EXPECT_EQ(form.Label46.caption(), "464");
    expectPositions(form, {{&Form1::Combo26, 1}, {&Form1::Combo35, 0}, {&Form1::Combo36, 12}, {&Form1::Combo1, 69},
                           {&Form1::Combo16, 1}, {&Form1::Combo28, 6}, {&Form1::Combo27, 6}, {&Form1::Combo30, 1000},
                           {&Form1::Combo31, 1000}, {&Form1::Combo37, 1000}});
    expectPositions(form, RelativeLists, 1000);
    expectPositions(form, AptitudeLists, 2);
    expectPositions(form, GrowthLists, 0);
    expectPositions(form, ModelPartLists, 126);
    // Expected positions in stored-byte order, matching PersonalityLists index by index.
    const std::array<int, 10> personality = {2, 0, 4, 4, 1, 4, 2, 0, 1, 2};
    for (std::size_t n = 0; n < personality.size(); ++n)
        EXPECT_EQ((form.*PersonalityLists[n]).listIndex(), personality[n]) << (form.*PersonalityLists[n]).name();
    expectDebateBoxes(form, {0, 1, 1, 1, 1});
    // After a load both save buttons are enabled.
    EXPECT_TRUE(form.Command2.enabled());
    EXPECT_TRUE(form.Command4.enabled());
}

TEST(OfficerLoadTest, JapaneseEditionDecodesTextFieldsAsShiftJis)
{
    Form1Fixture fixture(velmoretSettings());
    fixture.putSlot(0, velmoretSettings().NewOfficerTemplate());
    Form1& form = fixture.startAndOpenRoster();
    // The family name field holds a stray byte after its zero bytes.
    expectTexts(form, {{&Form1::Text1, "山"}, {&Form1::Text2, "花子"}, {&Form1::Text3, "春風"},
                       {&Form1::Text14, "山花子"}});
    // Stored officer numbers map to the same list positions, and the model parts use position 128.
    expectPositions(form, {{&Form1::Combo38, 852}, {&Form1::Combo39, 851}, {&Form1::Combo40, 1000},
                           {&Form1::Combo30, 852}, {&Form1::Combo31, 851}, {&Form1::Combo12, 128},
                           {&Form1::Combo15, 128}});
    expectDebateBoxes(form, {1, 1, 1, 1, 0});
}

// A stored value for which a list has no position leaves the list as it was;
// the first slot shows `shownBefore`, the second holds `stored`.
struct OutOfListCase {
    const char* name;
    officer::RecordField field;
    ListOf list;
    int shownBefore;
    int stored;
    // This is stored itself, the list's none position, or shownBefore when the list has no
    // position for stored.
    int expectedPosition;
};

// Lets gtest print each case by its name instead of dumping its bytes.
void PrintTo(const OutOfListCase& c, std::ostream* out)
{
    *out << c.name;
}

class OfficerLoadListTest : public ::testing::TestWithParam<OutOfListCase> {};

TEST_P(OfficerLoadListTest, SelectsThePositionOfTheStoredValueOrKeepsTheList)
{
    const OutOfListCase& c = GetParam();
    Form1Fixture fixture;
    // Both slots come from the same template and differ only in the tested field, so any change in
    // the list comes from that field.
    OfficerRecordBytes before = velmoraSettings().NewOfficerTemplate();
    store(before, c.field, c.shownBefore);
    OfficerRecordBytes after = before;
    store(after, c.field, c.stored);
    fixture.putSlot(0, before);
    fixture.putSlot(1, after);
    Form1& form = fixture.startAndOpenRoster();
    // Guards the premise: if slot 0 did not already show shownBefore, keeping the list could not
    // be told apart from selecting that position.
    ASSERT_EQ((form.*c.list).listIndex(), c.shownBefore);

    form.List1.setListIndex(1);

    EXPECT_EQ((form.*c.list).listIndex(), c.expectedPosition);
}

// Example: BirthplaceNone stores 255 and gets 12, the last of Combo36's 13 items, while
// BirthplaceBeyondTheList stores 13 and keeps 3. Officer lists map both -1 and 1000 to 1000 but
// keep their choice for -2 and 1001. Combo16 keeps 1 for both 255 and 128.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfficerLoadListTest,
    ::testing::Values(OutOfListCase{"GenderBeyondTheList", R::Gender, &Form1::Combo26, 1, 2, 1},
                      OutOfListCase{"DeathCauseNone", R::DeathCause, &Form1::Combo35, 1, 255, 1},
                      OutOfListCase{"OfficerBeyondTheNoneEntry", R::Father, &Form1::Combo33, 5, 1001, 5},
                      OutOfListCase{"OfficerBelowNone", R::Mother, &Form1::Combo34, 5, -2, 5},
                      OutOfListCase{"OfficerNone", R::Spouse, &Form1::Combo32, 5, -1, 1000},
                      OutOfListCase{"Officer1000IsNone", R::CompatibleOfficer, &Form1::Combo37, 5, 1000, 1000},
                      OutOfListCase{"OfficerOfTheFirstSlot", R::SwornBrother1, &Form1::Combo30, 5, 850, 850},
                      OutOfListCase{"LastLikedOfficer", R::referenceEntry(R::LikedOfficers, 4), &Form1::Combo42, 5,
                                    999, 999},
                      OutOfListCase{"BirthplaceNone", R::Birthplace, &Form1::Combo36, 3, 255, 12},
                      OutOfListCase{"BirthplaceAtTheNoneEntry", R::Birthplace, &Form1::Combo36, 3, 12, 12},
                      OutOfListCase{"BirthplaceBeyondTheList", R::Birthplace, &Form1::Combo36, 3, 13, 3},
                      OutOfListCase{"SkillNone", R::Skill, &Form1::Combo1, 3, 255, 100},
                      OutOfListCase{"SkillBeyondTheList", R::Skill, &Form1::Combo1, 3, 101, 3},
                      OutOfListCase{"ModelBodyNone", R::ModelBody, &Form1::Combo16, 1, 255, 1},
                      OutOfListCase{"ModelBodyAtTheModelNoneEntry", R::ModelBody, &Form1::Combo16, 1, 128, 1},
                      OutOfListCase{"ModelPartNone", R::ModelFace, &Form1::Combo10, 3, 255, 128},
                      OutOfListCase{"ModelPartBeyondTheList", R::ModelQuiver, &Form1::Combo15, 3, 129, 3},
                      OutOfListCase{"WeaponNone", R::RightWeapon, &Form1::Combo28, 3, 255, 6},
                      OutOfListCase{"HorseBeyondTheList", R::Horse, &Form1::Combo27, 3, 7, 3},
                      OutOfListCase{"PersonalityBeyondTheList", R::DebateTopic, &Form1::Combo2, 1, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct DebateSkillsCase {
    std::uint8_t stored;
    // Expected state of Check1 to Check5 for the stored byte.
    std::array<int, 5> boxes;  // Check1..Check5
};

void PrintTo(const DebateSkillsCase& c, std::ostream* out)
{
    *out << "stored " << int(c.stored);
}

class OfficerLoadDebateSkillsTest : public ::testing::TestWithParam<DebateSkillsCase> {};

TEST_P(OfficerLoadDebateSkillsTest, EachBoxShowsItsBitWhateverItShowedBefore)
{
    const DebateSkillsCase& c = GetParam();
    Form1Fixture fixture;
    OfficerRecordBytes record = EmptySlotTemplate();
    // Slot 0 holds the bitwise complement of the tested byte, so each box starts opposite to its
    // expected state, and a box the load skipped would fail.
    officer::writeByte(record, R::DebateSkills, static_cast<std::uint8_t>(~c.stored));
    fixture.putSlot(0, record);
    officer::writeByte(record, R::DebateSkills, c.stored);
    fixture.putSlot(1, record);
    Form1& form = fixture.startAndOpenRoster();

    form.List1.setListIndex(1);

    expectDebateBoxes(form, c.boxes);
}

// The cases show Check1 to Check5 follow bits 3 to 7. 0x78 sets bits 3 to 6 and shows 1,1,1,1,0;
// 0x88 sets bits 3 and 7 and shows 1,0,0,0,1. Bits 0 to 2 (0x07) show nothing.
INSTANTIATE_TEST_SUITE_P(Cases, OfficerLoadDebateSkillsTest,
                         ::testing::Values(DebateSkillsCase{0xF0, {0, 1, 1, 1, 1}},
                                           DebateSkillsCase{0x78, {1, 1, 1, 1, 0}},
                                           DebateSkillsCase{0x07, {0, 0, 0, 0, 0}},
                                           DebateSkillsCase{0xFF, {1, 1, 1, 1, 1}},
                                           DebateSkillsCase{0x88, {1, 0, 0, 0, 1}}));

TEST(OfficerLoadTest, LoadingChangesNoRosterRow)
{
    Form1Fixture fixture;
    fixture.putSlot(0, namedRecord({0xB1, 0x69}, {0xAD, 0xB8}));  // 張 飛
    fixture.putSlot(1, namedRecord({0xC3, 0xF6}, {0xA6, 0xD0}));  // 關 羽
    Form1& form = fixture.startAndOpenRoster();

    // An edit to Text1 followed by loading another row must not be written into the roster: row 0
    // keeps its stored name.
    form.Text1.setText("趙");
    form.List1.setListIndex(1);

    EXPECT_EQ(form.List1.item(0), "張飛");
    EXPECT_EQ(form.List1.item(1), "關羽");
    EXPECT_EQ(form.Text1.text(), "關");
}

struct NameBytesCase {
    const char* name;
    std::vector<std::uint8_t> familyBytes;
    std::string shown;
};

void PrintTo(const NameBytesCase& c, std::ostream* out)
{
    *out << c.name;
}

class OfficerLoadNameTest : public ::testing::TestWithParam<NameBytesCase> {};

TEST_P(OfficerLoadNameTest, ShowsTheBytesUpToTheFirstZeroByte)
{
    Form1Fixture fixture;
    // Only slot 1 is planted, with the family field filled by exactly the given bytes. The text
    // ends at the first zero byte, and a lead byte with no second byte becomes U+FFFD.
    fixture.putSlot(1, namedRecord(GetParam().familyBytes, {'X'}));
    Form1& form = fixture.startAndOpenRoster();
    form.List1.setListIndex(1);
    EXPECT_EQ(form.Text1.text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfficerLoadNameTest,
    ::testing::Values(NameBytesCase{"AllFiveBytesWithoutAZero", {0xB1, 0x69, 0xAD, 0xB8, 'A'}, "張飛A"},
                      NameBytesCase{"NothingAfterTheFirstZero", {0xB1, 0x69, 0x00, 'Y', 'Z'}, "張"},
                      NameBytesCase{"LeadByteAtTheEnd", {'A', 'B', 'C', 'D', 0xB1}, "ABCD\uFFFD"},
                      NameBytesCase{"LeadByteBeforeTheZero", {0xB1, 0x00, 0, 0, 0}, "\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OfficerLoadTest, BiographyWithoutAZeroByteShowsAllItsBytes)
{
    Form1Fixture fixture;
    OfficerRecordBytes record = namedRecord({'A'}, {'B'});
    // Fills the whole field with two-byte characters and no zero byte, stepping two bytes at a
    // time.
    for (int n = 0; n < R::Biography.width; n += 2) {
        record[R::Biography.offset + n] = 0xB1;  // 張
        record[R::Biography.offset + n + 1] = 0x69;
    }
    fixture.putSlot(0, record);
    Form1& form = fixture.startAndOpenRoster();

    std::string expected;
    // The expected text has 250 characters, the same as the length limit set on Text14.
    for (int n = 0; n < 250; ++n)
        expected += "張";
    EXPECT_EQ(form.Text14.text(), expected);
}

class OfficerLoadOfAnUnreadableFileTest : public ::testing::TestWithParam<InPlaceOfTheOfficerFile> {
protected:
    testing_support::HangGuard hangGuard;
};

TEST_P(OfficerLoadOfAnUnreadableFileTest, ShowsZerosAndStillUnlocksSaving)
{
    Form1Fixture fixture;
    fixture.putSlot(0, velmoraSettings().NewOfficerTemplate());
    Form1& form = fixture.startAndOpenRoster();
    form.Command2.click();  // the save lock disables both buttons
    // Confirms the lock took effect, so the later checks that the buttons are enabled prove the
    // load turned them back on.
    ASSERT_FALSE(form.Command2.enabled());
    putInPlaceOfTheOfficerFile(fixture, GetParam());
    // symlink_status reads the type of the path itself without opening it, so it cannot block on
    // the pipe, and it shows whether the load replaced or created anything there.
    const auto placeBefore = std::filesystem::symlink_status(fixture.officerFile()).type();

    form.List1.setListIndex(1);

    expectTexts(form, {{&Form1::Text1, ""}, {&Form1::Text2, ""}, {&Form1::Text3, ""}, {&Form1::Text14, ""}});
    // Every numeric box reads 0, not the -1 an empty slot shows, so when nothing can be read the
    // load fills in zeros.
    for (const BoxOf box : {&Form1::Text9, &Form1::Text10, &Form1::Text11, &Form1::Text12, &Form1::Text15,
                            &Form1::Text17, &Form1::Text16, &Form1::Text4, &Form1::Text5, &Form1::Text6,
                            &Form1::Text7, &Form1::Text8, &Form1::Text13})
        EXPECT_EQ((form.*box).text(), "0") << (form.*box).name();
    EXPECT_EQ(form.Label46.caption(), "0");
    // Every list of the pages, officer lists and lists with a none entry included.
    for (const controls::Control* control : form.controls()) {
        // Combo53 and Combo29 are excluded; every other list must be at position 0, even where 0
        // is not its none entry.
        if (control->kind() != controls::ControlKind::ComboBox || control == &form.Combo53 ||
            control == &form.Combo29)
            continue;
        EXPECT_EQ(static_cast<const controls::ComboBox*>(control)->listIndex(), 0) << control->name();
    }
    expectDebateBoxes(form, {0, 0, 0, 0, 0});
    EXPECT_TRUE(form.Command2.enabled());
    EXPECT_TRUE(form.Command4.enabled());
    EXPECT_EQ(std::filesystem::symlink_status(fixture.officerFile()).type(), placeBefore)
        << "the load never creates or replaces the file";
    // The scripted host records no message for the unreadable file.
    EXPECT_EQ(fixture.host.messages.size(), 0u);
}

// Case names come from nameOf, giving Nothing and Pipe.
INSTANTIATE_TEST_SUITE_P(InPlaceOfTheFile, OfficerLoadOfAnUnreadableFileTest,
                         ::testing::Values(InPlaceOfTheOfficerFile::Nothing, InPlaceOfTheOfficerFile::Pipe),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
