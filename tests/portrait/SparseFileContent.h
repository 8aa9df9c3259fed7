#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

// A file's length and every byte of it that is not zero: enough to compare two
// states of a file byte for byte. Only the parts the file system stores are
// read, so a sparse file of hundreds of megabytes is taken in at once.
struct SparseFileContent {
    std::uint64_t size = 0;
    std::map<std::uint64_t, std::uint8_t> nonZeroBytes;

    bool operator==(const SparseFileContent&) const = default;
    // The same content with the byte at `offset` (inside the file) set to `value`.
    SparseFileContent with(std::uint64_t offset, std::uint8_t value) const;
};

// Throws std::runtime_error when the file cannot be read.
SparseFileContent sparseContentOf(const std::filesystem::path& file);
