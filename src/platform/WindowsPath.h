#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Turns a path the program built the Windows way ("C:\Docs\KOEI\San11 Tc\x")
// into one this system can open. On POSIX every '\' becomes '/', and each
// component that does not exist as spelled is matched against the entries of
// its folder without regard to case; components that match nothing are kept
// as spelled, so a path to a file that does not exist yet still comes back.
std::filesystem::path resolvePath(std::string_view windowsStylePath);

}  // namespace platform
