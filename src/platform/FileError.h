#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

// A file operation that failed. The message names the file and the system's
// reason, so that it can be shown to the player as it stands.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, const std::string& reason);

    const std::filesystem::path& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path path_;
    std::string reason_;
};

// What a system error number means, said to a player in the interface's
// language: the cases a file operation meets by name, any other by its number.
std::string describeSystemError(int errorNumber);

}  // namespace platform
