/*
 * Checks that copyFile, writeWholeFile and IniRegistry::write follow a symbolic link at the target
 * path. The file the link leads to gets the content, the link keeps the exact text it held, and no
 * ".tmp" file is left anywhere below the test folder. A link that leads to no writable place must
 * throw FileError naming the link and change nothing. The fixture builds a SaveData folder holding
 * the source file and the link, and a Synced folder for the link targets.
 */
#include "platform/ByteFile.h"
#include "platform/FileError.h"
#include "platform/Registry.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Writes that replace a whole file go where a symbolic link at the path
// points: the link stays, its target gets the content.
namespace platform {
namespace {

using platform_test::readText;
using platform_test::TemporaryFolder;
using platform_test::writeText;
namespace fs = std::filesystem;

// Every file below `folder` whose name ends in ".tmp", however deep.
std::vector<fs::path> temporaryFilesBelow(const fs::path& folder) {
    std::vector<fs::path> found;
    // The search is recursive, so a temporary file left in Synced, beside the link's target, is
    // found as well.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

// Members are initialised in declaration order. The folder therefore exists before the paths built
// from it, and those paths exist before the constructor body creates the folders and the source
// file.
class LinkedFileTest : public ::testing::Test {
protected:
    // The saves folder holds the link; the synced folder holds what it points to.
    LinkedFileTest() {
        fs::create_directories(saves);
        fs::create_directories(synced);
        writeText(saves / "MakeData.s11", "officers");
    }

    TemporaryFolder folder;
    fs::path saves = folder / "SaveData";
    fs::path synced = folder / "Synced";
    fs::path link = saves / "MakeData.bak";
};

TEST_F(LinkedFileTest, WholeFileWritesReplaceTheLinksTargetAndKeepTheLink) {
    using Write = std::function<void(const fs::path&)>;
    // The two whole-file writers, copyFile and writeWholeFile, each run against every link shape
    // below.
    const Write writes[] = {
        [this](const fs::path& to) { copyFile(saves / "MakeData.s11", to); },
        [](const fs::path& to) {
            const std::string text = "officers";
            writeWholeFile(to, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        },
    };
    const struct {
        const char* what;
        fs::path pointsTo;  // as the link holds it
        fs::path target;    // the file that must get the content
        bool targetExists;
    } links[] = {
        {"absolute", synced / "MakeData.bak", synced / "MakeData.bak", true},
        {"relative", "../Synced/MakeData.bak", synced / "MakeData.bak", true},
        {"missing target", synced / "new.bak", synced / "new.bak", false},
        {"link to a link", saves / "second", synced / "MakeData.bak", true},
    };
    for (const Write& write : writes) {
        for (const auto& c : links) {
            SCOPED_TRACE(c.what);
            // Everything is rebuilt for each case so that output from an earlier case cannot
            // satisfy a later one.
            fs::remove_all(synced);
            fs::create_directories(synced);
            fs::remove(link);
            fs::remove(saves / "second");
            fs::create_symlink(c.pointsTo, link);
            // "second" is made in every case but used only by the link-to-a-link case.
            fs::create_symlink(synced / "MakeData.bak", saves / "second");
            if (c.targetExists)
                writeText(c.target, "old backup");

            write(link);

            EXPECT_TRUE(fs::is_symlink(link));
            // read_symlink returns the stored text, so a link rewritten as an absolute path, or
            // replaced by a regular file, fails here.
            EXPECT_EQ(fs::read_symlink(link), c.pointsTo);
            EXPECT_EQ(readText(c.target), "officers");
            EXPECT_EQ(temporaryFilesBelow(folder.path()), std::vector<fs::path>{});
        }
    }
}

// A link into a missing folder, or a link to itself whose resolution never ends, must throw
// FileError naming the link with a non-empty reason. The link must stay as it was, the missing
// folder must not be created, and no temporary file may remain.
TEST_F(LinkedFileTest, ALinkThatLeadsNowhereWritableIsToldAndChangesNothing) {
    const struct {
        const char* what;
        fs::path pointsTo;
    } links[] = {
        {"target folder missing", synced / "gone" / "MakeData.bak"},
        {"link to itself", "MakeData.bak"},
    };
    for (const auto& c : links) {
        SCOPED_TRACE(c.what);
        fs::remove(link);
        fs::create_symlink(c.pointsTo, link);
        try {
            copyFile(saves / "MakeData.s11", link);
            ADD_FAILURE() << "no exception";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), link);
            EXPECT_FALSE(error.reason().empty());
        }
        EXPECT_EQ(fs::read_symlink(link), c.pointsTo);
        EXPECT_FALSE(fs::exists(synced / "gone"));
        EXPECT_EQ(temporaryFilesBelow(folder.path()), std::vector<fs::path>{});
    }
}

// The registry file reached through a link keeps its other section. The new section is appended
// after a blank line, into the link's target, and the link itself survives.
TEST_F(LinkedFileTest, TheRegistryFileBehindALinkStaysALink) {
    const fs::path dotfiles = folder / "dotfiles" / "hkcu.ini";
    writeText(dotfiles, "[HKEY_CURRENT_USER\\Software\\Other]\nKept=1\n");
    const fs::path config = folder / "config" / "hkcu.ini";
    fs::create_directories(config.parent_path());
    fs::create_symlink(dotfiles, config);

    IniRegistry(config).write("HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install\\InstallInfo", "/games/");

    EXPECT_TRUE(fs::is_symlink(config));
    EXPECT_EQ(readText(dotfiles),
              "[HKEY_CURRENT_USER\\Software\\Other]\nKept=1\n\n"
              "[HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install]\nInstallInfo=/games/\n");
    EXPECT_EQ(temporaryFilesBelow(folder.path()), std::vector<fs::path>{});
}

}  // namespace
}  // namespace platform
