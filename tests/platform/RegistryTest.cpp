/*
 * Tests IniRegistry, which stores values under backslash paths in an INI file. The last segment is
 * the value name, and the rest is the bracketed section. Names match without regard to case and
 * keep their first spelling. Writes keep every other line and line ending, while quoted values
 * read without their quotes. Text a line cannot hold is refused with std::invalid_argument.
 * openUserRegistry and documentsFolder are tested under their own HOME and XDG_CONFIG_HOME: the
 * registry's place is chosen, and the Documents folder comes from Personal, then user-dirs.dirs,
 * then HOME.
 */
#include "platform/FileError.h"
#include "platform/Registry.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

using platform_test::readText;
using platform_test::TemporaryFolder;
using platform_test::writeText;

// Its last segment, InstallInfo, is the value name, and everything before it forms the section
// header.
constexpr std::string_view InstallInfo = "HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install\\InstallInfo";

// The registry's file sits in a "config" folder that does not exist yet. Member order makes
// folder, then file, then registry.
class IniRegistryTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path file = folder / "config" / "hkcu.ini";
    IniRegistry registry{file};
};

// The write must create the missing folder and file. The header is the path without its last
// segment.
TEST_F(IniRegistryTest, WriteCreatesTheFileItsFolderAndTheSection) {
    registry.write(InstallInfo, "C:\\Koei\\San11\\");
    EXPECT_EQ(readText(file),
              "[HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install]\n"
              "InstallInfo=C:\\Koei\\San11\\\n");
    EXPECT_EQ(registry.read(InstallInfo), "C:\\Koei\\San11\\");
}

// Only an exact section and value name match. A value of a parent section, a sibling value, or a
// similar section reads as nullopt.
TEST_F(IniRegistryTest, MissingFileKeyOrValueReadsNothing) {
    EXPECT_EQ(registry.read(InstallInfo), std::nullopt);
    registry.write(InstallInfo, "x");
    EXPECT_EQ(registry.read("HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install\\Other"), std::nullopt);
    EXPECT_EQ(registry.read("HKEY_CURRENT_USER\\Software\\Koei\\San11\\Install\\InstallInfo"), std::nullopt);
    // A value of a parent key is not one of the child key.
    EXPECT_EQ(registry.read("HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\InstallInfo"), std::nullopt);
}

// The second write, in a different case, updates the same line. The header and the value name keep
// the spelling from the first write.
TEST_F(IniRegistryTest, KeyAndValueNamesIgnoreCaseAndKeepTheFirstSpelling) {
    registry.write("HKEY_CURRENT_USER\\Software\\Koei\\SAN11 Tc\\Install\\InstallInfo", "first");
    EXPECT_EQ(registry.read(InstallInfo), "first");
    EXPECT_EQ(registry.read("hkey_current_user\\software\\koei\\san11 tc\\install\\installinfo"), "first");

    registry.write("HKEY_CURRENT_USER\\SOFTWARE\\KOEI\\San11 TC\\INSTALL\\INSTALLINFO", "second");
    EXPECT_EQ(readText(file), "[HKEY_CURRENT_USER\\Software\\Koei\\SAN11 Tc\\Install]\nInstallInfo=second\n");
}

// Leading and trailing spaces, '=', brackets, ';' and quotes must all come back unchanged. So "
// padded " must not be trimmed, and "\"\"" must not read as empty.
TEST_F(IniRegistryTest, ValuesComeBackVerbatim) {
    for (const std::string_view value : {"", "   ", " padded ", "a=b=c", "=", "D:\\遊戲\\三國志11\\", "[x]", ";x",
                                         "\"quoted\"", " \"padded\" ", "\"", "\"\"", "\"open", "close\""}) {
        registry.write(InstallInfo, value);
        EXPECT_EQ(registry.read(InstallInfo), value);
    }
}

// The file is written by hand with CRLF endings. Surrounding blanks are trimmed, and one outer
// pair of quotes is removed only when the trimmed value both starts and ends with a quote. So "
// \"/home/me/my docs\"\t" gives the bare path, and "\"\"inner\"\"" keeps its inner quotes.
TEST_F(IniRegistryTest, QuotedValuesReadWithoutTheirQuotes) {
    const std::pair<std::string, std::string> cases[] = {
        {"\"C:\\Game\\San11\\\"", "C:\\Game\\San11\\"},
        {" \"/home/me/my docs\"\t", "/home/me/my docs"},
        {"\"\"", ""},
        {"\"\"inner\"\"", "\"inner\""},
        // Not enclosed in quotes: as written.
        {"\"", "\""},
        {"\"open", "\"open"},
        {"close\"", "close\""},
        {"a \"b\"", "a \"b\""},
    };
    for (const auto& [written, read] : cases) {
        writeText(file, "[HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install]\r\nInstallInfo=" + written + "\r\n");
        EXPECT_EQ(registry.read(InstallInfo), read) << written;
    }
}

// The hand-written file has a comment, a line with no '=', CRLF lines, and a last line with no
// newline.
TEST_F(IniRegistryTest, WriteKeepsEverythingElse) {
    writeText(file,
              "; hand-written\n"
              "[HKEY_CURRENT_USER\\Software\\Other]\n"
              "Name = kept as written\n"
              "\n"
              "not a value line\n"
              "[HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install]\r\n"
              "InstallInfo=old\r\n"
              "Other=1\n"
              "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
              "Personal=/home/p/Docs");
    // InstallInfo is changed in place, keeping its CRLF. Added goes straight after its existing
    // header, the unterminated last line gains "\n", and the new section is appended after a blank
    // line.
    registry.write(InstallInfo, "new");
    registry.write("HKEY_CURRENT_USER\\Software\\Other\\Added", "a");
    registry.write("HKEY_CURRENT_USER\\Software\\New\\Value", "v");
    EXPECT_EQ(readText(file),
              "; hand-written\n"
              "[HKEY_CURRENT_USER\\Software\\Other]\n"
              "Added=a\n"
              "Name = kept as written\n"
              "\n"
              "not a value line\n"
              "[HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install]\r\n"
              "InstallInfo=new\r\n"
              "Other=1\n"
              "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
              "Personal=/home/p/Docs\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\New]\n"
              "Value=v\n");
    // The lookup ignores case, and the value is everything after '=', so its leading space
    // survives.
    EXPECT_EQ(registry.read("HKEY_CURRENT_USER\\Software\\Other\\name"), " kept as written");
    EXPECT_EQ(registry.read(PersonalValuePath), "/home/p/Docs");
    // Nothing is left behind by the replacement of the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

// Values with a newline or CR are refused. So are value names containing '=' or ';', a key with a
// newline, and a path with no backslash. Each throws invalid_argument with a message in the
// interface's language, and the file keeps its one earlier value.
TEST_F(IniRegistryTest, RefusesWhatALineCannotHold) {
    registry.write(InstallInfo, "kept");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {InstallInfo, "two\nlines"},
        {InstallInfo, "carriage\r"},
        {"HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install\\a=b", "x"},
        {"HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install\\;comment", "x"},
        {"HKEY_CURRENT_USER\\Software\\Two\nLines\\Value", "x"},
        {"NoKey", "x"},
    };
    for (const auto& [valuePath, value] : cases) {
        try {
            registry.write(valuePath, value);
            ADD_FAILURE() << valuePath << ": no exception";
        } catch (const std::invalid_argument& refusal) {
            // Told to the player as it stands, in the interface's language.
            EXPECT_TRUE(std::string_view(refusal.what()).starts_with("登錄")) << refusal.what();
        }
    }
    EXPECT_EQ(readText(file), "[HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install]\nInstallInfo=kept\n");
}

// A regular file stands where the registry's folder would be, so the write fails with FileError
// rather than invalid_argument.
TEST_F(IniRegistryTest, AStoreThatCannotBeWrittenThrowsFileError) {
    writeText(folder / "file", "");
    IniRegistry blocked(folder / "file" / "hkcu.ini");
    EXPECT_THROW(blocked.write(InstallInfo, "x"), FileError);
}

// Each test gets its own HOME and XDG_CONFIG_HOME.
class UserFoldersTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    std::string home = (folder / "home").string();
    std::string config = (folder / "config").string();
    // The members set HOME and XDG_CONFIG_HOME for the whole test, so no case reads the real
    // user's folders.
    platform_test::ScopedEnvironment homeVariable{"HOME", home};
    platform_test::ScopedEnvironment configVariable{"XDG_CONFIG_HOME", config};
};

// XDG_CONFIG_HOME is used only when it is set, non-empty and absolute. Unset, empty or relative
// values fall back to HOME/.config.
TEST_F(UserFoldersTest, UserRegistryLiesInTheConfigFolder) {
    struct Case {
        std::optional<std::string> xdgConfigHome;
        std::string expected;
    };
    const Case cases[] = {
        {config, config + "/hkcu.ini"},
        {std::nullopt, home + "/.config/hkcu.ini"},
        {"", home + "/.config/hkcu.ini"},
        {"relative/config", home + "/.config/hkcu.ini"},
    };
    for (const Case& c : cases) {
        const platform_test::ScopedEnvironment variable("XDG_CONFIG_HOME", c.xdgConfigHome);
        const auto registry = openUserRegistry();
        // The reference dynamic_cast throws std::bad_cast if openUserRegistry returns some other
        // kind of registry.
        EXPECT_EQ(dynamic_cast<const IniRegistry&>(*registry).file().string(), c.expected);
    }
}

// A Personal value wins over user-dirs.dirs, and an empty one counts as unset. XDG_DOCUMENTS_DIR
// has $HOME expanded and escaped quotes undone, and is ignored when relative. A missing key or a
// missing file leaves HOME/Documents.
TEST_F(UserFoldersTest, DocumentsFolderPrefersPersonalThenUserDirsThenHome) {
    struct Case {
        std::optional<std::string> personal;
        std::optional<std::string> userDirs;
        std::string expected;
    };
    const Case cases[] = {
        {"/mnt/c/Users/Player/Documents", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "/mnt/c/Users/Player/Documents"},
        {"", std::nullopt, home + "/Documents"},
        {std::nullopt, "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         home + "/Dokumente"},
        {std::nullopt, "XDG_DOCUMENTS_DIR=\"/srv/my \\\"docs\\\"/\"\n", "/srv/my \"docs\""},
        {std::nullopt, "XDG_DOCUMENTS_DIR=\"relative\"\n", home + "/Documents"},
        {std::nullopt, "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", home + "/Documents"},
        {std::nullopt, std::nullopt, home + "/Documents"},
    };
    for (const Case& c : cases) {
        IniRegistry registry(folder / "hkcu.ini");
        // Both files are removed in every case, so an earlier case's Personal value or
        // user-dirs.dirs cannot leak into the next.
        std::filesystem::remove(registry.file());
        if (c.personal) {
            registry.write(PersonalValuePath, *c.personal);
        }
        std::filesystem::remove(config + "/user-dirs.dirs");
        if (c.userDirs) {
            writeText(config + "/user-dirs.dirs", *c.userDirs);
        }
        EXPECT_EQ(documentsFolder(registry), c.expected) << c.userDirs.value_or("no user-dirs.dirs");
    }
}

// A Personal value counts only when it names a folder from the root; anything
// else would put the officer file below the root or the current folder.
TEST_F(UserFoldersTest, PersonalThatIsEmptyOrRelativeIsNotSet) {
    // user-dirs.dirs gives the fallback that every refused Personal value must end up at.
    writeText(config + "/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/文件\"\n");
    const std::string ownDocuments = home + "/文件";
    struct Case {
        std::string written;  // the text after "Personal="
        std::string expected;
    };
    // A path starting with '/' or '\\' counts, with or without quotes. Empty, relative and
    // drive-letter paths fall back to the user-dirs.dirs folder.
    const Case cases[] = {
        {"/srv/docs", "/srv/docs"},
        {"\"/srv/my docs\"", "/srv/my docs"},
        {"\\srv\\docs", "\\srv\\docs"},
        {"", ownDocuments},
        {"\"\"", ownDocuments},
        {"Documents", ownDocuments},
        {"./Documents", ownDocuments},
        {"C:\\Users\\me\\Documents", ownDocuments},
        {"\"C:\\Users\\me\\Documents\"", ownDocuments},
    };
    for (const Case& c : cases) {
        IniRegistry registry(folder / "hkcu.ini");
        writeText(registry.file(),
                  "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
                  "Personal=" + c.written + "\n");
        EXPECT_EQ(documentsFolder(registry), c.expected) << c.written;
    }
}

}  // namespace
}  // namespace platform
