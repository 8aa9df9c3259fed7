/*
 * These are the settings of the Big5-interface build: code page 950, Big5 officer text, tabs off
 * at start, and both the roster copy command and the save lock timer present.
 */
#include "settings/BuildSettings.h"
#include "officer/BuiltInTemplates.h"

// The Traditional Chinese edition, Big5 interface.
const BuildSettings& velmoraSettings()
{
    // It is built on the first call and kept for the whole run; the designated initializers must
    // keep BuildSettings' field order, so a reordered field has to move here too.
    static const BuildSettings settings{
        .WindowTitle = "Velmora",
        .BuildLabel = "Build 0730 ",
        .InterfaceCodePage = 950,
        .TextBoxFont = {"新細明體", 12, 136},
        .GameFolderName = "San11 Tc",
        .InstallInfoValuePath = "HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install\\InstallInfo",
        .InstallFolderExample = "例如：C:\\Game\\San11 Tc\\",
        .OfficerTextLocale = 0x404,
        .OfficerTextCodePage = platform::CodePage::Big5,
        .TabsEnabledAtStart = false,
        .HasRosterCopyCommand = true,
        .HasSaveLockTimer = true,
        .BackupOnlyWhenMissing = false,
        .PresetNoneItem = false,
        .OfficerPickListNames = OfficerNameSet::Chinese,
        .HistoricalFaceListNames = HistoricalFaceNameSet::Big5Interface,
        .LocalAttachmentTooltip = "地緣執著度？",
        .NewOfficerTemplate = &ChineseNewOfficerTemplate,
    };
    return settings;
}
