#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// String values of the current user's registry, addressed by their full path
// ("HKEY_CURRENT_USER\Software\Koei\San11 Tc\Install\InstallInfo": the key
// path, a backslash, the value name). Key and value names compare without
// regard to case.
class Registry {
public:
    virtual ~Registry() = default;
    // The value, or nothing when the key or the value does not exist.
    virtual std::optional<std::string> read(std::string_view valuePath) const = 0;
    // Stores a string value, creating its key. Throws FileError when the
    // store cannot be written.
    virtual void write(std::string_view valuePath, std::string_view value) = 0;
};

// The registry kept in an INI file: one section per key path as the registry
// writes it ("[HKEY_CURRENT_USER\Software\Koei\San11 Tc\Install]"), one
// "name=value" line per value. A value in double quotes (blanks around them
// allowed) reads without them; a write quotes a value only when it has quotes
// of its own to keep. The file is read afresh on every call; a write replaces
// it in one step and keeps every other line as it was.
// Throws std::invalid_argument for a value path without a key, or for a name
// or value that one line cannot hold (a line break, an '=' in the name).
class IniRegistry : public Registry {
public:
    explicit IniRegistry(std::filesystem::path file);
    std::optional<std::string> read(std::string_view valuePath) const override;
    void write(std::string_view valuePath, std::string_view value) override;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

// The current user's registry of this system: on Linux the INI file
// ${XDG_CONFIG_HOME:-$HOME/.config}/hkcu.ini.
std::unique_ptr<Registry> openUserRegistry();

// The Documents folder: the value "Personal" under Explorer's Shell Folders,
// used as stored (no trailing separator); when it is missing, empty or not an
// absolute path (a Windows path such as "C:\Users\me\Documents" is not one
// here), this system's own Documents folder (XDG_DOCUMENTS_DIR of
// user-dirs.dirs, else $HOME/Documents).
std::string documentsFolder(const Registry& registry);

inline constexpr std::string_view PersonalValuePath =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal";

}  // namespace platform
