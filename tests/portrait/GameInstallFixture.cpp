/*
 * Sets up the made-up installation: the constructor writes the game folder into the registry, and
 * pathOf places both archives under that same "Game" folder so that code reading the registry
 * finds them; the player face file lies under the home's Documents folder.
 */
#include "GameInstallFixture.h"

#include "platform/ByteFile.h"

#include <string>
#include <vector>

GameInstallFixture::GameInstallFixture()
{
    // The installer stores the folder with a trailing separator.
    registry.write(build.InstallInfoValuePath, (home.root() / "Game").string() + "/");
}

void GameInstallFixture::makeSparseFile(const std::filesystem::path& file, std::uint64_t size,
                                        std::initializer_list<Marker> markers)
{
    std::filesystem::create_directories(file.parent_path());
    // Creating the file first gives resize_file something to extend; the added length reads as
    // zeros without being written.
    auto created = platform::ByteFile::create(file);
    std::filesystem::resize_file(file, size);
    for (const Marker& marker : markers)
        created.writeAt(marker.offset, std::vector<std::uint8_t>{marker.value});
}

std::filesystem::path GameInstallFixture::pathOf(GameFile file) const
{
    switch (file) {
    case GameFile::FaceArchive:
        return home.root() / "Game/Media/face/san11face00.fce";
    case GameFile::AddedFace:
        return home.documents() / "KOEI" / std::string(build.GameFolderName) / "FaceData" / AddedFaceFileName;
    case GameFile::ResourceArchive:
        return home.root() / "Game/Media/san11res.bin";
    }
    // Only reached for a value outside the enumeration, which yields an empty path.
    return {};
}

std::filesystem::path GameInstallFixture::scratchFolder() const
{
    const auto folder = home.root() / "scratch";
    // Creating a folder that already exists is no error, so each call returns the same folder.
    std::filesystem::create_directories(folder);
    return folder;
}

portrait::AddedFaceFile testAddedFaceFile(const BuildSettings& build, const platform::Registry& registry)
{
    return portrait::AddedFaceFile::inFaceDataFolder(build, registry, GameInstallFixture::AddedFaceFileName);
}
