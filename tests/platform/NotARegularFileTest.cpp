#include "platform/ByteFile.h"
#include "platform/FileError.h"
#include "platform/Registry.h"

#include "TemporaryFolder.h"
#include "support/PipeFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A pipe or a device where a file is expected is refused at once, like a file
// that cannot be read: opening a pipe the ordinary way would wait for a
// writer for ever, and the window with it. Every test here ends its process
// instead of waiting.

namespace platform {
namespace {

using platform_test::readText;
using platform_test::TemporaryFolder;
using platform_test::writeText;

constexpr std::string_view NotARegularFileReason = "這不是一般檔案，而是管道、裝置或通訊端";

struct NotAFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> putInPlaceOf;
};

const NotAFile NotFiles[] = {
    {"Pipe", [](const std::filesystem::path& path) { testing_support::replaceWithPipe(path); }},
    {"Device", [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/null", path); }},
};

struct FileUse {
    const char* name;
    std::function<void(const std::filesystem::path&)> use;
};

const FileUse FileUses[] = {
    {"OpenForReading", [](const auto& path) { ByteFile::open(path, ByteFile::Access::Read); }},
    {"OpenForWriting", [](const auto& path) { ByteFile::open(path, ByteFile::Access::ReadWrite); }},
    {"Create", [](const auto& path) { ByteFile::create(path); }},
    {"ReadWhole", [](const auto& path) { readWholeFile(path); }},
    {"CopyFrom", [](const auto& path) { copyFile(path, path.parent_path() / "copy"); }},
};

class NotARegularFileTest : public ::testing::Test {
protected:
    testing_support::HangGuard hangGuard;
    TemporaryFolder folder;
};

TEST_F(NotARegularFileTest, IsRefusedWithItsPathWhateverTheUse) {
    for (const NotAFile& notAFile : NotFiles) {
        for (const FileUse& fileUse : FileUses) {
            const auto path = folder / (std::string(notAFile.name) + fileUse.name);
            notAFile.putInPlaceOf(path);
            try {
                fileUse.use(path);
                ADD_FAILURE() << notAFile.name << " " << fileUse.name << ": no exception";
            } catch (const FileError& error) {
                EXPECT_EQ(error.path(), path) << notAFile.name << " " << fileUse.name;
                EXPECT_EQ(error.reason(), NotARegularFileReason) << notAFile.name << " " << fileUse.name;
            }
            EXPECT_FALSE(std::filesystem::is_regular_file(path)) << "left in its place";
            EXPECT_FALSE(std::filesystem::exists(folder / "copy"));
        }
    }
}

// The officer file's backup is made whole beside its place and then takes
// it, so a pipe there is replaced without ever being opened; a pipe where
// the copy is made first is refused, naming the backup.
TEST_F(NotARegularFileTest, CopiesReplaceAPipeAtTheirDestinationAndRefuseOneAtTheirTemporaryFile) {
    writeText(folder / "MakeData.s11", "officers");
    testing_support::replaceWithPipe(folder / "MakeData.bak");
    copyFile(folder / "MakeData.s11", folder / "MakeData.bak");
    EXPECT_EQ(readText(folder / "MakeData.bak"), "officers");

    std::filesystem::remove(folder / "MakeData.bak");
    testing_support::replaceWithPipe(folder / "MakeData.bak.tmp");
    try {
        copyFile(folder / "MakeData.s11", folder / "MakeData.bak");
        ADD_FAILURE() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), folder / "MakeData.bak");
        EXPECT_NE(error.reason().find(NotARegularFileReason), std::string::npos) << error.reason();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "MakeData.bak"));
}

// The registry file is read like any other: a pipe in its place is refused
// as an unreadable store, both for reading and for writing a value.
TEST_F(NotARegularFileTest, ARegistryFileThatIsAPipeIsRefused) {
    testing_support::replaceWithPipe(folder / "hkcu.ini");
    IniRegistry registry(folder / "hkcu.ini");
    EXPECT_THROW(registry.read(PersonalValuePath), FileError);
    EXPECT_THROW(registry.write(PersonalValuePath, "/srv/documents"), FileError);
}

// user-dirs.dirs only says where Documents is; one that cannot be read says
// nothing, like a missing one.
TEST_F(NotARegularFileTest, AUserDirsFileThatIsAPipeSetsNothing) {
    const std::string home = (folder / "home").string();
    const platform_test::ScopedEnvironment homeVariable{"HOME", home};
    const platform_test::ScopedEnvironment configVariable{"XDG_CONFIG_HOME", (folder / "config").string()};
    std::filesystem::create_directories(folder / "config");
    testing_support::replaceWithPipe(folder / "config" / "user-dirs.dirs");
    const IniRegistry registry(folder / "hkcu.ini");
    EXPECT_EQ(documentsFolder(registry), home + "/Documents");
}

}  // namespace
}  // namespace platform
