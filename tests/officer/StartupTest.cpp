/*
 * Tests what the window does with the officer file at start: creating it from the build's
 * templates when it is missing, leaving an existing file alone, and reporting folders or files
 * that block creation. Each test makes a Form1Fixture with its own home folder and a host that
 * records every message; start() runs startup, so messages[0] is the missing-file notice and
 * messages[1] any error. FileSizeLimit caps the size of written files to act as a full disk. The
 * created file and the templates are also checked byte by byte against their fixed layouts.
 */
#include "Form1Fixture.h"
#include "support/FileSizeLimit.h"

#include <sys/stat.h>

namespace {

using testing_support::Form1Fixture;
using testing_support::readFile;
using testing_support::writeFile;

// Parameterised on a pointer to each build's settings; the instantiation below lists all three.
class StartupTest : public ::testing::TestWithParam<const BuildSettings*> {};

TEST_P(StartupTest, CreatesTheOfficerFileFromTheTemplatesAfterSayingSo)
{
    Form1Fixture fixture(*GetParam());
    // Starts true, so a message that never appears fails the check; the callback runs while the
    // message is up and records whether the file exists yet.
    bool existedWhileShown = true;
    fixture.host.whileMessageShown = [&](const auto&) { existedWhileShown = std::filesystem::exists(fixture.officerFile()); };
    fixture.start();

    ASSERT_EQ(fixture.host.messages.size(), 1u);
    EXPECT_EQ(fixture.host.messages[0].text, "登錄武將檔不存在　　　\r\r已自動建立武將檔");
    EXPECT_EQ(fixture.host.messages[0].title, "訊息");
    EXPECT_EQ(fixture.host.messages[0].style, controls::MessageStyle::Question);
    EXPECT_FALSE(existedWhileShown) << "the message comes before the file";
    // createdFile takes no build, so all three builds must write identical files.
    EXPECT_EQ(fixture.fileBytes(), Form1Fixture::createdFile());
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, StartupTest,
                         ::testing::Values(&velmoraSettings(), &velmorineSettings(), &velmoretSettings()));

TEST(StartupFileTest, CreatedFileHasTheGameLayout)
{
    const auto bytes = Form1Fixture::createdFile();
    // 129418 bytes in all, with the ten-character marker at bytes 8 through 17.
    ASSERT_EQ(bytes.size(), 129418u);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 18), "KOEI%SAN11");
    EXPECT_EQ(bytes[2], 0xFE);
    EXPECT_EQ(bytes[28], 0x17);
    for (int n = 0; n < 150; ++n)
        EXPECT_EQ(bytes[officer::OfficerFile::slotOffset(n)], 0) << "slot " << n << " is empty";
    // 113640 + 48 * 322 = 129096; the furthest byte read, +57, is 129153, inside the 129418-byte
    // file.
    const std::size_t lastTrailerEntry = 113640 + 48 * 322;
    EXPECT_EQ(bytes[lastTrailerEntry + 50], 0xFF);
    EXPECT_EQ(bytes[lastTrailerEntry + 56], 0x02);
    EXPECT_EQ(bytes[lastTrailerEntry + 57], 0x00);
}

TEST(StartupFileTest, EmptySlotTemplateHoldsNoneValues)
{
    const OfficerRecordBytes& empty = EmptySlotTemplate();
    EXPECT_EQ(empty[53], 0xFF);   // face number -1
    EXPECT_EQ(empty[113], 1);     // leadership 1
    EXPECT_EQ(empty[144], 0xFF);
    EXPECT_EQ(empty[146], 0);     // horse 0
    EXPECT_EQ(empty[735], 0);     // sworn brother: officer 0, not none
}

TEST(StartupFileTest, NewOfficerTemplatesDifferOnlyWhereTheBuildsDo)
{
    const OfficerRecordBytes& chinese = velmoraSettings().NewOfficerTemplate();
    // Checked by address: both Chinese builds hand out the same template object, not merely equal
    // bytes.
    EXPECT_EQ(&velmorineSettings().NewOfficerTemplate(), &chinese);
    EXPECT_EQ(std::vector<std::uint8_t>(chinese.begin(), chinese.begin() + 15),
              (std::vector<std::uint8_t>{0xD4, 0xCE, 0, 0, 0, 0xD4, 0xCE, 0, 0, 0, 0xD4, 0xCE, 0xD4, 0xCE, 0}));
    const OfficerRecordBytes& japanese = velmoretSettings().NewOfficerTemplate();
    EXPECT_EQ(japanese[4], 0x97);
    EXPECT_EQ(std::vector<std::uint8_t>(japanese.begin() + 15, japanese.begin() + 21),
              (std::vector<std::uint8_t>{0x83, 0x7A, 0x83, 0x51, 0x83, 0x63}));
    // In the Japanese template bytes 152 to 157 repeat bytes 0, 1, 5, 6, 7 and 8 of the same
    // record.
    EXPECT_EQ(std::vector<std::uint8_t>(japanese.begin() + 152, japanese.begin() + 158),
              (std::vector<std::uint8_t>{japanese[0], japanese[1], japanese[5], japanese[6], japanese[7], japanese[8]}));
}

TEST(StartupExistingFileTest, AnExistingFileOfAnyLengthIsLeftAlone)
{
    Form1Fixture fixture;
    // Three bytes is far shorter than a created file, yet startup neither reports nor rewrites it:
    // only a missing file is created.
    const std::vector<std::uint8_t> shortFile = {1, 2, 3};
    writeFile(fixture.officerFile(), shortFile);
    fixture.start();
    EXPECT_TRUE(fixture.host.messages.empty());
    EXPECT_EQ(fixture.fileBytes(), shortFile);
}

TEST(StartupExistingFileTest, FolderThatCannotBeCreatedIsReportedWithItsPath)
{
    Form1Fixture fixture;
    // A file where the KOEI folder should be.
    writeFile(fixture.home.documents() / "KOEI", {0});
    fixture.start();
    ASSERT_EQ(fixture.host.messages.size(), 2u);
    EXPECT_EQ(fixture.host.messages[1].title, " 錯誤");
    EXPECT_EQ(fixture.host.messages[1].style, controls::MessageStyle::Exclamation);
    // The error names the path that blocked creation, so the folder's name appears in the message
    // text.
    EXPECT_NE(fixture.host.messages[1].text.find("KOEI"), std::string::npos) << fixture.host.messages[1].text;
}

TEST(StartupCreationFailureTest, AFileTheDiskCutsShortIsNeverLeftAndTheNextStartCreatesItWhole)
{
    Form1Fixture fixture;
    {
        // The limit lasts only for this block, so the second start below writes with no limit.
        const testing_support::FileSizeLimit fullDisk(65536);
        fixture.start();
    }
    ASSERT_EQ(fixture.host.messages.size(), 2u);
    EXPECT_EQ(fixture.host.messages[1].title, " 錯誤");
    EXPECT_NE(fixture.host.messages[1].text.find("MakeData.s11"), std::string::npos) << fixture.host.messages[1].text;
    // is_empty needs the folder to exist, so startup made it; yet the cut-short write left neither
    // the officer file nor its temporary file there.
    EXPECT_TRUE(std::filesystem::is_empty(fixture.officerFile().parent_path())) << "neither the file nor a temporary one";

    // A second start finds the file still missing and creates it whole.
    fixture.start();
    EXPECT_EQ(fixture.fileBytes(), Form1Fixture::createdFile());
}

TEST(StartupCreationFailureTest, AFolderWhereTheTemporaryFileGoesIsToldAndKept)
{
    Form1Fixture fixture;
    std::filesystem::path inTheWay = fixture.officerFile();
    inTheWay += ".tmp";
    // A folder named like the temporary file blocks the write; the error gives that path and says
    // it is a folder, and startup removes neither it nor creates the file.
    std::filesystem::create_directories(inTheWay);
    fixture.start();

    ASSERT_EQ(fixture.host.messages.size(), 2u);
    const std::string& told = fixture.host.messages[1].text;
    EXPECT_NE(told.find("MakeData.s11.tmp"), std::string::npos) << told;
    EXPECT_NE(told.find("這是資料夾"), std::string::npos) << told;
    EXPECT_FALSE(std::filesystem::exists(fixture.officerFile()));
    EXPECT_TRUE(std::filesystem::is_directory(inTheWay));
}

TEST(StartupCreationFailureTest, ALinkToAFileNotYetThereGetsTheFileCreatedWhereItPoints)
{
    Form1Fixture fixture;
    const std::filesystem::path synced = fixture.home.root() / "Synced" / "MakeData.s11";
    std::filesystem::create_directories(synced.parent_path());
    std::filesystem::create_directories(fixture.officerFile().parent_path());
    // The officer path is a link to a file not yet there; creation writes through it and leaves
    // the link itself in place.
    std::filesystem::create_symlink(synced, fixture.officerFile());
    fixture.start();

    ASSERT_EQ(fixture.host.messages.size(), 1u) << "told that the file is missing, then created";
    EXPECT_TRUE(std::filesystem::is_symlink(fixture.officerFile()));
    EXPECT_EQ(readFile(synced), Form1Fixture::createdFile());
}

TEST(StartupExistingFileTest, MissingDocumentsFolderIsReportedAndNotCreated)
{
    Form1Fixture fixture;
    // remove deletes the documents folder only when it is empty; startup then reports the folder
    // missing and does not make it again.
    std::filesystem::remove(fixture.home.documents());
    fixture.start();
    ASSERT_EQ(fixture.host.messages.size(), 2u);
    EXPECT_NE(fixture.host.messages[1].text.find("文件資料夾不存在"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(fixture.home.documents()));
}

TEST(StartupExistingFileTest, JapaneseEditionUsesItsOwnFolder)
{
    Form1Fixture fixture(velmoretSettings());
    fixture.start();
    // The Japanese build's file is created at this path under the documents folder.
    EXPECT_TRUE(std::filesystem::exists(fixture.home.documents() / "KOEI" / "San11" / "SaveData" / "MakeData.s11"));
}

}  // namespace
