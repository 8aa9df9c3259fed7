#pragma once

#include "GameInstallFixture.h"
#include "portrait/FaceArchive.h"
#include "portrait/Form2.h"
#include "portrait/Form3.h"
#include "support/ScriptedHost.h"

#include <memory>
#include <string>

// The main window as the image settings window sees it: a face-number box
// and a window to show again.
class MainWindowStub : public controls::Form {
public:
    explicit MainWindowStub(controls::Host& host) : Form(host, "Form1") {}
    controls::TextBox Text9{*this, "Text9"};
};

// The image settings window of one build over a made-up installation whose
// face archive exists (sparse, every face black unless a test marks it).
class Form2Fixture : public GameInstallFixture {
protected:
    Form2Fixture();

    // Opens the window the way "詳細設置" does, with `faceNumber` in the box.
    portrait::Form2& open(const std::string& faceNumber);
    // A player face file in the face-data folder whose faces are marked: the
    // first pixel byte of face j is 0x40 + j.
    void addPlayerFaceFile(const std::string& name, std::int16_t firstFaceNumber, std::int16_t faceCount);
    // The first pixel byte of the shown picture, or -1 when the box is empty.
    int shownMark() const;
    // Marks the first pixel byte of face archive entry e with `mark`.
    void markGameFace(int entry, std::uint8_t mark);

    testing_support::ScriptedHost host;
    MainWindowStub mainWindow{host};
    std::unique_ptr<portrait::Form2> form;
};
