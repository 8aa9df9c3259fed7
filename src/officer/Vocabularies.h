#pragma once

#include "settings/BuildSettings.h"

#include <string>
#include <vector>

// The item texts of every pick list of the main window, in list order: the
// position of an item is the value the officer file stores for it.
namespace vocabulary {

// The 1001 items of each officer pick list: item n (n < 1000) names officer n,
// "000 阿會喃" .. "849 古代５０"; items 850..999 stand for the 150 slots of the
// officer file, "850 新武將001" .. "999 新武將150", until the roster's names
// replace them; item 1000 is "無".
std::vector<std::string> officerPickListItems(OfficerNameSet names);
inline constexpr int OfficerNoneItem = 1000;

// The text of officer pick list item 850 + slot before the roster is copied
// into the list: "850 新武將001" for slot 0 .. "999 新武將150" for slot 149.
std::string officerSlotPlaceholder(int slot);

// Skills: "00 飛將" .. "99 內助", then "255 無" (101 items).
std::vector<std::string> skillItems();
inline constexpr int SkillNoneItem = 100;

// The seven model part lists: "000 - 趙雲(1)" .. "127 - 文官女綠(2)", then
// "255 - 無" (129 items).
std::vector<std::string> modelPartItems();
inline constexpr int ModelPartNoneItem = 128;

// The 3D presets: the 128 model sets of the model part lists, followed by
// "255 - 無" when the build offers it.
std::vector<std::string> presetItems(bool withNoneItem);

std::vector<std::string> sexItems();
std::vector<std::string> deathCauseItems();
std::vector<std::string> birthplaceItems();
inline constexpr int BirthplaceNoneItem = 12;
std::vector<std::string> growthItems();
// " C", " B", " A", " S": each grade follows one blank.
std::vector<std::string> aptitudeItems();

// Personality.
std::vector<std::string> debateTopicItems();
std::vector<std::string> levelItems();
std::vector<std::string> recruitCriterionItems();
std::vector<std::string> temperamentItems();
std::vector<std::string> voiceItems();
std::vector<std::string> speechToneItems();
std::vector<std::string> hanLoyaltyItems();
std::vector<std::string> aspirationItems();
std::vector<std::string> localAttachmentItems();

// The 3D model.
std::vector<std::string> modelBodyItems();
std::vector<std::string> weaponItems();
std::vector<std::string> horseItems();
inline constexpr int WeaponHorseNoneItem = 6;

}  // namespace vocabulary
