#pragma once

#include "platform/CodePage.h"

#include <array>
#include <cstdint>
#include <string_view>

// The values in which the three programs differ. Each program links exactly
// one constant record of this type; nothing changes it at run time.

// Which texts the 16 officer pick lists carry.
enum class OfficerNameSet {
    Chinese,   // the Traditional Chinese edition's names
    Japanese,  // the Japanese edition's spellings (123 items differ)
};

// Which names the historical face list carries.
enum class HistoricalFaceNameSet { Big5Interface, GbkInterface };

struct FontSpec {
    std::string_view family;
    double pointSize = 0;
    int characterSet = 0;  // the Windows character set the font asks for
};

using OfficerRecordBytes = std::array<std::uint8_t, 757>;

struct BuildSettings {
    std::string_view WindowTitle;
    std::string_view BuildLabel;
    int InterfaceCodePage = 0;
    FontSpec TextBoxFont;
    std::string_view GameFolderName;
    std::string_view InstallInfoValuePath;
    std::string_view InstallFolderExample;
    int OfficerTextLocale = 0;
    platform::CodePage OfficerTextCodePage = platform::CodePage::Big5;
    bool TabsEnabledAtStart = false;
    bool HasRosterCopyCommand = false;
    bool HasSaveLockTimer = false;
    bool BackupOnlyWhenMissing = false;
    bool PresetNoneItem = false;
    OfficerNameSet OfficerPickListNames = OfficerNameSet::Chinese;
    HistoricalFaceNameSet HistoricalFaceListNames = HistoricalFaceNameSet::Big5Interface;
    std::string_view LocalAttachmentTooltip;
    const OfficerRecordBytes& (*NewOfficerTemplate)() = nullptr;
};

const BuildSettings& velmoraSettings();
const BuildSettings& velmorineSettings();
const BuildSettings& velmoretSettings();
