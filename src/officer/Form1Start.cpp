#include "officer/Form1.h"

#include "officer/BuiltInTemplates.h"
#include "settings/Locations.h"
#include "platform/ByteFile.h"

#include <vector>

namespace officer {
namespace {

// A new officer file: the header, 150 empty slots and the trailer.
std::vector<std::uint8_t> newOfficerFile()
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(OfficerFile::CreatedFileSize);
    bytes.insert(bytes.end(), FileHeaderTemplate().begin(), FileHeaderTemplate().end());
    for (int slot = 0; slot < OfficerFile::SlotCount; ++slot)
        bytes.insert(bytes.end(), EmptySlotTemplate().begin(), EmptySlotTemplate().end());
    bytes.insert(bytes.end(), FileTrailerTemplate().begin(), FileTrailerTemplate().end());
    return bytes;
}

}  // namespace

// Makes sure the officer file exists; an existing file is never touched.
void Form1::Form_Load()
{
    try {
        const std::filesystem::path path = officerFilePath();
        if (platform::fileExists(path))
            return;
        host().messageBox("登錄武將檔不存在　　　\r\r已自動建立武將檔", controls::MessageStyle::Question, "訊息");
        // On a first start the game may not have made its save folder yet;
        // a Documents folder that does not exist is told, never made.
        locations::CreateSaveDataFolder(build_, registry_);
        // Written whole or not at all: a file cut short (a full disk) would
        // pass for a valid one at every later start.
        platform::writeWholeFile(path, newOfficerFile());
    } catch (const std::exception& error) {
        showFileError(error);
    }
}

std::filesystem::path Form1::officerFilePath() const
{
    return locations::OfficerFilePath(build_, registry_);
}

void Form1::showFileError(const std::exception& error)
{
    host().messageBox(std::string("無法存取武將檔：\r") + error.what(), controls::MessageStyle::Exclamation, " 錯誤");
}

}  // namespace officer
