#include "platform/WindowsPath.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

namespace platform {
namespace {

// The entry of `folder` whose name equals `name` ignoring ASCII case, when
// there is one. Of several such entries the first in byte order wins, so the
// answer does not depend on the order in which the system lists them.
std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& folder, const std::string& name) {
    std::optional<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path candidate = entry->path().filename();
        if (equalIgnoringAsciiCase(candidate.native(), name) && (!found || candidate < *found)) {
            found = candidate;
        }
    }
    return found;
}

bool existsAsSpelled(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

std::filesystem::path resolvePath(std::string_view windowsStylePath) {
    std::string text(windowsStylePath);
    std::ranges::replace(text, '\\', '/');
    const std::filesystem::path given(text);
    if (existsAsSpelled(given)) {
        return given;
    }

    std::filesystem::path resolved = given.root_path();
    bool stillFound = true;  // false once a component matched nothing: the rest cannot exist either
    for (const std::filesystem::path& component : given.relative_path()) {
        // An empty last component stands for a trailing separator; appending it keeps it.
        if (stillFound && !component.empty() && !existsAsSpelled(resolved / component)) {
            const auto match = findIgnoringCase(resolved, component.native());
            stillFound = match.has_value();
            resolved /= match.value_or(component);
        } else {
            resolved /= component;
        }
    }
    return resolved;
}

}  // namespace platform
