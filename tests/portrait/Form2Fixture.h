#pragma once

#include "GameInstallFixture.h"
#include "portrait/FaceArchive.h"
#include "portrait/Form2.h"
#include "portrait/Form3.h"
#include "support/MainWindowStub.h"
#include "support/ScriptedHost.h"

#include <array>
#include <memory>
#include <string>

using testing_support::MainWindowStub;

// The image settings window of one build over a made-up installation whose
// face archive exists (sparse, every face black unless a test marks it).
class Form2Fixture : public GameInstallFixture {
protected:
    Form2Fixture();

    // Opens the window the way "詳細設置" does, with `faceNumber` in the box.
    portrait::Form2& open(const std::string& faceNumber);
    // A player face file in the face-data folder whose faces are marked: the
    // first pixel byte of face j is firstMark + j.
    void addPlayerFaceFile(const std::string& name, std::int16_t firstFaceNumber, std::int16_t faceCount,
                           std::uint8_t firstMark = 0x40);
    // The face-data folder as the window creates it.
    std::filesystem::path faceDataFolder() const { return pathOf(GameFile::AddedFace).parent_path(); }
    // The first pixel byte of the shown picture, or -1 when the box is empty.
    int shownMark() const;
    // Marks the first pixel byte of face archive entry e with `mark`.
    void markGameFace(int entry, std::uint8_t mark);

    // One row of the window's categories: its option button and its list.
    struct CategoryRow {
        portrait::FaceCategory category;
        controls::OptionButton& option;
        controls::ComboBox& list;
    };
    static std::array<CategoryRow, 4> categoryRows(portrait::Form2& window);

    testing_support::ScriptedHost host;
    MainWindowStub mainWindow{host};
    std::unique_ptr<portrait::Form2> form;
};
