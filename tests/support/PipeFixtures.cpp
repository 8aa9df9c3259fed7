/*
 * Removes whatever stands at the path, then makes a FIFO there, throwing with the errno text if
 * mkfifo fails.
 */
#include "support/PipeFixtures.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace testing_support {

void replaceWithPipe(const std::filesystem::path& path)
{
    std::filesystem::remove(path);
    if (::mkfifo(path.c_str(), 0666) != 0)
        throw std::runtime_error("mkfifo " + path.string() + ": " + std::strerror(errno));
}

}  // namespace testing_support
