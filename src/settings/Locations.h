#pragma once

#include "settings/BuildSettings.h"
#include "platform/Registry.h"

#include <filesystem>
#include <optional>
#include <string>

// Where the program's files lie. Every path is built afresh from the registry
// each time it is asked for: nothing is cached between events.
namespace locations {

// The Documents folder, as stored (no trailing separator).
std::string DocumentsFolder(const platform::Registry& registry);
// Documents\KOEI\<game folder>\SaveData\MakeData.s11
std::filesystem::path OfficerFilePath(const BuildSettings& build, const platform::Registry& registry);
// Documents\KOEI\<game folder>\SaveData\MakeData.bak
std::filesystem::path BackupFilePath(const BuildSettings& build, const platform::Registry& registry);
// Documents\KOEI\<game folder>\SaveData\ : the folder of the two files above.
std::filesystem::path SaveDataFolder(const BuildSettings& build, const platform::Registry& registry);
// Creates SaveDataFolder and whatever of it is missing below Documents, but
// never Documents itself: a Documents folder that does not exist means the
// setting names the wrong place, and folders made there would hide that.
// Throws platform::FileError, naming Documents when it is missing.
void CreateSaveDataFolder(const BuildSettings& build, const platform::Registry& registry);
// Documents\KOEI\<game folder>\FaceData, where the player's face files lie.
// The folder is spelled "FaceData" where it is created and listed and
// "faceData" where a file in it is opened; on a system that tells the two
// apart, both must be one folder, so it is resolved once, as spelled for the
// listing, and every file in it is named below that result.
std::filesystem::path FaceDataFolder(const BuildSettings& build, const platform::Registry& registry);
// The game's installation folder as stored (expected to end in a backslash),
// or nothing when the registry does not hold it.
std::optional<std::string> InstallFolder(const BuildSettings& build, const platform::Registry& registry);
// InstallFolder + "Media\face\san11face00.fce", or nothing without InstallFolder.
std::optional<std::filesystem::path> FaceArchivePath(const BuildSettings& build, const platform::Registry& registry);
// InstallFolder + "Media\san11res.bin", or nothing without InstallFolder.
std::optional<std::filesystem::path> ResourceArchivePath(const BuildSettings& build, const platform::Registry& registry);

}  // namespace locations
