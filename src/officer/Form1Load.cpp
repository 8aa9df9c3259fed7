#include "officer/Form1.h"

#include "officer/RecordBytes.h"
#include "platform/ByteFile.h"

#include <array>

namespace officer {

// Loads the selected slot into the pages. A slot that cannot be read shows as
// zeros, and a list that has no position for a stored value keeps what it
// showed; the load always ends with "儲存變更" and "詳細設置" enabled.
void Form1::List1_Click()
{
    OfficerRecordBytes record{};
    const int slot = List1.listIndex();
    if (slot >= 0) {
        try {
            platform::ByteFile::open(officerFilePath(), platform::ByteFile::Access::Read)
                .readAt(OfficerFile::slotOffset(slot), record);
        } catch (const std::exception&) {
            // Whatever kept the slot from being read, it shows as zeros.
            record.fill(0);
        }
        // A later write into the slot compares the file with what the pages show.
        lastSeenSlots_[slot] = record;
    }
    for (const FieldBinding& field : fields_)
        loadField(field, record, build_.OfficerTextCodePage);
    Label46.setCaption(std::to_string(sumOfStoredAbilities(record)));
    Command2.setEnabled(true);
    Command4.setEnabled(true);
}

int Form1::sumOfStoredAbilities(std::span<const std::uint8_t> record) const
{
    int sum = 0;
    for (const RecordField ability : {OfficerRecord::Leadership, OfficerRecord::Might, OfficerRecord::Intelligence,
                                      OfficerRecord::Politics, OfficerRecord::Charisma})
        sum += readByte(record, ability);
    return sum;
}

}  // namespace officer
