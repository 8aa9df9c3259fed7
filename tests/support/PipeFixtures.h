#pragma once

#include <unistd.h>

#include <filesystem>

namespace testing_support {

// While alive, a test that would wait forever (an open that waits for the
// other end of a pipe) ends its process after `seconds` instead, so that it
// fails rather than stalling the whole run.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 20) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

// Puts a named pipe in the place of `path`, replacing the file that stood there.
void replaceWithPipe(const std::filesystem::path& path);

}  // namespace testing_support
