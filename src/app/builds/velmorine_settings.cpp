/*
 * These settings match the Big5-interface build in officer text, game folder, tabs, roster copy
 * and save lock timer. They differ in using code page 936 with a GBK font and face names, and a
 * preset none item.
 */
#include "settings/BuildSettings.h"
#include "officer/BuiltInTemplates.h"

// The Traditional Chinese edition on a simplified-Chinese system, GBK interface.
const BuildSettings& velmorineSettings()
{
    // It is built once on the first call; its registry path spells the key SAN11 Tc, in other case
    // than the Big5-interface build.
    static const BuildSettings settings{
        .WindowTitle = "Velmorine",
        .BuildLabel = "Build 0729 ",
        .InterfaceCodePage = 936,
        .TextBoxFont = {"宋体", 12, 134},
        .GameFolderName = "San11 Tc",
        .InstallInfoValuePath = "HKEY_CURRENT_USER\\Software\\Koei\\SAN11 Tc\\Install\\InstallInfo",
        .InstallFolderExample = "例如：C:\\Game\\San11 Tc\\",
        .OfficerTextLocale = 0x404,
        .OfficerTextCodePage = platform::CodePage::Big5,
        .TabsEnabledAtStart = false,
        .HasRosterCopyCommand = true,
        .HasSaveLockTimer = true,
        .BackupOnlyWhenMissing = false,
        .PresetNoneItem = true,
        .OfficerPickListNames = OfficerNameSet::Chinese,
        .HistoricalFaceListNames = HistoricalFaceNameSet::GbkInterface,
        .LocalAttachmentTooltip = "地緣執著度",
        .NewOfficerTemplate = &ChineseNewOfficerTemplate,
    };
    return settings;
}
