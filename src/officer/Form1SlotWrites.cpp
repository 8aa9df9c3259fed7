#include "officer/Form1.h"

#include "platform/ByteFile.h"

#include <string>

// Whole-slot reads and writes. Another program (the game, or a second copy of
// this editor) may write the officer file while this window is open; a write
// here never replaces what it put into a slot without asking the player.

namespace officer {
namespace {

void requireWholeSlot(const platform::ByteFile& file, int slot)
{
    if (file.size() < OfficerFile::slotOffset(slot) + OfficerFile::RecordSize)
        throw platform::FileError(file.path(), "檔案太短，沒有第 " + std::to_string(slot + 1) + " 個武將欄位");
}

}  // namespace

OfficerRecordBytes Form1::readWholeSlot(const platform::ByteFile& file, int slot) const
{
    requireWholeSlot(file, slot);
    OfficerRecordBytes record{};
    file.readAt(OfficerFile::slotOffset(slot), record);
    return record;
}

void Form1::writeWholeSlot(platform::ByteFile& file, int slot, const OfficerRecordBytes& record)
{
    requireWholeSlot(file, slot);
    file.writeAt(OfficerFile::slotOffset(slot), record);
    file.flush();
    lastSeenSlots_[slot] = record;
}

bool Form1::mayReplaceSlot(int slot, const OfficerRecordBytes& inFile, const std::string& question)
{
    const auto seen = lastSeenSlots_.find(slot);
    if (seen != lastSeenSlots_.end() && seen->second == inFile)
        return true;
    // The row shows what the question names, whatever the answer.
    const std::string officer = rosterRowText(inFile);
    if (slot < List1.listCount())
        List1.setItem(slot, officer);
    return host().askYesNo("第 " + std::to_string(slot + 1) + " 個武將欄位自上次讀取後已被其他程式改寫，現在是「" +
                               officer + "」。\r" + question,
                           "訊息");
}

}  // namespace officer
