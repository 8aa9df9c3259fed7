#include "officer/Form1.h"

#include "settings/Locations.h"
#include "officer/RecordBytes.h"
#include "platform/ByteFile.h"

namespace officer {
namespace {

// Fields no control shows, which every save sets to fixed values.
void writeFixedFields(std::span<std::uint8_t> record)
{
    namespace R = OfficerRecord;
    for (const RecordField reference : {R::ResetRefA, R::ResetRefB, R::ResetRefC})
        writeInt16(record, reference, R::NoOfficer);
    writeByte(record, R::FixedByteA, 0xFF);
    writeByte(record, R::FixedByteB, 0x08);
}

}  // namespace

// Writes the pages back into the selected slot, after a backup of the file.
// Every value is checked before anything is written, and the slot is written
// in one piece, so a refused or failed save leaves the slot as it was. When
// another program changed the slot since the pages were loaded, the player is
// asked first; No leaves the slot and the pages as they are.
void Form1::Command2_Click()
{
    const int slot = List1.listIndex();
    if (slot < 0)
        return;
    try {
        const std::filesystem::path path = officerFilePath();
        // Opened first, so that a missing or read-only file is told as such
        // and never created.
        platform::ByteFile file = platform::ByteFile::open(path, platform::ByteFile::Access::ReadWrite);
        if (!backUpOfficerFile(path))
            return;
        if (Text1.text().empty() || Text2.text().empty()) {
            host().messageBox("請輸入姓名。", controls::MessageStyle::Stop, "訊息");
            Command2.setEnabled(false);
            return;
        }
        const OfficerRecordBytes inFile = readWholeSlot(file, slot);
        OfficerRecordBytes record = inFile;
        for (const FieldBinding& field : fields_)
            storeField(field, record, build_.OfficerTextCodePage);
        writeFixedFields(record);
        // Asked only once the save is sure to write, so that a refused value
        // never comes after the player agreed to replace the slot.
        if (!mayReplaceSlot(slot, inFile, "要以畫面上的資料覆蓋嗎？"))
            return;
        writeWholeSlot(file, slot, record);
    } catch (const InvalidFieldValue& refusal) {
        host().messageBox(std::string(refusal.what()) + "\r沒有儲存任何資料。", controls::MessageStyle::Exclamation,
                          " 錯誤");
        return;
    } catch (const std::exception& error) {
        showFileError(error);
        return;
    }
    refreshRosterRow(slot);
    List1_Click();
    applyLockAfterSave();
}

// Copies the officer file over the backup (where the build keeps only the
// first backup, only when there is none); false, after telling the player,
// when the copy fails.
bool Form1::backUpOfficerFile(const std::filesystem::path& officerFile)
{
    try {
        const std::filesystem::path backup = locations::BackupFilePath(build_, registry_);
        if (!build_.BackupOnlyWhenMissing || !platform::fileExists(backup))
            platform::copyFile(officerFile, backup);
        return true;
    } catch (const std::exception& error) {
        host().messageBox(std::string("無法備份武將檔，沒有儲存任何資料：\r") + error.what(),
                          controls::MessageStyle::Exclamation, " 錯誤");
        return false;
    }
}

// After a save "儲存變更" and "詳細設置" rest: for three seconds where the
// build has the timer, otherwise until the next slot load.
void Form1::applyLockAfterSave()
{
    Command2.setEnabled(false);
    Command4.setEnabled(false);
    if (Timer1)
        Timer1->setEnabled(true);
}

void Form1::Timer1_Timer()
{
    Command4.setEnabled(true);
    Command2.setEnabled(true);
    Timer1->setEnabled(false);
}

}  // namespace officer
