#pragma once

#include "settings/BuildSettings.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace portrait {

// The registry does not say where the game is installed, so the game's own
// face and picture files cannot be found.
class InstallFolderMissing : public std::runtime_error {
public:
    explicit InstallFolderMissing(std::string_view valuePath);
    // The registry value that should hold the installation folder.
    const std::string& valuePath() const { return valuePath_; }

private:
    std::string valuePath_;
};

// The path of a file in the installation folder, or InstallFolderMissing
// when the registry value of this build does not hold the folder.
std::filesystem::path requireInstalledGameFile(const std::optional<std::filesystem::path>& path,
                                               const BuildSettings& build);

}  // namespace portrait
