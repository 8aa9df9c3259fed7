#pragma once

#include "platform/Registry.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A throw-away home for one test: HOME and XDG_CONFIG_HOME point into a new
// temporary folder, whose registry file says where Documents is. Everything
// is removed and the environment restored when the object goes.
class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path documents() const { return root_ / "Documents"; }
    platform::IniRegistry& registry() { return registry_; }

private:
    std::filesystem::path root_;
    std::string savedHome_;
    std::string savedConfigHome_;
    bool hadHome_ = false;
    bool hadConfigHome_ = false;
    platform::IniRegistry registry_;
};

// The bytes of a regular file; nothing for anything else, or nothing there.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace testing_support
