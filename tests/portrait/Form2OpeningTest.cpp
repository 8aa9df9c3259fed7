/*
 * Tests what the image settings window holds once it opens. The tests cover how player face files
 * in the face-data folder become the Added faces, and which category and item a face-number text
 * preselects. They also cover folders that yield no added face, how the face-data folder is found
 * or created, and previews from a face archive that is cut short or missing. No case may produce a
 * message box.
 */
#include "Form2Fixture.h"

#include "platform/ByteFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using portrait::FaceCategory;

// Files are matched regardless of letter case but sorted by byte value, so "SAN11FACE01.FCE" comes
// before "San11Face00.fce". List4 keeps each file's count, including the zero count. List5 gives
// each item's file index and List6 its face index within that file, so 3001 is file 2, face 1, and
// shows 0x41.
TEST_F(Form2Fixture, PlayerFaceFilesBecomeTheAddedFacesInFileNameOrder)
{
    addPlayerFaceFile("San11Face02.fce", 3000, 2);
    addPlayerFaceFile("SAN11FACE01.FCE", 2200, 3);
    addPlayerFaceFile("San11Face00.fce", 2500, 0);
    portrait::Form2& window = open("3001");

    EXPECT_EQ(window.File1, (std::vector<std::string>{"SAN11FACE01.FCE", "San11Face00.fce", "San11Face02.fce"}));
    EXPECT_EQ(window.List4, (std::vector<int>{3, 0, 2}));
    EXPECT_EQ(window.Combo5.items(), (std::vector<std::string>{"2200", "2201", "2202", "3000", "3001"}));
    EXPECT_EQ(window.List5, (std::vector<int>{0, 0, 0, 2, 2}));
    EXPECT_EQ(window.addedFaceFileName(4), "San11Face02.fce");
    EXPECT_EQ(window.List6, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_TRUE(window.Option4.value());
    EXPECT_EQ(window.Combo5.text(), "3001");
    EXPECT_EQ(shownMark(), 0x41);
}

// What the window opens on for the text of the main window's face-number box.
struct Preselection {
    const char* faceNumber;
    std::optional<FaceCategory> category;  // none when no item holds the text
    int position;                          // in the category's list
    const char* item;
    int previewedEntry;  // the face archive entry shown, -1 for a player's face
    int shownMark;
};

std::ostream& operator<<(std::ostream& out, const Preselection& preselection)
{
    return out << '"' << preselection.faceNumber << '"';
}

constexpr std::uint8_t GameFaceMark = 0x99;
constexpr std::uint8_t SecondFileMark = 0x50;

class PreselectionTest : public Form2Fixture, public ::testing::WithParamInterface<Preselection> {
protected:
    PreselectionTest()
    {
        addPlayerFaceFile("San11Face01.fce", 2200, 3);
        addPlayerFaceFile("San11Face02.fce", 3000, 2, SecondFileMark);
    }
};

// The chosen row must be enabled with the expected item. Every other row stays off and disabled at
// index 0.
TEST_P(PreselectionTest, OpensOnTheFirstItemThatHoldsTheFaceNumberText)
{
    const Preselection& expected = GetParam();
    if (expected.previewedEntry >= 0)
        markGameFace(expected.previewedEntry, GameFaceMark);
    portrait::Form2& window = open(expected.faceNumber);

    for (const CategoryRow& row : categoryRows(window)) {
        SCOPED_TRACE(row.list.name());
        const bool chosen = expected.category == row.category;
        EXPECT_EQ(row.option.value(), chosen);
        EXPECT_EQ(row.list.enabled(), chosen);
        EXPECT_EQ(row.list.listIndex(), chosen ? expected.position : 0);
        if (chosen) {
            EXPECT_EQ(row.list.text(), expected.item);
        }
    }
    EXPECT_EQ(window.Command3.enabled(), expected.category.has_value()) << "爆擊圖片";
    EXPECT_TRUE(window.Command2.enabled());
    EXPECT_TRUE(window.Option4.enabled());
    EXPECT_EQ(shownMark(), expected.shownMark);
    EXPECT_TRUE(host.messages.empty());
}

// An item is chosen when its text holds the face-number text anywhere, and the lists are searched
// in category order. So "130" finds "2130 女 031", "" finds the first historical item, and "220"
// stops at 0220 (position 216) before 2200. With no match, the preview still shows archive entry
// 790. Test names cannot be empty, hence "Empty".
INSTANTIATE_TEST_SUITE_P(
    FaceNumberTexts, PreselectionTest,
    ::testing::Values(Preselection{"12", FaceCategory::Historical, 12, "0012 許褚", 12, GameFaceMark},
                      Preselection{"0012", FaceCategory::Historical, 12, "0012 許褚", 12, GameFaceMark},
                      Preselection{"1001", FaceCategory::Alternate, 0, "1001 張飛", 765, GameFaceMark},
                      Preselection{"2173", FaceCategory::NewOfficer, 173, "2173 女 074", 963, GameFaceMark},
                      // Not a face number of its own, but the digits of a new-officer face.
                      Preselection{"130", FaceCategory::NewOfficer, 130, "2130 女 031", 920, GameFaceMark},
                      Preselection{"", FaceCategory::Historical, 0, "0000 楊奉", 0, GameFaceMark},
                      // "2200" of the player's holds it too, but the game's faces come first.
                      Preselection{"220", FaceCategory::Historical, 216, "0220 陳登", 216, GameFaceMark},
                      Preselection{"abc", std::nullopt, 0, "", 790, GameFaceMark},
                      Preselection{"2199", std::nullopt, 0, "", 790, GameFaceMark},
                      Preselection{"2202", FaceCategory::Added, 2, "2202", -1, 0x42},
                      Preselection{"3001", FaceCategory::Added, 4, "3001", -1, SecondFileMark + 1}),
    [](const auto& info) { return *info.param.faceNumber ? "Text" + std::string(info.param.faceNumber) : "Empty"; });

// Folders whose player face files give no face to add.
enum class NoFaceFolder { NoMatchingFile, OnlyEmptyFaceCounts, HeaderCutShort };

std::string nameOf(NoFaceFolder folder)
{
    // Indexed by the enumerator's value, so the array must follow NoFaceFolder's order.
    const char* names[] = {"NoMatchingFile", "OnlyEmptyFaceCounts", "HeaderCutShort"};
    return names[static_cast<int>(folder)];
}

std::ostream& operator<<(std::ostream& out, NoFaceFolder folder)
{
    return out << nameOf(folder);
}

class NoAddedFaceTest : public Form2Fixture, public ::testing::WithParamInterface<NoFaceFolder> {};

TEST_P(NoAddedFaceTest, LeavesTheAddedCategoryUnavailable)
{
    std::vector<int> faceCounts;
    switch (GetParam()) {
    case NoFaceFolder::NoMatchingFile:
        // A wrong extension, a name without the prefix, and a directory with a matching name all
        // give no file, so List4 stays empty.
        addPlayerFaceFile("San11Face01.bak", 2200, 3);
        addPlayerFaceFile("Face01.fce", 2200, 3);
        std::filesystem::create_directories(faceDataFolder() / "San11Face02.fce");
        break;
    case NoFaceFolder::OnlyEmptyFaceCounts:
        addPlayerFaceFile("San11Face01.fce", 2200, 0);
        // Both files are listed in List4 with their counts, but neither adds an item.
        addPlayerFaceFile("San11Face02.fce", 2300, -2);
        faceCounts = {0, -2};
        break;
    case NoFaceFolder::HeaderCutShort:
        // The first face number is there, the face count is not: it reads as zero.
        makeSparseFile(faceDataFolder() / "San11Face01.fce", 10, {{8, 0x98}, {9, 0x08}});
        faceCounts = {0};
        break;
    }
    // 2199 matches no item, so nothing is preselected in any case.
    portrait::Form2& window = open("2199");

    EXPECT_FALSE(window.Option4.enabled());
    EXPECT_EQ(window.Combo5.listCount(), 0);
    EXPECT_EQ(window.Combo5.listIndex(), -1);
    EXPECT_TRUE(window.List5.empty());
    EXPECT_TRUE(window.List6.empty());
    EXPECT_EQ(window.List4, faceCounts);
    EXPECT_FALSE(window.Command3.enabled());
    EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(PlayerFaceFiles, NoAddedFaceTest,
                         ::testing::Values(NoFaceFolder::NoMatchingFile, NoFaceFolder::OnlyEmptyFaceCounts,
                                           NoFaceFolder::HeaderCutShort),
                         [](const auto& info) { return nameOf(info.param); });

TEST_F(Form2Fixture, AMissingFaceDataFolderIsCreatedInTheGamesDocumentsFolder)
{
    const auto gameDocuments = faceDataFolder().parent_path();
    // Only the game's documents folder exists beforehand; the window must add FaceData and nothing
    // else inside it.
    std::filesystem::create_directories(gameDocuments);
    portrait::Form2& window = open("12");

    EXPECT_TRUE(std::filesystem::is_directory(faceDataFolder()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(gameDocuments), {}), 1) << "FaceData alone";
    EXPECT_FALSE(window.Option4.enabled());
    EXPECT_TRUE(window.Option1.value());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Form2Fixture, AFaceDataFolderThatCannotBeCreatedGivesNoFacesAndNoMessage)
{
    // Without the folders above FaceData, creating it fails quietly, and higher folders are not
    // created. The historical face is still found.
    portrait::Form2& window = open("12");

    EXPECT_FALSE(std::filesystem::exists(home.documents() / "KOEI")) << "only the last folder is created";
    EXPECT_FALSE(window.Option4.enabled());
    EXPECT_TRUE(window.Option1.value());
    EXPECT_EQ(window.Combo1.text(), "0012 許褚");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Form2Fixture, TheFaceDataFolderIsFoundWhateverItsLettersCase)
{
    addPlayerFaceFile("San11Face01.fce", 2200, 3);
    const auto lowerCase = faceDataFolder().parent_path() / "facedata";
    // The window must use the lower-case folder it finds rather than create a second FaceData.
    std::filesystem::rename(faceDataFolder(), lowerCase);
    portrait::Form2& window = open("2201");

    EXPECT_TRUE(window.Option4.value());
    EXPECT_EQ(shownMark(), 0x41);
    EXPECT_FALSE(std::filesystem::exists(faceDataFolder())) << "no second folder beside it";
}

// The face archive cut short or gone: the preview shows what can be read.
struct ShortArchive {
    const char* name;
    std::optional<std::uint64_t> archiveSize;  // none: no archive at all
    int shownMark;
    int lastPixelByte;
};

std::ostream& operator<<(std::ostream& out, const ShortArchive& archive)
{
    return out << archive.name;
}

class ShortArchiveTest : public Form2Fixture, public ::testing::WithParamInterface<ShortArchive> {};

constexpr std::uint64_t Entry12 = portrait::FaceDataStart + portrait::FaceEntryStride * 12;
constexpr std::uint8_t LastPixelMark = 0x77;

TEST_P(ShortArchiveTest, PreviewsWhatCanBeReadWithoutAMessage)
{
    const ShortArchive& archive = GetParam();
    const auto path = pathOf(GameFile::FaceArchive);
    // Marks both the first and the last pixel byte of entry 12 before cutting the file, so the
    // preview shows how much of the face was read.
    markGameFace(12, GameFaceMark);
    platform::ByteFile::open(path, platform::ByteFile::Access::ReadWrite)
        .writeAt(Entry12 + portrait::FacePixelBlockSize - 1, std::vector<std::uint8_t>{LastPixelMark});
    if (archive.archiveSize)
        std::filesystem::resize_file(path, *archive.archiveSize);
    else
        std::filesystem::remove(path);
    portrait::Form2& window = open("12");

    EXPECT_TRUE(window.Option1.value());
    EXPECT_EQ(shownMark(), archive.shownMark);
    if (window.Picture1.picture()) {
        // The picture keeps its full size whatever the archive holds. Bytes past the end of the
        // file come out as zero.
        EXPECT_EQ(window.Picture1.picture()->encoded.size(), 172854u);
        EXPECT_EQ(window.Picture1.picture()->encoded.back(), archive.lastPixelByte);
    }
    EXPECT_TRUE(host.messages.empty());

    // After a short read, the window still works.
    window.Option2.setValue(true);
    EXPECT_TRUE(window.Combo2.enabled()) << "the window goes on working";
}

INSTANTIATE_TEST_SUITE_P(
    FaceArchive, ShortArchiveTest,
    ::testing::Values(
        ShortArchive{"HoldsTheWholeFace", Entry12 + portrait::FacePixelBlockSize, GameFaceMark, LastPixelMark},
        ShortArchive{"EndsInsideTheFace", Entry12 + 1000, GameFaceMark, 0},
        ShortArchive{"EndsBeforeTheFace", Entry12, 0, 0}, ShortArchive{"Missing", std::nullopt, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
