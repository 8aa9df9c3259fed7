/*
 * Locates the game's resource archive through the registry and reads critical-hit pictures from it
 * at fixed offsets.
 */
#include "portrait/ResourceArchive.h"

#include "settings/Locations.h"
#include "portrait/FileBytes.h"
#include "portrait/InstallFolderMissing.h"

#include <utility>

namespace portrait {

ResourceArchive::ResourceArchive(std::filesystem::path path) : path_(std::move(path)) {}

ResourceArchive ResourceArchive::ofInstalledGame(const BuildSettings& build, const platform::Registry& registry)
{
    return ResourceArchive(requireInstalledGameFile(locations::ResourceArchivePath(build, registry), build));
}

void ResourceArchive::readCritPicturePixels(int picture, CritPicturePixels out) const
{
    // Picture 1, for example, starts at 107481216 + 1048600 = 108529816; each read goes through
    // the stored path afresh.
    readBlock(path_, recordOffset(CritPictureDataStart, CritPictureStride, picture), out);
}

}  // namespace portrait
