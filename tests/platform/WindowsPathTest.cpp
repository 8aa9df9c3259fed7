/*
 * Checks resolvePath, which turns backslashes into forward slashes and gives each component found
 * on disk the spelling it has there. The first test builds a tree in a temporary folder and traces
 * mixed-case, mixed-separator paths through it. The second checks that a drive-letter path keeps
 * its letter and only has its separators changed.
 */
#include "platform/WindowsPath.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using platform_test::TemporaryFolder;
using platform_test::writeText;

TEST(WindowsPathTest, MatchesExistingComponentsIgnoringCase) {
    const TemporaryFolder folder;
    const std::string root = folder.path().string();
    std::filesystem::create_directories(folder / "Documents/KOEI/San11 Tc/FaceData");
    writeText(folder / "Documents/KOEI/San11 Tc/SaveData/MakeData.s11", "");
    std::filesystem::create_directories(folder / "Both");
    // These two folders differ only in case, so the last two cases can show that an exact match is
    // taken before a case-insensitive one.
    std::filesystem::create_directories(folder / "both");

    struct Case {
        std::string windowsStyle;
        std::string expected;
    };
    // The first two cases end in a separator, and the result keeps it; the third has none and
    // gains none.
    const Case cases[] = {
        {root + "\\Documents\\KOEI\\San11 Tc\\faceData\\", root + "/Documents/KOEI/San11 Tc/FaceData/"},
        {root + "\\Documents\\KOEI\\San11 Tc\\FaceData\\", root + "/Documents/KOEI/San11 Tc/FaceData/"},
        {root + "\\DOCUMENTS\\koei\\SAN11 TC\\facedata", root + "/Documents/KOEI/San11 Tc/FaceData"},
        {root + "/Documents\\KOEI/San11 Tc\\savedata\\makedata.S11",
         root + "/Documents/KOEI/San11 Tc/SaveData/MakeData.s11"},
        // What does not exist keeps its spelling, and so does all that follows it.
        {root + "\\documents\\koei\\New Folder\\documents\\x.fce", root + "/Documents/KOEI/New Folder/documents/x.fce"},
        {root + "\\Documents\\KOEI\\San11 Tc\\SaveData\\MakeData.bak",
         root + "/Documents/KOEI/San11 Tc/SaveData/MakeData.bak"},
        // A name that exists as spelled wins over one that differs only in case.
        {root + "\\both", root + "/both"},
        {root + "\\BOTH", root + "/Both"},
    };
    for (const Case& c : cases) {
        // The input is streamed into the message so a failure names its case.
        EXPECT_EQ(resolvePath(c.windowsStyle).string(), c.expected) << c.windowsStyle;
    }
}

TEST(WindowsPathTest, ADrivePathBecomesARelativePath) {
    EXPECT_EQ(resolvePath("Q:\\Koei\\San11\\Media\\san11res.bin").string(), "Q:/Koei/San11/Media/san11res.bin");
}

}  // namespace
}  // namespace platform
