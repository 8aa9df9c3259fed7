#include "settings/Locations.h"

#include "platform/WindowsPath.h"

namespace locations {
namespace {

std::string gameFolder(const BuildSettings& build, const platform::Registry& registry)
{
    return DocumentsFolder(registry) + "\\KOEI\\" + std::string(build.GameFolderName);
}

std::optional<std::filesystem::path> inInstallFolder(const BuildSettings& build,
                                                     const platform::Registry& registry,
                                                     std::string_view gameFile)
{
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
    return platform::resolvePath(gameFolder(build, registry) + "\\SaveData\\MakeData.s11");
}

std::filesystem::path BackupFilePath(const BuildSettings& build, const platform::Registry& registry)
{
    return platform::resolvePath(gameFolder(build, registry) + "\\SaveData\\MakeData.bak");
}

std::filesystem::path SaveDataFolder(const BuildSettings& build, const platform::Registry& registry)
{
    return platform::resolvePath(gameFolder(build, registry) + "\\SaveData");
}

std::string FaceDataFolder(const BuildSettings& build, const platform::Registry& registry)
{
    return gameFolder(build, registry) + "\\faceData\\";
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
