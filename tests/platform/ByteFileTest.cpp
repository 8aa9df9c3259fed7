/*
 * Exercises ByteFile and the free file functions beside it against real files in a
 * TemporaryFolder. Reads past the end return zeros, and the count covers only bytes that came from
 * the file. Offsets beyond 32 bits must work. Create empties a file, while opening a missing one
 * throws FileError with the path and creates nothing. copyFile and writeWholeFile must replace
 * their target whole or leave it as it was. A copy is built in a temporary file and put in place
 * only when complete, so an interrupted copy leaves one such file, which the next copy reuses and
 * removes.
 */
#include "platform/ByteFile.h"
#include "platform/FileError.h"

#include "TemporaryFolder.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
namespace {

using platform_test::readText;
using platform_test::TemporaryFolder;
using platform_test::writeText;
using Bytes = std::vector<std::uint8_t>;

// One readAt call: where it starts, how big the buffer is, how many bytes readAt must report as
// taken from the file, and the whole buffer it must leave.
struct ReadCase {
    std::uint64_t offset;
    std::size_t count;
    std::size_t expectedCount;
    Bytes expectedBytes;
};

// On the three-byte file "ABC", the case {2, 3} reads only 'C', so it returns 1 and must zero the
// other two slots. The last case makes offset plus count pass UINT64_MAX, and even that must give
// zeros and a count of 0 rather than an error.
TEST(ByteFileTest, ReadFillsPastTheEndWithZerosAndCountsTheFileBytes) {
    const TemporaryFolder folder;
    writeText(folder / "f", "ABC");
    const ByteFile file = ByteFile::open(folder / "f", ByteFile::Access::Read);
    const ReadCase cases[] = {
        {0, 3, 3, {'A', 'B', 'C'}},
        {0, 5, 3, {'A', 'B', 'C', 0, 0}},
        {2, 3, 1, {'C', 0, 0}},
        {3, 2, 0, {0, 0}},                            // starts at the end
        {10, 2, 0, {0, 0}},                           // starts past the end
        {std::uint64_t{1} << 40, 2, 0, {0, 0}},       // far past the end
        {UINT64_MAX - 1, 4, 0, {0, 0, 0, 0}},         // beyond any offset the system knows
    };
    for (const ReadCase& c : cases) {
        // The 0xEE fill shows that readAt writes every byte of the buffer, the zeros past the end
        // included, and does not leave them untouched.
        Bytes out(c.count, 0xEE);  // stale content that must not survive
        EXPECT_EQ(file.readAt(c.offset, out), c.expectedCount) << "offset " << c.offset;
        EXPECT_EQ(out, c.expectedBytes) << "offset " << c.offset;
    }
}

TEST(ByteFileTest, WritesAndReadsBeyondFourGigabytes) {
    const TemporaryFolder folder;
    // 5 << 30 plus 1 is 5368709121, past both the signed and unsigned 32-bit ranges, so an offset
    // cut to 32 bits would land at a different place.
    const std::uint64_t offset = (std::uint64_t{5} << 30) + 1;  // a sparse file: only these bytes take space
    {
        ByteFile file = ByteFile::create(folder / "big");
        file.writeAt(offset, Bytes{7, 8, 9});
        file.flush();
    }
    // The inner block closes the created file before it is opened again for reading.
    const ByteFile file = ByteFile::open(folder / "big", ByteFile::Access::Read);
    EXPECT_EQ(file.size(), offset + 3);
    // The read starts one byte before the written bytes and runs one byte past the end, so both
    // ends must come back as 0.
    EXPECT_EQ(file.readAt(offset - 1, 5), (Bytes{0, 7, 8, 9, 0}));
}

// Writing {1,2} at 2 and then {9} at 0 leaves byte 1 as an unwritten zero: 9,0,1,2. Reopening with
// ReadWrite keeps that content, unlike create. Writing {5,6} at 3 overwrites the 2 and grows the
// file to 5 bytes.
TEST(ByteFileTest, WriteThenReadAfterReopening) {
    const TemporaryFolder folder;
    {
        ByteFile file = ByteFile::create(folder / "f");
        file.writeAt(2, Bytes{1, 2});
        file.writeAt(0, Bytes{9});
    }
    ByteFile file = ByteFile::open(folder / "f", ByteFile::Access::ReadWrite);
    file.writeAt(3, Bytes{5, 6});
    EXPECT_EQ(file.size(), 5u);
    EXPECT_EQ(readText(folder / "f"), std::string("\x09\x00\x01\x05\x06", 5));
}

TEST(ByteFileTest, CreateEmptiesAnExistingFile) {
    const TemporaryFolder folder;
    writeText(folder / "f", "old content");
    EXPECT_EQ(ByteFile::create(folder / "f").size(), 0u);
    EXPECT_EQ(readText(folder / "f"), "");
}

// Both access modes are tried, so ReadWrite must not create a missing file either. The message is
// the path, then ": ", then the reason.
TEST(ByteFileTest, OpeningAMissingFileThrowsWithThePathAndCreatesNothing) {
    const TemporaryFolder folder;
    const auto path = folder / "missing.s11";
    for (const auto access : {ByteFile::Access::Read, ByteFile::Access::ReadWrite}) {
        try {
            ByteFile::open(path, access);
            ADD_FAILURE() << "no exception";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_EQ(std::string(error.what()), path.string() + ": 找不到檔案或資料夾");
        }
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST(ByteFileTest, WritingAFileOpenedForReadingThrows) {
    const TemporaryFolder folder;
    writeText(folder / "f", "x");
    ByteFile file = ByteFile::open(folder / "f", ByteFile::Access::Read);
    EXPECT_THROW(file.writeAt(0, Bytes{1}), FileError);
    EXPECT_EQ(readText(folder / "f"), "x");
}

// fileExists holds only for a file and folderExists only for a folder. Each is false for the other
// kind and for a missing path.
TEST(ByteFileTest, FileAndFolderExistence) {
    const TemporaryFolder folder;
    writeText(folder / "file", "");
    EXPECT_TRUE(fileExists(folder / "file"));
    EXPECT_FALSE(fileExists(folder.path()));
    EXPECT_FALSE(fileExists(folder / "missing"));
    EXPECT_TRUE(folderExists(folder.path()));
    EXPECT_FALSE(folderExists(folder / "file"));
    EXPECT_FALSE(folderExists(folder / "missing"));
}

TEST(ByteFileTest, CopyReplacesTheDestinationWhole) {
    const TemporaryFolder folder;
    // Sizes around the copy's chunk size catch a lost or repeated tail.
    for (const std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{65536}, std::size_t{2 * 65536 + 7}}) {
        std::string content(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            // i * 31 % 251 makes each byte depend on its position, so a shifted, repeated or
            // dropped chunk changes the result.
            content[i] = static_cast<char>(i * 31 % 251);
        }
        writeText(folder / "MakeData.s11", content);
        // The old destination is 196608 bytes, larger than every source, so a copy that did not
        // cut off the old tail would leave 'x' bytes behind.
        writeText(folder / "MakeData.bak", std::string(3 * 65536, 'x'));
        copyFile(folder / "MakeData.s11", folder / "MakeData.bak");
        EXPECT_EQ(readText(folder / "MakeData.bak"), content) << "size " << size;
    }
}

TEST(ByteFileTest, CopyFailuresNameTheFileThatFailed) {
    const TemporaryFolder folder;
    writeText(folder / "source", "data");
    writeText(folder / "destination", "old");
    std::filesystem::create_directory(folder / "a folder");
    struct Case {
        std::filesystem::path source;
        std::filesystem::path destination;
        std::filesystem::path named;
    };
    // The cases are a missing source, which names the source; a destination in a missing folder;
    // the source itself reached through "."; and a folder as the destination. The last three name
    // the destination.
    const Case cases[] = {
        {folder / "missing", folder / "destination", folder / "missing"},
        {folder / "source", folder / "no folder" / "destination", folder / "no folder" / "destination"},
        {folder / "source", folder / "." / "source", folder / "." / "source"},  // the same file
        {folder / "source", folder / "a folder", folder / "a folder"},
    };
    for (const Case& c : cases) {
        try {
            copyFile(c.source, c.destination);
            ADD_FAILURE() << "no exception for " << c.source << " -> " << c.destination;
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), c.named);
        }
    }
    // After every failure, the source and the old destination must be as they were.
    EXPECT_EQ(readText(folder / "source"), "data");
    EXPECT_EQ(readText(folder / "destination"), "old");
    // Any name containing ".tmp" would be a temporary copy that a failed copyFile did not clean
    // up.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "a partial copy was left: " << entry.path();
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no set order, so sorting makes the vector comparisons below exact.
    std::sort(names.begin(), names.end());
    return names;
}

// Each forked child copies 196608 bytes under a 65536-byte file size limit, so the kernel kills it
// part-way with SIGXFSZ. The parent checks that the child died that way. After two interruptions
// only one temporary file may exist, so the second copy must take over the first one's file and
// not add another.
TEST(ByteFileTest, InterruptedCopiesLeaveOneTemporaryFileThatTheNextCopyTakesOver) {
    const TemporaryFolder folder;
    const std::string content(3 * 65536, 'c');
    writeText(folder / "MakeData.s11", content);
    writeText(folder / "MakeData.bak", "old");
    for (int interruption = 0; interruption < 2; ++interruption) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The system stops the copy half-way, as a killed program would be.
            const testing_support::FileSizeLimit limit(65536);
            // With the default action, going past the limit ends the child at once. Otherwise the
            // copy would throw, the catch would swallow it, _exit(0) would run, and the parent's
            // assertion would fail.
            std::signal(SIGXFSZ, SIG_DFL);
            try {
                copyFile(folder / "MakeData.s11", folder / "MakeData.bak");
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the copy was not interrupted";
    }
    // The source, the untouched old backup, and one temporary file.
    EXPECT_EQ(namesIn(folder.path()).size(), 3u) << "one temporary file beside the two";
    // The backup still reads "old" because the copy goes into the temporary file and only a
    // complete one replaces the destination.
    EXPECT_EQ(readText(folder / "MakeData.bak"), "old");

    // With no limit, the copy completes, and the leftover temporary file must be gone afterwards.
    copyFile(folder / "MakeData.s11", folder / "MakeData.bak");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"MakeData.bak", "MakeData.s11"}));
    EXPECT_EQ(readText(folder / "MakeData.bak"), content);
}

// A 131072-byte write under a 65536-byte limit must throw FileError naming the target, leave no
// other file, and keep "old". The limit ends with the try block, so the second write below
// succeeds.
TEST(ByteFileTest, WriteWholeFileReplacesTheFileWholeOrLeavesItAsItWas) {
    const TemporaryFolder folder;
    writeText(folder / "MakeData.s11", "old");
    const Bytes content(2 * 65536, 7);
    try {
        const testing_support::FileSizeLimit fullDisk(65536);
        writeWholeFile(folder / "MakeData.s11", content);
        ADD_FAILURE() << "no exception for a write the disk could not take";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), folder / "MakeData.s11");
    }
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"MakeData.s11"}));
    EXPECT_EQ(readText(folder / "MakeData.s11"), "old");

    writeWholeFile(folder / "MakeData.s11", content);
    EXPECT_EQ(readWholeFile(folder / "MakeData.s11"), content);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"MakeData.s11"}));
}

// createFolders makes every missing parent, does nothing for a folder that already exists, and
// throws when a regular file stands where a folder must go.
TEST(ByteFileTest, CreateFoldersMakesParentsAndReportsAFileInTheWay) {
    const TemporaryFolder folder;
    createFolders(folder / "KOEI" / "San11 Tc" / "FaceData");
    EXPECT_TRUE(folderExists(folder / "KOEI" / "San11 Tc" / "FaceData"));
    createFolders(folder / "KOEI");  // already there: nothing to do

    writeText(folder / "file", "");
    EXPECT_THROW(createFolders(folder / "file" / "sub"), FileError);
}

TEST(ByteFileTest, ReadWholeFile) {
    const TemporaryFolder folder;
    // The embedded zero must come back as a byte, so the read does not stop at it.
    writeText(folder / "f", std::string("a\0b", 3));
    EXPECT_EQ(readWholeFile(folder / "f"), (Bytes{'a', 0, 'b'}));
    EXPECT_THROW(readWholeFile(folder / "missing"), FileError);
}

}  // namespace
}  // namespace platform
