/*
 * These are the settings of the GBK-interface build with Shift-JIS officer text. Unlike the Big5
 * builds, it enables tabs at start, has no roster copy command or save lock timer, sets
 * BackupOnlyWhenMissing, and uses the Japanese pick names and template.
 */
#include "settings/BuildSettings.h"
#include "officer/BuiltInTemplates.h"

// The Japanese edition on a simplified-Chinese system, GBK interface.
const BuildSettings& velmoretSettings()
{
    // It is built once on the first call; its registry path spells the key SAN11, in other case
    // than the game folder name.
    static const BuildSettings settings{
        .WindowTitle = "Velmoret",
        .BuildLabel = "Build 0725 ",
        .InterfaceCodePage = 936,
        .TextBoxFont = {"宋体", 12, 134},
        .GameFolderName = "San11",
        .InstallInfoValuePath = "HKEY_CURRENT_USER\\Software\\Koei\\SAN11\\Install\\InstallInfo",
        .InstallFolderExample = "例如：C:\\Game\\San11\\",
        .OfficerTextLocale = 0x411,
        .OfficerTextCodePage = platform::CodePage::ShiftJis,
        .TabsEnabledAtStart = true,
        .HasRosterCopyCommand = false,
        .HasSaveLockTimer = false,
        .BackupOnlyWhenMissing = true,
        .PresetNoneItem = false,
        .OfficerPickListNames = OfficerNameSet::Japanese,
        .HistoricalFaceListNames = HistoricalFaceNameSet::GbkInterface,
        .LocalAttachmentTooltip = "地緣執著度",
        .NewOfficerTemplate = &JapaneseNewOfficerTemplate,
    };
    return settings;
}
