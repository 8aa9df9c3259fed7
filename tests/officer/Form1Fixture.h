#pragma once

#include "settings/BuildSettings.h"
#include "officer/BuiltInTemplates.h"
#include "settings/Locations.h"
#include "officer/Form1.h"
#include "officer/OfficerRecord.h"
#include "support/PipeFixtures.h"
#include "support/ScriptedHost.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// The main window of one build in a throw-away home, driven as a player
// would, with helpers to look at and prepare the officer file.
class Form1Fixture {
public:
    explicit Form1Fixture(const BuildSettings& build = velmoraSettings()) : build(build) {}

    std::filesystem::path officerFile() const { return locations::OfficerFilePath(build, home.registry()); }
    std::filesystem::path backupFile() const { return locations::BackupFilePath(build, home.registry()); }

    // Starts the window; without a file the start creates one.
    officer::Form1& start()
    {
        form = std::make_unique<officer::Form1>(host, build, home.registry());
        form->load();
        return *form;
    }
    // Starts the window and presses "開啟武將檔".
    officer::Form1& startAndOpenRoster()
    {
        start().Command1.click();
        return *form;
    }

    std::vector<std::uint8_t> fileBytes() const { return readFile(officerFile()); }
    OfficerRecordBytes slot(int n) const
    {
        const auto bytes = fileBytes();
        OfficerRecordBytes record{};
        std::copy_n(bytes.begin() + officer::OfficerFile::slotOffset(n), record.size(), record.begin());
        return record;
    }
    // Writes one slot into the file the window created (or creates it first).
    void putSlot(int n, const OfficerRecordBytes& record)
    {
        auto bytes = fileBytes();
        if (bytes.empty())
            bytes = createdFile();
        std::copy(record.begin(), record.end(), bytes.begin() + officer::OfficerFile::slotOffset(n));
        writeFile(officerFile(), bytes);
    }
    static std::vector<std::uint8_t> createdFile()
    {
        std::vector<std::uint8_t> bytes(FileHeaderTemplate().begin(), FileHeaderTemplate().end());
        for (int n = 0; n < officer::OfficerFile::SlotCount; ++n)
            bytes.insert(bytes.end(), EmptySlotTemplate().begin(), EmptySlotTemplate().end());
        bytes.insert(bytes.end(), FileTrailerTemplate().begin(), FileTrailerTemplate().end());
        return bytes;
    }

    const BuildSettings& build;
    mutable TestHome home;
    ScriptedHost host;
    std::unique_ptr<officer::Form1> form;
};

// A record with the given names as raw bytes in the officer code page.
inline OfficerRecordBytes namedRecord(std::vector<std::uint8_t> family, std::vector<std::uint8_t> given)
{
    OfficerRecordBytes record = EmptySlotTemplate();
    std::copy(family.begin(), family.end(), record.begin() + officer::OfficerRecord::FamilyName.offset);
    std::copy(given.begin(), given.end(), record.begin() + officer::OfficerRecord::GivenName.offset);
    return record;
}

// What stands where the officer file was: nothing, or a pipe, which an
// ordinary open would wait on for ever.
enum class InPlaceOfTheOfficerFile { Nothing, Pipe };

inline void putInPlaceOfTheOfficerFile(const Form1Fixture& fixture, InPlaceOfTheOfficerFile what)
{
    if (what == InPlaceOfTheOfficerFile::Pipe)
        replaceWithPipe(fixture.officerFile());
    else
        std::filesystem::remove(fixture.officerFile());
}

inline std::string nameOf(InPlaceOfTheOfficerFile what)
{
    return what == InPlaceOfTheOfficerFile::Pipe ? "Pipe" : "Nothing";
}

}  // namespace testing_support
