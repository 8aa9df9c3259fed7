#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace portrait {

// Makes sure the face-data folder exists, creating that one folder (never its
// parents) when it is missing. A folder that cannot be created is left for
// the listing to find empty.
void makeFaceDataFolder(const std::filesystem::path& folder);

// The player face files in a folder: the names of its files that match
// "San11Face*.fce" without regard to case, in file-name order. A folder
// that is missing or cannot be listed holds none.
std::vector<std::string> listPlayerFaceFiles(const std::filesystem::path& folder);

}  // namespace portrait
