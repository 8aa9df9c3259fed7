/*
 * Gives tests a fresh folder under the system temporary directory, removed with its contents when
 * the object goes. It also sets or unsets an environment variable for an object's lifetime and
 * restores it afterwards, and offers two helpers that write and read whole files as bytes. Both
 * classes refuse copies, so only one object removes or restores what it owns.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

// Test helpers: a folder of one's own, removed with everything in it, and an
// environment variable changed for the length of a test.
namespace platform_test {

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp fills in the trailing XXXXXX in place, so the pattern must be a writable string
        // whose data() is passed, and path_ takes the name only after success.
        std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing; a folder that cannot be
        // fully removed is left without complaint.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

private:
    std::filesystem::path path_;
};

class ScopedEnvironment {
public:
    // Sets the variable, or unsets it when there is no value.
    ScopedEnvironment(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
        // The old value is copied now, since a later setenv or unsetenv may change what the
        // returned pointer shows; a variable that was unset leaves old_ empty, so the destructor
        // unsets it again.
        if (const char* old = ::getenv(name_.c_str())) {
            old_ = old;
        }
        assign(value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { assign(old_); }

private:
    void assign(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(name_.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> old_;
};

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    // Missing parent folders are made first; the temporary stream is flushed and closed at the end
    // of the statement.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace platform_test
