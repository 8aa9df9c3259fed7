/*
 * Builds and tears down the throw-away home of TestHome, and offers raw file helpers. The
 * constructor makes a temporary folder and saves HOME and XDG_CONFIG_HOME before pointing them
 * into it. It then creates Documents and writes that path into the registry file. The destructor
 * restores the environment first, then deletes the folder.
 */
#include "support/TestHome.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace testing_support {
namespace {

std::filesystem::path newTemporaryFolder()
{
    std::random_device random;
    const auto folder = std::filesystem::temp_directory_path() / ("velmora-test-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
}

void remember(const char* name, std::string& saved, bool& had)
{
    const char* value = std::getenv(name);
    // Presence is kept apart from the value, so a variable that was unset is unset again rather
    // than set to an empty string.
    had = value != nullptr;
    if (had)
        saved = value;
}

void restore(const char* name, const std::string& saved, bool had)
{
    if (had)
        setenv(name, saved.c_str(), 1);
    else
        unsetenv(name);
}

}  // namespace

// registry_ is declared after root_, so root_ is ready when the registry file path is built from
// it.
TestHome::TestHome() : root_(newTemporaryFolder()), registry_(root_ / ".config" / "hkcu.ini")
{
    remember("HOME", savedHome_, hadHome_);
    remember("XDG_CONFIG_HOME", savedConfigHome_, hadConfigHome_);
    setenv("HOME", root_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / ".config").c_str(), 1);
    std::filesystem::create_directories(documents());
    registry_.write(platform::PersonalValuePath, documents().string());
}

TestHome::~TestHome()
{
    restore("HOME", savedHome_, hadHome_);
    restore("XDG_CONFIG_HOME", savedConfigHome_, hadConfigHome_);
    std::error_code ignored;
    // Giving the owner full rights on the root lets remove_all enter it even after a test took
    // them away. Error codes keep the destructor from throwing.
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path)
{
    if (!std::filesystem::is_regular_file(path))
        return {};  // reading a pipe would wait for a writer
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // Parent folders are made first, and an existing file is cut down to exactly the new bytes.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
