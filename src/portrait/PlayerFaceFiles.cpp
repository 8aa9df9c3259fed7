/*
 * Creates the face-data folder and lists the player face files in it; both take file-system errors
 * as error codes instead of throwing, so a bad folder just gives an empty list.
 */
#include "portrait/PlayerFaceFiles.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <system_error>

namespace portrait {
namespace {

constexpr std::string_view NameStart = "san11face";
constexpr std::string_view NameEnd = ".fce";

bool isPlayerFaceFileName(std::string_view name)
{
    // The length test keeps both substr calls in range and stops the two ends from overlapping:
    // "san11face.fce", 13 characters, is the shortest name that matches.
    return name.size() >= NameStart.size() + NameEnd.size() &&
           platform::equalIgnoringAsciiCase(name.substr(0, NameStart.size()), NameStart) &&
           platform::equalIgnoringAsciiCase(name.substr(name.size() - NameEnd.size()), NameEnd);
}

}  // namespace

void makeFaceDataFolder(const std::filesystem::path& folder)
{
    std::error_code ignored;
    std::filesystem::create_directory(folder, ignored);
}

std::vector<std::string> listPlayerFaceFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code notAFile;
        std::string name = entry->path().filename().string();
        if (entry->is_regular_file(notAFile) && isPlayerFaceFileName(name))
            names.push_back(std::move(name));
    }
    // Plain byte order, so upper-case names sort before lower-case ones.
    std::ranges::sort(names);
    return names;
}

}  // namespace portrait
