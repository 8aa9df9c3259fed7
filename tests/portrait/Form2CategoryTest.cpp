/*
 * Tests choosing a category and a face in the image settings window, and leaving it by applying or
 * by the close box. The fixture adds two player face files, so the Added list holds five items:
 * 2200..2202 from the first file and 3000..3001 from the second. ListedFaceTest marks the expected
 * archive entry and then opens on a number that matches no face, so each case starts with no
 * category on. Preview checks compare shownMark with the byte written at the face's first pixel:
 * GameFaceMark for archive entries, and the file's first mark plus the face's index for player
 * faces.
 */
#include "Form2Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

// Choosing a category and a face in the image settings window, and leaving it
// with "套用並返回" or the close box.

namespace {

using portrait::FaceCategory;

// Sparse archive entries read as zero, so this nonzero byte shows that the preview read the one
// marked entry and not some unmarked one.
constexpr std::uint8_t GameFaceMark = 0x99;
// The second file's faces start at 0x50 so that they differ from the first file's 0x40..0x42; face
// 3001 is index 1 there and shows 0x51.
constexpr std::uint8_t SecondFileMark = 0x50;
// Matches no face, so the window opens without a category.
constexpr const char* NoFaceNumber = "2199";

std::string nameOf(FaceCategory category)
{
    // Indexed by the enumerator's integer value, so the order must match FaceCategory's order from
    // 0 to 3; the result names the parameterized cases.
    const char* names[] = {"Historical", "Alternate", "NewOfficer", "Added"};
    return names[static_cast<int>(category)];
}

// The window over two player face files: 2200..2202 and 3000..3001.
class Form2CategoryTest : public Form2Fixture {
protected:
    Form2CategoryTest()
    {
        addPlayerFaceFile("San11Face01.fce", 2200, 3);
        addPlayerFaceFile("San11Face02.fce", 3000, 2, SecondFileMark);
    }

    controls::OptionButton& optionOf(FaceCategory category) { return rowOf(category).option; }
    controls::ComboBox& listOf(FaceCategory category) { return rowOf(category).list; }
    // Searches the four rows from categoryRows and throws instead of returning a row for a missing
    // category. The row is returned by value but holds references to the controls of *form, so
    // open must already have been called, and the references last only as long as that form.
    CategoryRow rowOf(FaceCategory category)
    {
        for (const CategoryRow& row : categoryRows(*form)) {
            if (row.category == category)
                return row;
        }
        throw std::logic_error("no such category");
    }

    // Requires exactly one entry for the main window, so showing it twice also fails.
    bool mainWindowShown() const { return std::ranges::count(host.shownForms, &mainWindow) == 1; }
};

// A face in one of the lists and what choosing it shows and applies.
struct ListedFace {
    FaceCategory category;
    int position;
    int previewedEntry;  // the face archive entry shown, -1 for a player's face
    int shownMark;
    // The text the main window's face-number box must hold after "套用並返回".
    const char* appliedText;
};

std::ostream& operator<<(std::ostream& out, const ListedFace& face)
{
    return out << nameOf(face.category) << ' ' << face.position;
}

class ListedFaceTest : public Form2CategoryTest, public ::testing::WithParamInterface<ListedFace> {
protected:
    void SetUp() override
    {
        // The mark is written before open because the window reads the archive while it opens.
        // Player faces need no mark here, since addPlayerFaceFile already wrote theirs.
        if (GetParam().previewedEntry >= 0)
            markGameFace(GetParam().previewedEntry, GameFaceMark);
        open(NoFaceNumber);
    }
};

// The first item of each list, as the load leaves them.
class FirstFaceTest : public ListedFaceTest {};

TEST_P(FirstFaceTest, ChoosingTheCategoryEnablesOnlyItsListAndPreviewsItsItem)
{
    const ListedFace& face = GetParam();
    ASSERT_FALSE(form->Command3.enabled());
    optionOf(face.category).setValue(true);

    for (const CategoryRow& row : categoryRows(*form)) {
        SCOPED_TRACE(row.list.name());
        EXPECT_EQ(row.option.value(), row.category == face.category);
        EXPECT_EQ(row.list.enabled(), row.category == face.category);
        EXPECT_EQ(row.list.listIndex(), 0);
    }
    EXPECT_TRUE(form->Command3.enabled()) << "爆擊圖片";
    EXPECT_EQ(shownMark(), face.shownMark);
}

// Each list starts at its own archive entry: 0 for historical faces, 765 for alternate ones and
// 790 for new-officer ones. The first Added item, 2200, shows the first file's first mark, 0x40.
INSTANTIATE_TEST_SUITE_P(Categories, FirstFaceTest,
                         ::testing::Values(ListedFace{FaceCategory::Historical, 0, 0, GameFaceMark, "0000"},
                                           ListedFace{FaceCategory::Alternate, 0, 765, GameFaceMark, "1001"},
                                           ListedFace{FaceCategory::NewOfficer, 0, 790, GameFaceMark, "2000"},
                                           ListedFace{FaceCategory::Added, 0, -1, 0x40, "2200"}),
                         [](const auto& info) { return nameOf(info.param.category); });

// Faces further down the lists.
class ChosenFaceTest : public ListedFaceTest {};

TEST_P(ChosenFaceTest, ClickingTheItemPreviewsItsFace)
{
    const ListedFace& face = GetParam();
    listOf(face.category).choose(face.position);
    EXPECT_EQ(shownMark(), face.shownMark);
}

TEST_P(ChosenFaceTest, ApplyWritesItsFaceNumberIntoTheMainWindowAndCloses)
{
    const ListedFace& face = GetParam();
    optionOf(face.category).setValue(true);
    listOf(face.category).choose(face.position);
    form->Command2.click();

    EXPECT_EQ(mainWindow.Text9.text(), face.appliedText);
    EXPECT_TRUE(form->isUnloaded());
    EXPECT_TRUE(mainWindowShown());
    EXPECT_TRUE(host.messages.empty());
}

// Historical positions are archive entries, but the numbers have gaps, so position 764 holds face
// 0833. Other lists add their position to their start: alternate 24 gives 765+24=789 (face 1566),
// new-officer 173 gives 790+173=963 (face 2173). Added position 4 is the second file's face 1,
// which shows 0x51.
INSTANTIATE_TEST_SUITE_P(
    Lists, ChosenFaceTest,
    ::testing::Values(ListedFace{FaceCategory::Historical, 1, 1, GameFaceMark, "0001"},
                      // Position and number part where numbers are missing from the list.
                      ListedFace{FaceCategory::Historical, 764, 764, GameFaceMark, "0833"},
                      ListedFace{FaceCategory::Alternate, 0, 765, GameFaceMark, "1001"},
                      ListedFace{FaceCategory::Alternate, 24, 789, GameFaceMark, "1566"},
                      ListedFace{FaceCategory::NewOfficer, 0, 790, GameFaceMark, "2000"},
                      ListedFace{FaceCategory::NewOfficer, 173, 963, GameFaceMark, "2173"},
                      ListedFace{FaceCategory::Added, 2, -1, 0x42, "2202"},
                      ListedFace{FaceCategory::Added, 4, -1, SecondFileMark + 1, "3001"}),
    [](const auto& info) { return nameOf(info.param.category) + std::to_string(info.param.position); });

// Entry 795 (790+5) is unmarked and reads as 0. Switching back to the historical category restores
// Combo1's item 12 and its marked preview, while Combo3 keeps its index 5.
TEST_F(Form2CategoryTest, SwitchingCategoriesKeepsEachListsItem)
{
    markGameFace(12, GameFaceMark);
    open("12");
    form->Option3.setValue(true);
    form->Combo3.choose(5);
    EXPECT_EQ(shownMark(), 0);

    form->Option1.setValue(true);
    EXPECT_EQ(form->Combo1.text(), "0012 許褚");
    EXPECT_EQ(form->Combo3.listIndex(), 5);
    EXPECT_EQ(shownMark(), GameFaceMark);
}

TEST_F(Form2CategoryTest, AFaceNumberOfManyDigitsIsAppliedWhole)
{
    // 12345 still fits the int16 first face number, and it has more than four digits.
    addPlayerFaceFile("San11Face03.fce", 12345, 1);
    open("12345");
    ASSERT_TRUE(form->Option4.value());
    form->Command2.click();
    EXPECT_EQ(mainWindow.Text9.text(), "12345");
}

TEST_F(Form2CategoryTest, ApplyWithoutACategoryKeepsTheFaceNumber)
{
    // With no item holding "abc", no category is on. Choosing an item in Combo1 without turning
    // its option on does not change what apply writes back.
    open("abc");
    form->Combo1.choose(7);
    form->Command2.click();

    EXPECT_EQ(mainWindow.Text9.text(), "abc");
    EXPECT_TRUE(form->isUnloaded());
    EXPECT_TRUE(mainWindowShown());
}

TEST_F(Form2CategoryTest, TheCloseBoxLeavesTheFaceNumberAlone)
{
    open("12");
    // Moves the historical list to check that the close box discards the choice. After unloading,
    // the form must be gone from shownForms and the main window shown.
    form->Combo1.choose(100);
    form->unload();

    EXPECT_EQ(mainWindow.Text9.text(), "12");
    EXPECT_TRUE(mainWindowShown());
    EXPECT_EQ(std::ranges::count(host.shownForms, form.get()), 0);
}

TEST_F(Form2CategoryTest, TheNextOpeningStartsAfreshFromTheFolder)
{
    open("3001");
    form->Text1.setText("張");
    form->Command2.click();
    // Changes the folder between two openings. The second opening must list 500 from the new
    // San11Face00.fce first, drop 3000..3001, and clear the search box, the result list and the
    // search button's state.
    std::filesystem::remove(faceDataFolder() / "San11Face02.fce");
    addPlayerFaceFile("San11Face00.fce", 500, 1);

    open(NoFaceNumber);
    EXPECT_EQ(form->Combo5.items(), (std::vector<std::string>{"500", "2200", "2201", "2202"}));
    EXPECT_EQ(form->addedFaceFileName(0), "San11Face00.fce");
    for (const CategoryRow& row : categoryRows(*form))
        EXPECT_FALSE(row.option.value()) << row.list.name();
    EXPECT_EQ(form->Text1.text(), "");
    EXPECT_EQ(form->List1.listCount(), 0);
    EXPECT_FALSE(form->Command1.enabled());
}

}  // namespace
