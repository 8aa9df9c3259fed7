#include "platform/Registry.h"

#include "platform/AsciiCase.h"
#include "platform/ByteFile.h"
#include "platform/FileError.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view blanks = " \t";

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// ---- The INI file ------------------------------------------------------

struct ValuePath {
    std::string_view key;
    std::string_view name;
};

ValuePath splitValuePath(std::string_view valuePath) {
    const auto separator = valuePath.rfind('\\');
    if (separator == std::string_view::npos) {
        throw std::invalid_argument("登錄值路徑「" + std::string(valuePath) + "」沒有機碼");
    }
    return {valuePath.substr(0, separator), valuePath.substr(separator + 1)};
}

// A line as written, without the carriage return that ends it in a file
// edited on Windows.
std::string_view withoutCarriageReturn(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

// "[key path]", blanks around it allowed.
std::optional<std::string_view> sectionName(std::string_view line) {
    const std::string_view text = trimBlanks(line);
    if (text.size() < 2 || !text.starts_with('[') || !text.ends_with(']')) {
        return std::nullopt;
    }
    return text.substr(1, text.size() - 2);
}

// "name=value": the name without the blanks around it, the value verbatim
// from after the first '=' to the end of the line.
struct ValueLine {
    std::string_view name;
    std::string_view value;
};

std::optional<ValueLine> valueLine(std::string_view line) {
    const auto equals = line.find('=');
    const std::string_view name = trimBlanks(line.substr(0, equals));
    if (equals == std::string_view::npos || name.starts_with(';') || name.starts_with('#') || sectionName(line)) {
        return std::nullopt;
    }
    return ValueLine{name, line.substr(equals + 1)};
}

// A value enclosed in double quotes, blanks around them allowed, as values
// exported from the registry editor are written: Personal="/home/me/文件".
bool isQuoted(std::string_view value) {
    const std::string_view text = trimBlanks(value);
    return text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
}

// The value a line's text stands for: what lies inside the quotes of a
// quoted value, any other text as it stands.
std::string_view unquoted(std::string_view value) {
    if (!isQuoted(value)) {
        return value;
    }
    const std::string_view text = trimBlanks(value);
    return text.substr(1, text.size() - 2);
}

// The text that reads back as `value`: quoted only when it would otherwise
// lose quotes of its own.
std::string quotedWhenNeeded(std::string_view value) {
    return isQuoted(value) ? '"' + std::string(value) + '"' : std::string(value);
}

struct Position {
    std::optional<std::size_t> sectionLine;  // the first section of the key
    std::optional<std::size_t> valueLine;    // the first line of the value in any section of the key
};

Position locate(const std::vector<std::string>& lines, ValuePath path) {
    Position position;
    bool inKey = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = withoutCarriageReturn(lines[index]);
        if (const auto section = sectionName(line)) {
            inKey = equalIgnoringAsciiCase(*section, path.key);
            if (inKey && !position.sectionLine) {
                position.sectionLine = index;
            }
        } else if (const auto entry = valueLine(line);
                   inKey && entry && equalIgnoringAsciiCase(entry->name, path.name)) {
            position.valueLine = index;
            break;
        }
    }
    return position;
}

std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    if (!fileExists(file)) {
        return lines;
    }
    const std::vector<std::uint8_t> bytes = readWholeFile(file);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Replaces the file in one step, so that a crash leaves either the old or
// the new content, never a mix. A link at `path` stays and its target gets
// the content.
void replaceFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    if (path.has_parent_path()) {
        createFolders(path.parent_path());
    }
    const std::filesystem::path file = linkTarget(path);
    std::filesystem::path temporary = file;
    temporary += ".tmp" + std::to_string(::getpid());
    std::error_code error;
    try {
        ByteFile out = ByteFile::create(temporary);
        out.writeAt(0, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        out.flush();
    } catch (const FileError&) {
        std::filesystem::remove(temporary, error);
        throw;
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw FileError(path, describeSystemError(error.value()));
    }
}

// The new line for a value, refused when reading it back would not give the
// same name and value (a line break, an '=' in the name, a name that reads as
// a comment or a section).
std::string storableValueLine(ValuePath path, std::string_view value) {
    std::string line = std::string(path.name) + '=' + quotedWhenNeeded(value);
    const auto parsed = valueLine(line);
    if (line.find_first_of("\r\n") != std::string::npos || !parsed || parsed->name != path.name) {
        throw std::invalid_argument("登錄值「" + std::string(path.name) + "」含有換行或無法存放的字元，無法寫入");
    }
    return line;
}

std::string storableSectionLine(ValuePath path) {
    std::string line = '[' + std::string(path.key) + ']';
    if (line.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("登錄機碼「" + std::string(path.key) + "」含有換行，無法寫入");
    }
    return line;
}

// ---- The user's folders -------------------------------------------------

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string homeFolder() {
    if (std::string home = environment("HOME"); !home.empty()) {
        return home;
    }
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    throw std::runtime_error("找不到使用者的主資料夾：環境變數 HOME 未設定");
}

// ${XDG_CONFIG_HOME:-$HOME/.config}; a relative XDG_CONFIG_HOME is invalid
// and ignored, as the XDG base directory rules say.
std::filesystem::path configFolder() {
    if (std::string config = environment("XDG_CONFIG_HOME"); config.starts_with('/')) {
        return config;
    }
    return std::filesystem::path(homeFolder()) / ".config";
}

// A value of user-dirs.dirs: a shell string, "$HOME/..." or an absolute path.
std::optional<std::string> userDirsFolder(std::string_view quoted) {
    if (quoted.size() >= 2 && quoted.starts_with('"') && quoted.ends_with('"')) {
        quoted = quoted.substr(1, quoted.size() - 2);
    }
    std::string folder;
    for (std::size_t index = 0; index < quoted.size(); ++index) {
        if (quoted[index] == '\\' && index + 1 < quoted.size()) {
            ++index;
        }
        folder += quoted[index];
    }
    constexpr std::string_view home = "$HOME";
    if (folder.starts_with(home) && (folder.size() == home.size() || folder[home.size()] == '/')) {
        folder.replace(0, home.size(), homeFolder());
    }
    if (!folder.starts_with('/')) {
        return std::nullopt;
    }
    while (folder.size() > 1 && folder.ends_with('/')) {
        folder.pop_back();
    }
    return folder;
}

std::optional<std::string> xdgDocumentsFolder() {
    constexpr std::string_view prefix = "XDG_DOCUMENTS_DIR=";
    std::vector<std::string> lines;
    try {
        lines = readLines(configFolder() / "user-dirs.dirs");
    } catch (const FileError&) {
        return std::nullopt;  // a file that cannot be read sets nothing, like a missing one
    }
    std::optional<std::string> folder;
    for (const std::string& line : lines) {
        // As in the shell that reads this file, the last assignment counts.
        if (const std::string_view text = trimBlanks(line); text.starts_with(prefix)) {
            folder = userDirsFolder(text.substr(prefix.size()));
        }
    }
    return folder;
}

// Whether a folder written the way this program writes paths, with '\\' or
// '/' between the names, starts at the root of the file system.
bool startsAtTheRoot(std::string_view folder) {
    return folder.starts_with('/') || folder.starts_with('\\');
}

}  // namespace

IniRegistry::IniRegistry(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<std::string> IniRegistry::read(std::string_view valuePath) const {
    const std::vector<std::string> lines = readLines(file_);
    const Position position = locate(lines, splitValuePath(valuePath));
    if (!position.valueLine) {
        return std::nullopt;
    }
    return std::string(unquoted(valueLine(withoutCarriageReturn(lines[*position.valueLine]))->value));
}

void IniRegistry::write(std::string_view valuePath, std::string_view value) {
    const ValuePath path = splitValuePath(valuePath);
    const std::string newLine = storableValueLine(path, value);
    std::vector<std::string> lines = readLines(file_);
    const Position position = locate(lines, path);
    if (position.valueLine) {
        // Keep the name as the file spells it, and the line's own ending.
        std::string& line = lines[*position.valueLine];
        const std::string_view text = withoutCarriageReturn(line);
        line = std::string(text.substr(0, text.find('=') + 1)) + quotedWhenNeeded(value) + line.substr(text.size());
    } else if (position.sectionLine) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*position.sectionLine + 1), newLine);
    } else {
        if (!lines.empty() && !trimBlanks(withoutCarriageReturn(lines.back())).empty()) {
            lines.emplace_back();
        }
        lines.push_back(storableSectionLine(path));
        lines.push_back(newLine);
    }
    replaceFile(file_, lines);
}

std::unique_ptr<Registry> openUserRegistry() {
    return std::make_unique<IniRegistry>(configFolder() / "hkcu.ini");
}

std::string documentsFolder(const Registry& registry) {
    // An empty or relative value would put the officer file below the root
    // or the current folder; a Windows path such as "C:\Users\me\Documents"
    // is relative here. Either means the setting does not name a folder of
    // this system.
    if (auto personal = registry.read(PersonalValuePath); personal && startsAtTheRoot(*personal)) {
        return *personal;
    }
    if (auto documents = xdgDocumentsFolder()) {
        return *documents;
    }
    return homeFolder() + "/Documents";
}

}  // namespace platform
