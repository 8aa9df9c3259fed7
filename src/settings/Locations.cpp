/*
 * Builds each of the program's paths from the registry on every call: the save and face folders
 * hang under the Documents folder the registry names, and the archives hang under the stored
 * install folder. Each path is put together as a backslash-separated string and only then passed
 * to platform::resolvePath to become a filesystem path.
 */
#include "settings/Locations.h"

#include "platform/ByteFile.h"
#include "platform/FileError.h"
#include "platform/WindowsPath.h"

namespace locations {
namespace {

// A plain string join; resolving waits until the whole path is put together.
std::string gameFolderIn(const std::string& documents, const BuildSettings& build)
{
    return documents + "\\KOEI\\" + std::string(build.GameFolderName);
}

std::string gameFolder(const BuildSettings& build, const platform::Registry& registry)
{
    return gameFolderIn(DocumentsFolder(registry), build);
}

// Takes Documents as an argument, so CreateSaveDataFolder can check and create below a single
// registry read.
std::filesystem::path saveDataFolderIn(const std::string& documents, const BuildSettings& build)
{
    return platform::resolvePath(gameFolderIn(documents, build) + "\\SaveData");
}

std::optional<std::filesystem::path> inInstallFolder(const BuildSettings& build,
                                                     const platform::Registry& registry,
                                                     std::string_view gameFile)
{
    // No separator is added here, so a folder stored as "C:\Game\San11" yields
    // "C:\Game\San11Media\san11res.bin".
    const auto folder = InstallFolder(build, registry);
    if (!folder)
        return std::nullopt;
    return platform::resolvePath(*folder + std::string(gameFile));
}

}  // namespace

std::string DocumentsFolder(const platform::Registry& registry)
{
    return platform::documentsFolder(registry);
}

std::filesystem::path OfficerFilePath(const BuildSettings& build, const platform::Registry& registry)
{
    // Built through gameFolder, so each call reads Documents from the registry again.
    return platform::resolvePath(gameFolder(build, registry) + "\\SaveData\\MakeData.s11");
}

std::filesystem::path BackupFilePath(const BuildSettings& build, const platform::Registry& registry)
{
    return platform::resolvePath(gameFolder(build, registry) + "\\SaveData\\MakeData.bak");
}

std::filesystem::path SaveDataFolder(const BuildSettings& build, const platform::Registry& registry)
{
    return saveDataFolderIn(DocumentsFolder(registry), build);
}

void CreateSaveDataFolder(const BuildSettings& build, const platform::Registry& registry)
{
    const std::string documents = DocumentsFolder(registry);
    // Resolved from the same string that saveDataFolderIn extends, so the check and the creation
    // concern one folder.
    if (const auto documentsPath = platform::resolvePath(documents); !platform::folderExists(documentsPath))
        throw platform::FileError(documentsPath, "文件資料夾不存在（本程式不會自行建立）。請先建立它，"
                                                 "或在 hkcu.ini 的 Personal 指定正確的資料夾");
    platform::createFolders(saveDataFolderIn(documents, build));
}

std::filesystem::path FaceDataFolder(const BuildSettings& build, const platform::Registry& registry)
{
    return platform::resolvePath(gameFolder(build, registry) + "\\FaceData");
}

std::optional<std::string> InstallFolder(const BuildSettings& build, const platform::Registry& registry)
{
    return registry.read(build.InstallInfoValuePath);
}

std::optional<std::filesystem::path> FaceArchivePath(const BuildSettings& build, const platform::Registry& registry)
{
    return inInstallFolder(build, registry, "Media\\face\\san11face00.fce");
}

std::optional<std::filesystem::path> ResourceArchivePath(const BuildSettings& build, const platform::Registry& registry)
{
    return inInstallFolder(build, registry, "Media\\san11res.bin");
}

}  // namespace locations
