#include "officer/Form1.h"

#include "officer/NumericPrefix.h"
#include "officer/Vocabularies.h"
#include "platform/ByteFile.h"
#include "platform/WindowsPath.h"

#include <memory>

// The editing aids of the main window: the roster copy into the officer pick
// lists, the 3D-model presets and the ability sum. None of them touches the
// officer file; what they change is saved with "儲存變更".

namespace officer {

void Form1::Command6_Click()
{
    if (List1.listCount() < OfficerFile::SlotCount)
        return;
    for (controls::ComboBox* list : officerPickLists()) {
        std::vector<std::string> items = list->items();
        for (int slot = 0; slot < OfficerFile::SlotCount; ++slot) {
            const int officer = OfficerFile::FirstSlotOfficer + slot;
            items[officer] = std::to_string(officer) + " " + List1.item(slot);
        }
        list->setItems(std::move(items));
    }
    List1_Click();
}

// Shows the picture of the chosen preset, "3D\<position>.jpg" under the
// current folder. A picture that is missing or unreadable leaves the area empty.
void Form1::Combo53_Click()
{
    const int preset = Combo53.listIndex();
    controls::PictureRef picture;
    try {
        const auto path = platform::resolvePath("3D\\" + std::to_string(preset) + ".jpg");
        const std::vector<std::uint8_t> bytes = platform::readWholeFile(path);
        picture = std::make_shared<const controls::Picture>(
            controls::Picture{controls::PictureBytes(bytes.begin(), bytes.end())});
    } catch (const std::exception&) {
        picture = nullptr;
    }
    Image1.setPicture(std::move(picture));
}

// Applies the chosen preset to the seven model part lists.
void Form1::Image1_Click()
{
    if (Combo53.listIndex() < 0)
        return;
    for (controls::ComboBox* part : {&Combo9, &Combo10, &Combo11, &Combo12, &Combo13, &Combo14, &Combo15})
        part->setListIndex(Combo53.listIndex());
}

void Form1::Label46_Click()
{
    double sum = 0;
    for (const controls::TextBox* ability : {&Text4, &Text5, &Text6, &Text7, &Text8})
        sum += numericPrefixValue(ability->text());
    Label46.setCaption(generalNumberText(sum));
}

}  // namespace officer
