#include "Form2Fixture.h"
#include "SparseFileContent.h"

#include "platform/ByteFile.h"
#include "portrait/FileLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

// The face-data folder is created and listed as "FaceData" and its files are
// opened as "faceData\" + name. Where a system keeps both spellings side by
// side, each holding a file of the same name, every read and write must go
// to the file that was listed, never to its namesake in the other folder.

namespace {

constexpr int ChosenFace = 2;  // face 3002, the third of each file
constexpr std::uint8_t ListedMark = 0x40;
constexpr std::uint8_t NamesakeMark = 0x60;
constexpr std::uint8_t ListedCritPicture = 5;
constexpr std::uint8_t NamesakeCritPicture = 9;

class BothFaceDataSpellings;

struct FaceFileUse {
    const char* name;
    // Does something with face 3002, chosen in the open image settings
    // window, and checks that the listed file was the one used.
    std::function<void(BothFaceDataSpellings&)> useAndCheck;
};

void PrintTo(const FaceFileUse& use, std::ostream* out)
{
    *out << use.name;
}

class BothFaceDataSpellings : public Form2Fixture, public ::testing::WithParamInterface<FaceFileUse> {
public:
    using Form2Fixture::shownMark;

    BothFaceDataSpellings()
    {
        addPlayerFaceFile(std::string(AddedFaceFileName), 3000, 3, ListedMark);
        setCritPicture(faceDataFolder(), ListedCritPicture);
        const auto namesakeFolder = faceDataFolder().parent_path() / "faceData";
        std::filesystem::copy(faceDataFolder(), namesakeFolder);
        const auto namesake = namesakeFolder / AddedFaceFileName;
        platform::ByteFile::open(namesake, platform::ByteFile::Access::ReadWrite)
            .writeAt(portrait::AddedFaceDataStart + portrait::FaceEntryStride * ChosenFace,
                     std::vector{static_cast<std::uint8_t>(NamesakeMark + ChosenFace)});
        setCritPicture(namesakeFolder, NamesakeCritPicture);
        namesakeBefore = sparseContentOf(namesake);
        namesakePath = namesake;
    }

    std::uint8_t listedCritPicture() const
    {
        return platform::ByteFile::open(pathOf(GameFile::AddedFace), platform::ByteFile::Access::Read)
            .readAt(portrait::critPictureNumberOffset(ChosenFace), 1)
            .at(0);
    }

    portrait::Form3& openCritPictureWindow()
    {
        form->Command3.click();
        portrait::Form3* window = form->openCritPictureWindow();
        if (!window)
            throw std::logic_error("the critical-hit picture window did not open");
        return *window;
    }

protected:
    SparseFileContent namesakeBefore;
    std::filesystem::path namesakePath;

private:
    static void setCritPicture(const std::filesystem::path& folder, std::uint8_t picture)
    {
        platform::ByteFile::open(folder / AddedFaceFileName, platform::ByteFile::Access::ReadWrite)
            .writeAt(portrait::critPictureNumberOffset(ChosenFace), std::vector{picture});
    }
};

TEST_P(BothFaceDataSpellings, OnlyTheListedFolderIsUsed)
{
    portrait::Form2& window = open("3002");
    ASSERT_TRUE(window.Option4.value());
    ASSERT_EQ(window.Combo5.text(), "3002");

    GetParam().useAndCheck(*this);

    EXPECT_EQ(sparseContentOf(namesakePath), namesakeBefore) << "the namesake is never written";
    EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Uses, BothFaceDataSpellings,
    ::testing::Values(
        FaceFileUse{"Preview",
                    [](BothFaceDataSpellings& test) { EXPECT_EQ(test.shownMark(), ListedMark + ChosenFace); }},
        FaceFileUse{"CritPictureRead",
                    [](BothFaceDataSpellings& test) {
                        EXPECT_EQ(test.openCritPictureWindow().Combo1.listIndex(), ListedCritPicture);
                    }},
        FaceFileUse{"CritPictureWrite",
                    [](BothFaceDataSpellings& test) {
                        portrait::Form3& window = test.openCritPictureWindow();
                        window.Combo1.choose(17);
                        window.Command1.click();
                        EXPECT_EQ(test.listedCritPicture(), 17);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
