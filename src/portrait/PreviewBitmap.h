#pragma once

#include "controls/PictureBytes.h"
#include "settings/BuildSettings.h"
#include "platform/Registry.h"
#include "portrait/FaceCategory.h"

#include <cstdint>
#include <string_view>

// The pictures the two portrait windows show, as complete Windows BMP files
// held in memory, ready for any picture loader that reads BMP: the built-in
// header followed by the picture's pixels exactly as its file stores them (no
// colour reordering, no row flipping).
//
// Each call reads one picture afresh, its file's path rebuilt from the
// registry. A picture that lies partly or wholly past the end of its file is
// black there. Throws InstallFolderMissing or platform::FileError when the
// file cannot be found or read.
namespace portrait {

using BitmapFile = controls::PictureBytes;

// The face at `position` of the historical, alternate or new-officer list.
BitmapFile previewOfGameFace(const BuildSettings& build, const platform::Registry& registry,
                             FaceCategory category, int position);
// Face j of the player face file `fileName` in the face-data folder.
BitmapFile previewOfAddedFace(const BuildSettings& build, const platform::Registry& registry,
                              std::string_view fileName, int face);
// Critical-hit picture i of the resource archive.
BitmapFile previewOfCritPicture(const BuildSettings& build, const platform::Registry& registry, int picture);

}  // namespace portrait
