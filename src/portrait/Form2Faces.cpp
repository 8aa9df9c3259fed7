/*
 * Ties the four category rows together. categories() pairs each option button with its list and
 * preview method, so choosing a row, finding the set row and previewing all go through that one
 * table. An option click enables only its own row's list and previews that list's face. A list
 * click previews directly. A picture change enables the apply button, which writes the number back
 * and unloads the window; unloading then shows the main window.
 */
#include "portrait/Form2.h"

#include "portrait/FaceLists.h"
#include "portrait/PreviewPicture.h"

#include <algorithm>

// Choosing a category, previewing the chosen face and handing its number back.

namespace portrait {

std::array<Form2::CategoryControls, 4> Form2::categories()
{
    // The table is rebuilt on every call and holds references to the member controls, so it always
    // matches them.
    return {{
        {FaceCategory::Historical, Option1, Combo1, &Form2::PreviewHistoricalFace},
        {FaceCategory::Alternate, Option2, Combo2, &Form2::PreviewAlternateFace},
        {FaceCategory::NewOfficer, Option3, Combo3, &Form2::PreviewNewOfficerFace},
        {FaceCategory::Added, Option4, Combo5, &Form2::PreviewAddedFace},
    }};
}

std::optional<Form2::CategoryControls> Form2::chosenCategory()
{
    // If more than one option were set, the first in table order would win.
    for (const CategoryControls& row : categories()) {
        if (row.option.value())
            return row;
    }
    return std::nullopt;
}

void Form2::Option1_Click()
{
    chooseCategory(FaceCategory::Historical);
}

void Form2::Option2_Click()
{
    chooseCategory(FaceCategory::Alternate);
}

void Form2::Option3_Click()
{
    chooseCategory(FaceCategory::NewOfficer);
}

void Form2::Option4_Click()
{
    chooseCategory(FaceCategory::Added);
}

// Only the category's own list can be used; the others keep their items.
void Form2::chooseCategory(FaceCategory category)
{
    const auto rows = categories();
    for (const CategoryControls& row : rows)
        row.list.setEnabled(row.category == category);
    Command3.setEnabled(true);
    // The four Option handlers only ever pass one of the four rows' categories, so find never
    // returns the end.
    const auto chosen = std::ranges::find(rows, category, &CategoryControls::category);
    (this->*chosen->preview)();
}

void Form2::Combo1_Click()
{
    PreviewHistoricalFace();
}

void Form2::Combo2_Click()
{
    PreviewAlternateFace();
}

void Form2::Combo3_Click()
{
    PreviewNewOfficerFace();
}

void Form2::Combo5_Click()
{
    PreviewAddedFace();
}

void Form2::PreviewHistoricalFace()
{
    previewGameFace(FaceCategory::Historical, Combo1.listIndex());
}

void Form2::PreviewAlternateFace()
{
    previewGameFace(FaceCategory::Alternate, Combo2.listIndex());
}

void Form2::PreviewNewOfficerFace()
{
    previewGameFace(FaceCategory::NewOfficer, Combo3.listIndex());
}

void Form2::previewGameFace(FaceCategory category, int position)
{
    Picture1.setPicture(
        previewPicture([&] { return previewOfGameFace(build_, registry_, category, position); }));
}

void Form2::PreviewAddedFace()
{
    // The index is captured by value. addedFaceFileName and List6.at throw std::out_of_range for
    // an index outside the tables.
    const int face = Combo5.listIndex();
    Picture1.setPicture(previewPicture(
        [this, face] { return previewOfAddedFace(build_, registry_, addedFaceFileName(face), List6.at(face)); }));
}

void Form2::Picture1_Change()
{
    // Any shown picture enables the apply button, whichever row showed it.
    Command2.setEnabled(true);
}

// "套用並返回": the chosen face's number into the main window's box. Without
// a category the box keeps its text.
void Form2::Command2_Click()
{
    if (const auto chosen = chosenCategory()) {
        const std::string item = chosen->list.text();
        // Added items are already bare numbers built by listAddedFaces. A game item keeps only its
        // first four characters, so "0012 許褚" gives "0012".
        faceNumberBox_.setText(chosen->category == FaceCategory::Added ? item : faceNumberText(item));
    }
    // The window unloads with or without a chosen category, so Form_Unload shows the main window
    // either way.
    unload();
}

void Form2::Form_Unload()
{
    mainWindow_.show();
}

}  // namespace portrait
