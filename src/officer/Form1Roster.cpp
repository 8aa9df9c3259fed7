#include "officer/Form1.h"

#include "officer/BuiltInTemplates.h"
#include "platform/ByteFile.h"
#include "platform/CodePage.h"

#include <array>
#include <optional>
#include <vector>

// The roster: one row per slot, the family name followed by the given name,
// or "(No Data)" for a slot whose family name starts with a zero byte.

namespace officer {
namespace {

constexpr const char* EmptyRowText = "(No Data)";
constexpr int NamesLength = OfficerRecord::FamilyName.width + OfficerRecord::GivenName.width;

// Every slot, read in one pass.
std::vector<std::uint8_t> readEverySlot(const platform::ByteFile& file)
{
    return file.readAt(OfficerFile::slotOffset(0), OfficerFile::SlotCount * OfficerFile::RecordSize);
}

// The ten name bytes of slot n among every slot.
std::span<const std::uint8_t> namesOf(std::span<const std::uint8_t> slots, int n)
{
    return slots.subspan(static_cast<std::size_t>(n) * OfficerFile::RecordSize, NamesLength);
}

std::span<const std::uint8_t> familyName(std::span<const std::uint8_t> names)
{
    return names.first(OfficerRecord::FamilyName.width);
}

std::span<const std::uint8_t> givenName(std::span<const std::uint8_t> names)
{
    return names.subspan(OfficerRecord::GivenName.offset, OfficerRecord::GivenName.width);
}

// A slot is free when its family name starts with a zero byte.
bool isFree(std::span<const std::uint8_t> names)
{
    return names[0] == 0;
}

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
    Text1.setText(platform::decode(build_.OfficerTextCodePage, familyName(names)));
    Text2.setText(platform::decode(build_.OfficerTextCodePage, givenName(names)));
    std::string row = isFree(names) ? EmptyRowText : Text1.text() + Text2.text();
    if (n < List1.listCount())
        List1.setItem(n, std::move(row));
    else
        List1.addItem(std::move(row));
}

std::string Form1::rosterRowText(std::span<const std::uint8_t> names) const
{
    if (isFree(names))
        return EmptyRowText;
    return platform::decode(build_.OfficerTextCodePage, familyName(names)) +
           platform::decode(build_.OfficerTextCodePage, givenName(names));
}

void Form1::updateChangedRows(std::span<const std::uint8_t> slots)
{
    for (int n = 0; n < List1.listCount(); ++n) {
        std::string row = rosterRowText(namesOf(slots, n));
        if (row != List1.item(n))
            List1.setItem(n, std::move(row));
    }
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
    std::vector<std::uint8_t> slots;
    try {
        slots = readEverySlot(platform::ByteFile::open(officerFilePath(), platform::ByteFile::Access::Read));
    } catch (const std::exception& error) {
        showFileError(error);
        return false;
    }
    for (int n = 0; n < OfficerFile::SlotCount; ++n)
        setRosterRow(n, namesOf(slots, n));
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

// The new officer goes into the first slot that is free in the file now, not
// by the rows: another program may have filled or emptied slots since they
// were read, and the rows that changed are brought up to date on the way.
void Form1::Command3_Click()
{
    std::optional<int> freeSlot;
    try {
        platform::ByteFile file = platform::ByteFile::open(officerFilePath(), platform::ByteFile::Access::ReadWrite);
        const std::vector<std::uint8_t> slots = readEverySlot(file);
        updateChangedRows(slots);
        for (int n = 0; n < OfficerFile::SlotCount && !freeSlot; ++n) {
            if (isFree(namesOf(slots, n)))
                freeSlot = n;
        }
        if (freeSlot)
            writeWholeSlot(file, *freeSlot, build_.NewOfficerTemplate());
    } catch (const std::exception& error) {
        showFileError(error);
        return;
    }
    if (freeSlot) {
        refreshRosterRow(*freeSlot);
        List1_Click();
        List1.setListIndex(*freeSlot);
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
    if (slot < 0)
        return;
    try {
        platform::ByteFile file = platform::ByteFile::open(officerFilePath(), platform::ByteFile::Access::ReadWrite);
        if (!mayReplaceSlot(slot, readWholeSlot(file, slot), "仍要刪除嗎？"))
            return;
        writeWholeSlot(file, slot, EmptySlotTemplate());
    } catch (const std::exception& error) {
        showFileError(error);
        return;
    }
    refreshRosterRow(slot);
    List1_Click();
}

}  // namespace officer
