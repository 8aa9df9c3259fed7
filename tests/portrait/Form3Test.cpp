#include "Form2Fixture.h"
#include "Form2State.h"
#include "SparseFileContent.h"

#include "platform/ByteFile.h"
#include "portrait/FaceLists.h"
#include "portrait/ResourceArchive.h"
#include "settings/BitmapHeaders.h"
#include "support/PipeFixtures.h"
#include "support/PermissionsBindRoot.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The critical-hit picture window: which byte of which file it reads and
// writes for the face chosen in the image settings window, what it shows,
// and how it hands back to that window.

namespace {

using portrait::FaceCategory;
using GameFile = GameInstallFixture::GameFile;
using FaceFilesContent = std::map<GameFile, SparseFileContent>;

std::uint64_t pictureOffset(int picture)
{
    return portrait::CritPictureDataStart + portrait::CritPictureStride * picture;
}

// The first pixel byte of picture i, which no other picture shares.
std::uint8_t pictureMark(int picture)
{
    return static_cast<std::uint8_t>(0x80 + picture);
}

// A face as the main window names it when the image settings window opens,
// and where its critical-hit number lies.
struct Face {
    const char* name;
    const char* faceNumber;
    FaceCategory category;
    GameFile file;
    std::uint64_t offset;
};

void PrintTo(const Face& face, std::ostream* out)
{
    *out << face.name;
}

// By face number for the game's faces, whatever their place in the list; by
// the face's place j in its own file for a player's face.
const Face HistoricalFace0{"HistoricalFace0", "0000", FaceCategory::Historical, GameFile::FaceArchive, 22};
const Face FirstAlternateFace{"FirstAlternateFace1001", "1001", FaceCategory::Alternate, GameFile::FaceArchive, 4026};
const Face LastNewOfficerFace{"NewOfficerFace2173", "2173", FaceCategory::NewOfficer, GameFile::FaceArchive, 8714};
const Face ThirdPlayerFace{"PlayerFaceJ2", "3002", FaceCategory::Added, GameFile::AddedFace, 30};

// The image settings window over an installation whose resource archive
// holds 62 marked pictures and whose face-data folder holds one player face
// file with faces 3000 to 3002.
class CritPictureWindow : public Form2Fixture {
protected:
    CritPictureWindow()
    {
        const auto archive = pathOf(GameFile::ResourceArchive);
        makeSparseFile(archive, pictureOffset(portrait::CritPictureCount), {});
        auto opened = platform::ByteFile::open(archive, platform::ByteFile::Access::ReadWrite);
        for (int picture = 0; picture < portrait::CritPictureCount; ++picture)
            opened.writeAt(pictureOffset(picture), std::vector{pictureMark(picture)});
        addPlayerFaceFile(std::string(AddedFaceFileName), 3000, 3);
    }

    void store(const Face& face, std::uint8_t critPictureNumber)
    {
        platform::ByteFile::open(pathOf(face.file), platform::ByteFile::Access::ReadWrite)
            .writeAt(face.offset, std::vector{critPictureNumber});
    }

    // "爆擊圖片"; the window it opened, or nullptr.
    portrait::Form3* pressCritPicture()
    {
        form->Command3.click();
        return form->openCritPictureWindow();
    }

    FaceFilesContent faceFilesContent() const
    {
        return {{GameFile::FaceArchive, sparseContentOf(pathOf(GameFile::FaceArchive))},
                {GameFile::AddedFace, sparseContentOf(pathOf(GameFile::AddedFace))}};
    }

    bool isShown(const controls::Form& window) const { return std::ranges::count(host.shownForms, &window) == 1; }

    // The first pixel byte of the picture shown, -1 for an empty box.
    static int previewedMark(const portrait::Form3& window)
    {
        const auto& picture = window.Picture1.picture();
        return picture ? picture->encoded.at(resources::BitmapHeaderSize) : -1;
    }
};

class CritPictureOfFace : public CritPictureWindow, public ::testing::WithParamInterface<Face> {};

TEST_P(CritPictureOfFace, ShowsTheStoredPictureAndApplyChangesOnlyItsByte)
{
    const Face& face = GetParam();
    store(face, 5);
    portrait::Form2& imageSettings = open(face.faceNumber);
    ASSERT_EQ(choiceOf(imageSettings).optionsOn, std::vector{face.category});
    const FaceFilesContent before = faceFilesContent();

    portrait::Form3* window = pressCritPicture();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Text1, face.offset);
    EXPECT_EQ(window->Combo1.listIndex(), 5);
    EXPECT_EQ(previewedMark(*window), pictureMark(5));
    EXPECT_TRUE(isShown(*window));
    EXPECT_FALSE(isShown(imageSettings));

    for (const int picked : {17, 61, 40}) {
        window->Combo1.choose(picked);
        EXPECT_EQ(previewedMark(*window), pictureMark(picked)) << picked;
    }
    EXPECT_EQ(faceFilesContent(), before) << "a pick writes nothing";

    window->Command1.click();
    EXPECT_EQ(form->openCritPictureWindow(), nullptr);
    EXPECT_TRUE(isShown(imageSettings));
    FaceFilesContent expected = before;
    expected[face.file] = before.at(face.file).with(face.offset, 40);
    EXPECT_EQ(faceFilesContent(), expected);

    window = pressCritPicture();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Combo1.listIndex(), 40) << "opened again on the written number";
    EXPECT_EQ(previewedMark(*window), pictureMark(40));
    EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Faces, CritPictureOfFace,
                         ::testing::Values(HistoricalFace0, FirstAlternateFace, LastNewOfficerFace, ThirdPlayerFace),
                         [](const auto& info) { return std::string(info.param.name); });

class StoredCritPictureNumber : public CritPictureWindow, public ::testing::WithParamInterface<int> {};

// The first and the last picture are chosen and shown; a number without a
// picture chooses and shows nothing. Applying what was opened changes no byte.
TEST_P(StoredCritPictureNumber, IsSelectedWhenItHasAnItemAndApplyingItKeepsTheFile)
{
    const int stored = GetParam();
    const bool hasItem = stored < portrait::CritPictureCount;
    store(HistoricalFace0, static_cast<std::uint8_t>(stored));
    portrait::Form2& imageSettings = open(HistoricalFace0.faceNumber);
    const FaceFilesContent before = faceFilesContent();

    portrait::Form3* window = pressCritPicture();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Combo1.listIndex(), hasItem ? stored : -1);
    EXPECT_EQ(window->Combo1.text(), hasItem ? portrait::critPictureItems().at(stored) : "");
    EXPECT_EQ(previewedMark(*window), hasItem ? pictureMark(stored) : -1);

    window->Command1.click();
    EXPECT_EQ(form->openCritPictureWindow(), nullptr);
    EXPECT_TRUE(isShown(imageSettings));
    EXPECT_EQ(faceFilesContent(), before);
    EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Numbers, StoredCritPictureNumber, ::testing::Values(0, 61, 62, 255));

// However Form3 is left, Form2 comes back as it was hidden, its load not run
// again: a player face file added meanwhile is not listed.
struct Leaving {
    const char* name;
    std::function<void(portrait::Form3&)> leave;
    bool writes;
};

void PrintTo(const Leaving& leaving, std::ostream* out)
{
    *out << leaving.name;
}

class LeavingCritPictureWindow : public CritPictureWindow, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingCritPictureWindow, ShowsTheImageSettingsWindowAsItWasLeft)
{
    store(FirstAlternateFace, 7);
    portrait::Form2& imageSettings = open("2000");
    imageSettings.Text1.setText("張飛");
    imageSettings.Command1.click();
    markGameFace(portrait::AlternateFaceFirstEntry, 0x5A);
    imageSettings.List1.choose(1);
    const Form2Choice choice = choiceOf(imageSettings);
    const Form2SearchResult searchResult = searchResultOf(imageSettings);
    const FaceFilesContent before = faceFilesContent();

    portrait::Form3* window = pressCritPicture();
    ASSERT_NE(window, nullptr);
    window->Combo1.choose(9);
    addPlayerFaceFile("San11Face02.fce", 4000, 2);
    GetParam().leave(*window);

    EXPECT_EQ(form->openCritPictureWindow(), nullptr);
    EXPECT_TRUE(isShown(imageSettings));
    EXPECT_EQ(choiceOf(imageSettings), choice);
    EXPECT_EQ(searchResultOf(imageSettings), searchResult);
    EXPECT_EQ(shownMark(), 0x5A);
    FaceFilesContent expected = before;
    if (GetParam().writes)
        expected[GameFile::FaceArchive] = before.at(GameFile::FaceArchive).with(FirstAlternateFace.offset, 9);
    EXPECT_EQ(faceFilesContent(), expected);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingCritPictureWindow,
                         ::testing::Values(Leaving{"Apply", [](portrait::Form3& w) { w.Command1.click(); }, true},
                                           Leaving{"CloseBox", [](portrait::Form3& w) { w.unload(); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What can go wrong with a face's file between the listing of the faces and
// the read or write of its byte, and the reason the player is given.
struct FileProblem {
    const char* name;
    std::function<void(const std::filesystem::path&, std::uint64_t offset)> cause;
    const char* reason;
    bool failsReading;
    int accessRefused;  // R_OK or W_OK when the problem is a permission, else 0
};

void PrintTo(const FileProblem& problem, std::ostream* out)
{
    *out << problem.name;
}

const std::vector<FileProblem> FileProblems = {
    {"Missing", [](const auto& file, std::uint64_t) { std::filesystem::remove(file); }, "找不到檔案或資料夾", true, 0},
    {"EndsBeforeItsByte",
     [](const auto& file, std::uint64_t offset) { std::filesystem::resize_file(file, offset); }, "檔案太短", true, 0},
    {"IsAFolder",
     [](const auto& file, std::uint64_t) {
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
     },
     "這是資料夾，不是檔案", true, 0},
    {"NoAccess",
     [](const auto& file, std::uint64_t) { std::filesystem::permissions(file, std::filesystem::perms::none); },
     "沒有存取權限", true, R_OK},
    {"ReadOnly",
     [](const auto& file, std::uint64_t) { std::filesystem::permissions(file, std::filesystem::perms::owner_read); },
     "沒有存取權限", false, W_OK},
    {"IsAPipe",
     [](const auto& file, std::uint64_t) { testing_support::replaceWithPipe(file); },
     "這不是一般檔案", true, 0},
};

std::vector<FileProblem> problemsThatFailReading()
{
    std::vector<FileProblem> problems;
    std::ranges::copy_if(FileProblems, std::back_inserter(problems), &FileProblem::failsReading);
    return problems;
}

// What a failed access must leave as it was: whether the path is a file, a
// folder or nothing, and a file's content where it can be read.
struct PathState {
    std::filesystem::file_type type;
    std::optional<SparseFileContent> content;
    bool operator==(const PathState&) const = default;
};

PathState stateOf(const std::filesystem::path& path)
{
    const auto type = std::filesystem::status(path).type();
    const bool readable = type == std::filesystem::file_type::regular && testing_support::mayAccess(path.c_str(), R_OK);
    return {type, readable ? std::optional(sparseContentOf(path)) : std::nullopt};
}

class FaceFileProblem : public CritPictureWindow,
                        public ::testing::WithParamInterface<std::tuple<Face, FileProblem>> {
protected:
    // Root, too, is stopped by the permissions that some problems take away;
    // a pipe that would make an open wait ends the test instead of the run.
    testing_support::PermissionsBindRoot permissionsBindRoot;
    testing_support::HangGuard hangGuard;

    // Causes the problem with the face's file.
    void cause(const Face& face, const FileProblem& problem)
    {
        const auto file = pathOf(face.file);
        problem.cause(file, face.offset);
        if (problem.accessRefused != 0) {
            ASSERT_FALSE(testing_support::mayAccess(file.c_str(), problem.accessRefused));
        }
    }

    // One " 錯誤" message that names the file and the reason.
    void expectToldOnce(const Face& face, const FileProblem& problem)
    {
        ASSERT_EQ(host.messages.size(), 1u);
        const auto& message = host.messages.front();
        EXPECT_EQ(message.title, " 錯誤");
        EXPECT_EQ(message.style, controls::MessageStyle::Exclamation);
        EXPECT_NE(message.text.find(pathOf(face.file).string()), std::string::npos) << message.text;
        EXPECT_NE(message.text.find(problem.reason), std::string::npos) << message.text;
    }
};

std::string problemCaseName(const ::testing::TestParamInfo<std::tuple<Face, FileProblem>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

using CritPictureWindowNotOpened = FaceFileProblem;

// The image settings window stays as it was, and the critical-hit window
// does not open on a made-up number.
TEST_P(CritPictureWindowNotOpened, WhenTheFacesByteCannotBeRead)
{
    const auto& [face, problem] = GetParam();
    portrait::Form2& imageSettings = open(face.faceNumber);
    const Form2Choice choice = choiceOf(imageSettings);
    ASSERT_NO_FATAL_FAILURE(cause(face, problem));
    const PathState caused = stateOf(pathOf(face.file));

    imageSettings.Command3.click();

    EXPECT_EQ(imageSettings.openCritPictureWindow(), nullptr);
    expectToldOnce(face, problem);
    EXPECT_TRUE(isShown(imageSettings));
    EXPECT_EQ(choiceOf(imageSettings), choice);
    EXPECT_EQ(stateOf(pathOf(face.file)), caused);
}

INSTANTIATE_TEST_SUITE_P(Problems, CritPictureWindowNotOpened,
                         ::testing::Combine(::testing::Values(FirstAlternateFace, ThirdPlayerFace),
                                            ::testing::ValuesIn(problemsThatFailReading())),
                         problemCaseName);

using CritPictureNotWritten = FaceFileProblem;

// Nothing is written, created or lengthened, and the window stays open so
// that the player can close it.
TEST_P(CritPictureNotWritten, WhenTheFacesByteCannotBeWritten)
{
    const auto& [face, problem] = GetParam();
    portrait::Form2& imageSettings = open(face.faceNumber);
    portrait::Form3* window = pressCritPicture();
    ASSERT_NE(window, nullptr);
    window->Combo1.choose(9);
    ASSERT_NO_FATAL_FAILURE(cause(face, problem));
    const auto otherFile = face.file == GameFile::FaceArchive ? GameFile::AddedFace : GameFile::FaceArchive;
    const PathState caused = stateOf(pathOf(face.file));
    const PathState other = stateOf(pathOf(otherFile));

    window->Command1.click();

    expectToldOnce(face, problem);
    EXPECT_EQ(stateOf(pathOf(face.file)), caused);
    EXPECT_EQ(stateOf(pathOf(otherFile)), other);
    ASSERT_EQ(imageSettings.openCritPictureWindow(), window);
    EXPECT_TRUE(isShown(*window));
    EXPECT_FALSE(isShown(imageSettings));
    EXPECT_EQ(previewedMark(*window), pictureMark(9));

    window->unload();
    EXPECT_TRUE(isShown(imageSettings));
    EXPECT_EQ(stateOf(pathOf(face.file)), caused);
}

INSTANTIATE_TEST_SUITE_P(Problems, CritPictureNotWritten,
                         ::testing::Combine(::testing::Values(FirstAlternateFace, ThirdPlayerFace),
                                            ::testing::ValuesIn(FileProblems)),
                         problemCaseName);

// The pictures are only looked at: a missing archive clears the picture, a
// short one shows black past its end, and neither says anything.
TEST_F(CritPictureWindow, AMissingResourceArchiveShowsNoPicture)
{
    std::filesystem::remove(pathOf(GameFile::ResourceArchive));
    store(HistoricalFace0, 5);
    open(HistoricalFace0.faceNumber);

    portrait::Form3* window = pressCritPicture();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Combo1.listIndex(), 5);
    EXPECT_EQ(window->Picture1.picture(), nullptr);
    window->Combo1.choose(6);
    EXPECT_EQ(window->Picture1.picture(), nullptr);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CritPictureWindow, AShortResourceArchiveShowsBlackWhereItEnds)
{
    constexpr std::uint64_t PixelBytesKept = 1000;
    const auto archive = pathOf(GameFile::ResourceArchive);
    platform::ByteFile::open(archive, platform::ByteFile::Access::ReadWrite)
        .writeAt(pictureOffset(5) + 2 * PixelBytesKept, std::vector<std::uint8_t>{0xEE});
    std::filesystem::resize_file(archive, pictureOffset(5) + PixelBytesKept);
    store(HistoricalFace0, 5);
    open(HistoricalFace0.faceNumber);

    portrait::Form3* window = pressCritPicture();
    ASSERT_NE(window, nullptr);
    const auto blackFrom = [&](std::size_t pixelByte) {
        const auto& picture = window->Picture1.picture();
        EXPECT_NE(picture, nullptr);
        if (!picture)
            return false;
        const auto& bytes = picture->encoded;
        EXPECT_EQ(bytes.size(), resources::BitmapHeaderSize + portrait::CritPicturePixelBlockSize);
        return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(resources::BitmapHeaderSize + pixelByte),
                           bytes.end(), [](std::uint8_t byte) { return byte == 0; });
    };
    EXPECT_EQ(previewedMark(*window), pictureMark(5));
    EXPECT_TRUE(blackFrom(PixelBytesKept));
    window->Combo1.choose(6);
    EXPECT_TRUE(blackFrom(0));
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
