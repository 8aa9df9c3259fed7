/*
 * Tests locations::CreateSaveDataFolder against a throw-away TestHome whose registry names the
 * Documents folder. It must build the game folders and SaveData below Documents and accept a
 * second call. It must reuse a game folder whose name differs only in case. It must report a
 * missing Documents folder rather than create it.
 */
#include "settings/BuildSettings.h"
#include "settings/Locations.h"
#include "platform/FileError.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::TestHome;

TEST(CreateSaveDataFolderTest, CreatesTheGameFoldersBelowDocuments)
{
    TestHome home;
    locations::CreateSaveDataFolder(velmoretSettings(), home.registry());
    EXPECT_TRUE(std::filesystem::is_directory(home.documents() / "KOEI" / "San11" / "SaveData"));
    // Already there: nothing to do.
    EXPECT_NO_THROW(locations::CreateSaveDataFolder(velmoretSettings(), home.registry()));
}

TEST(CreateSaveDataFolderTest, UsesAGameFolderSpelledInAnotherCase)
{
    TestHome home;
    std::filesystem::create_directories(home.documents() / "koei" / "SAN11 TC");
    locations::CreateSaveDataFolder(velmoraSettings(), home.registry());
    EXPECT_TRUE(std::filesystem::is_directory(home.documents() / "koei" / "SAN11 TC" / "SaveData"));
    // No second, upper-case tree may appear beside the existing one.
    EXPECT_FALSE(std::filesystem::exists(home.documents() / "KOEI"));
}

TEST(CreateSaveDataFolderTest, NeverCreatesDocumentsItself)
{
    TestHome home;
    std::filesystem::remove(home.documents());
    try {
        locations::CreateSaveDataFolder(velmoraSettings(), home.registry());
        // Reached only when no FileError was thrown.
        ADD_FAILURE() << "a missing Documents folder was not reported";
    } catch (const platform::FileError& error) {
        EXPECT_EQ(error.path(), home.documents());
        // The message must carry the expected text; the streamed what() shows the actual message
        // when it does not.
        EXPECT_NE(std::string(error.what()).find("文件資料夾不存在"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(home.documents()));
}

}  // namespace
