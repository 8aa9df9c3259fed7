#include "officer/Form1.h"

#include "officer/BuiltInTemplates.h"
#include "platform/ByteFile.h"
#include "platform/CodePage.h"

#include <array>

// The roster: one row per slot, the family name followed by the given name,
// or "(No Data)" for a slot whose family name starts with a zero byte.

namespace officer {
namespace {

constexpr const char* EmptyRowText = "(No Data)";
constexpr int NamesLength = OfficerRecord::FamilyName.width + OfficerRecord::GivenName.width;

}  // namespace

void Form1::RefreshRosterEntry(int n)
{
    std::array<std::uint8_t, NamesLength> names{};
    platform::ByteFile::open(officerFilePath(), platform::ByteFile::Access::Read)
        .readAt(OfficerFile::slotOffset(n), names);
    setRosterRow(n, names);
}

void Form1::setRosterRow(int n, std::span<const std::uint8_t> names)
{
    const auto family = names.first(OfficerRecord::FamilyName.width);
    const auto given = names.subspan(OfficerRecord::GivenName.offset, OfficerRecord::GivenName.width);
    Text1.setText(platform::decode(build_.OfficerTextCodePage, family));
    Text2.setText(platform::decode(build_.OfficerTextCodePage, given));
    std::string row = family[0] == 0 ? EmptyRowText : Text1.text() + Text2.text();
    if (n < List1.listCount())
        List1.setItem(n, std::move(row));
    else
        List1.addItem(std::move(row));
}

void Form1::refreshRosterRow(int n)
{
    try {
        RefreshRosterEntry(n);
    } catch (const std::exception& error) {
        showFileError(error);
    }
}

// Reads every slot in one pass; the rows come out as RefreshRosterEntry
// would set them one by one.
bool Form1::fillRoster()
{
    std::vector<std::uint8_t> slots(OfficerFile::SlotCount * OfficerFile::RecordSize);
    try {
        platform::ByteFile::open(officerFilePath(), platform::ByteFile::Access::Read)
            .readAt(OfficerFile::slotOffset(0), slots);
    } catch (const std::exception& error) {
        showFileError(error);
        return false;
    }
    for (int n = 0; n < OfficerFile::SlotCount; ++n)
        setRosterRow(n, std::span(slots).subspan(n * OfficerFile::RecordSize, NamesLength));
    return true;
}

void Form1::Command1_Click()
{
    if (!fillRoster())
        return;
    List1.setListIndex(0);
    Command5.setEnabled(true);
    Command4.setEnabled(true);
    Command3.setEnabled(true);
    Command2.setEnabled(true);
    Command1.setEnabled(false);
    if (!build_.TabsEnabledAtStart)
        SSTab1.setEnabled(true);
}

bool Form1::writeWholeSlot(int slot, const OfficerRecordBytes& record)
{
    try {
        platform::ByteFile file = platform::ByteFile::open(officerFilePath(), platform::ByteFile::Access::ReadWrite);
        const std::uint64_t offset = OfficerFile::slotOffset(slot);
        if (file.size() < offset + record.size())
            throw platform::FileError(file.path(), "檔案太短，沒有第 " + std::to_string(slot + 1) + " 個武將欄位");
        file.writeAt(offset, record);
        file.flush();
        return true;
    } catch (const std::exception& error) {
        showFileError(error);
        return false;
    }
}

void Form1::Command3_Click()
{
    for (int row = 0; row < List1.listCount(); ++row) {
        if (List1.item(row) != EmptyRowText)
            continue;
        if (!writeWholeSlot(row, build_.NewOfficerTemplate()))
            return;
        refreshRosterRow(row);
        List1_Click();
        List1.setListIndex(row);
        return;
    }
    // No free slot: nothing is written; the pages go back to the first officer.
    refreshRosterRow(OfficerFile::SlotCount - 1);
    List1_Click();
    List1.setListIndex(0);
}

void Form1::Command5_Click()
{
    const int slot = List1.listIndex();
    if (slot < 0 || !writeWholeSlot(slot, EmptySlotTemplate()))
        return;
    refreshRosterRow(slot);
    List1_Click();
}

}  // namespace officer
