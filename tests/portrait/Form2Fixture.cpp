/*
 * Builds the files the image settings window reads, and inspects what it shows. The constructor
 * creates a zero-filled face archive. addPlayerFaceFile and markGameFace put single mark bytes at
 * the start of face entries through writeBytes. shownMark reads the first pixel byte back out of
 * Picture1 to tell which face was previewed.
 */
#include "Form2Fixture.h"

#include "platform/ByteFile.h"
#include "portrait/AddedFaceFile.h"
#include "settings/BitmapHeaders.h"

#include <vector>

namespace {

// Room for archive entries 0..963, so the last new-officer face, 2173 at entry 790+173=963, can be
// read in full.
constexpr std::uint64_t FaceArchiveSize = portrait::FaceDataStart + portrait::FaceEntryStride * 964;

void writeBytes(const std::filesystem::path& file, std::uint64_t offset, const std::vector<std::uint8_t>& bytes)
{
    platform::ByteFile::open(file, platform::ByteFile::Access::ReadWrite).writeAt(offset, bytes);
}

}  // namespace

Form2Fixture::Form2Fixture()
{
    makeSparseFile(pathOf(GameFile::FaceArchive), FaceArchiveSize, {});
}

portrait::Form2& Form2Fixture::open(const std::string& faceNumber)
{
    mainWindow.Text9.setText(faceNumber);
    mainWindow.show();
    // A new Form2 replaces the last one, and resetting the unique_ptr destroys the old form. The
    // main window is shown and then hidden, as when the window opens from it, so tests can check
    // that closing shows it again.
    form = std::make_unique<portrait::Form2>(host, build, registry, mainWindow.Text9, mainWindow);
    form->show();
    mainWindow.hide();
    return *form;
}

void Form2Fixture::addPlayerFaceFile(const std::string& name, std::int16_t firstFaceNumber, std::int16_t faceCount,
                                     std::uint8_t firstMark)
{
    const auto file = faceDataFolder() / name;
    // A negative count is still written to the header, but the file gets no face data.
    const int faces = std::max<int>(faceCount, 0);
    makeSparseFile(file, portrait::AddedFaceDataStart + portrait::FaceEntryStride * faces, {});
    // Bytes 8..9 hold the first face number and bytes 12..13 the count, both low byte first. For
    // example, 2200 is 0x0898, written as 0x98 then 0x08, and a count of -2 becomes 0xFE, 0xFF.
    writeBytes(file, 8,
               {static_cast<std::uint8_t>(firstFaceNumber & 0xFF), static_cast<std::uint8_t>(firstFaceNumber >> 8),
                0, 0, static_cast<std::uint8_t>(faceCount & 0xFF), static_cast<std::uint8_t>(faceCount >> 8)});
    for (int face = 0; face < faces; ++face)
        writeBytes(file, portrait::AddedFaceDataStart + portrait::FaceEntryStride * face,
                   {static_cast<std::uint8_t>(firstMark + face)});
}

void Form2Fixture::markGameFace(int entry, std::uint8_t mark)
{
    writeBytes(pathOf(GameFile::FaceArchive), portrait::FaceDataStart + portrait::FaceEntryStride * entry, {mark});
}

std::array<Form2Fixture::CategoryRow, 4> Form2Fixture::categoryRows(portrait::Form2& window)
{
    using portrait::FaceCategory;
    // The Added row pairs Option4 with Combo5, not with a fourth combo box.
    return {{
        {FaceCategory::Historical, window.Option1, window.Combo1},
        {FaceCategory::Alternate, window.Option2, window.Combo2},
        {FaceCategory::NewOfficer, window.Option3, window.Combo3},
        {FaceCategory::Added, window.Option4, window.Combo5},
    }};
}

int Form2Fixture::shownMark() const
{
    const auto& picture = form->Picture1.picture();
    if (!picture)
        return -1;
    // The pixel data starts right after the bitmap header; .at throws if the encoded picture is
    // shorter than that.
    return picture->encoded.at(resources::BitmapHeaderSize);
}
