#include "portrait/Form2.h"

#include "portrait/AddedFaceFile.h"
#include "portrait/PlayerFaceFiles.h"
#include "settings/Locations.h"

#include <algorithm>

// Opening the window: the player's own faces are listed afresh, every list
// gets its first face, and the window settles on the face that the main
// window's face-number box names.

namespace portrait {

namespace {

// A file that cannot be read declares no face.
AddedFaceFileHeader headerOrNothing(const std::filesystem::path& file)
{
    try {
        return AddedFaceFile(file).header();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void Form2::Form_Load()
{
    listAddedFaces();
    // Without a face of the player's, the category has nothing to offer.
    if (Combo5.listCount() == 0)
        Option4.setEnabled(false);
    else
        Combo5.setListIndex(0);
    Combo1.setListIndex(0);
    Combo2.setListIndex(0);
    Combo3.setListIndex(0);
    if (!preselect(faceNumberBox_.text()))
        Command3.setEnabled(false);
}

// Each player face file gives its faces in order, numbered from the file's
// first face number. A file that cannot be read gives none; nothing is said,
// since the player may still choose among the game's faces. The files are
// opened where they were listed, and the tables are sized once, since a
// player may add thousands of faces.
void Form2::listAddedFaces()
{
    const std::filesystem::path folder = locations::FaceDataFolder(build_, registry_);
    makeFaceDataFolder(folder);
    File1 = listPlayerFaceFiles(folder);
    std::vector<AddedFaceFileHeader> headers;
    std::size_t faceTotal = 0;
    for (const std::string& name : File1) {
        headers.push_back(headerOrNothing(folder / name));
        List4.push_back(headers.back().faceCount);
        faceTotal += static_cast<std::size_t>(std::max<int>(headers.back().faceCount, 0));
    }
    std::vector<std::string> faceNumbers;
    faceNumbers.reserve(faceTotal);
    List5.reserve(faceTotal);
    List6.reserve(faceTotal);
    for (std::size_t file = 0; file < File1.size(); ++file) {
        for (int face = 0; face < headers[file].faceCount; ++face) {
            faceNumbers.push_back(std::to_string(headers[file].firstFaceNumber + face));
            List5.push_back(static_cast<int>(file));
            List6.push_back(face);
        }
    }
    Combo5.setItems(std::move(faceNumbers));
}

// The first item, list by list, whose text holds the face-number text as it
// stands: "12" finds "0012 許褚", an empty text the very first face.
bool Form2::preselect(const std::string& shownNumber)
{
    for (const CategoryControls& row : categories()) {
        const std::vector<std::string>& items = row.list.items();
        const auto found = std::ranges::find_if(
            items, [&](const std::string& item) { return item.find(shownNumber) != std::string::npos; });
        if (found != items.end()) {
            row.list.setListIndex(static_cast<int>(found - items.begin()));
            row.option.setValue(true);
            return true;
        }
    }
    return false;
}

}  // namespace portrait
