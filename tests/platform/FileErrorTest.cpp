#include "platform/FileError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace platform {
namespace {

bool hasLatinLetters(const std::string& text) {
    return std::ranges::any_of(text, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Reasons stand inside Chinese messages: none may fall back to the system's
// English words, whatever the error and however rare.
TEST(FileErrorTest, EveryReasonIsInTheInterfacesLanguage) {
    for (int errorNumber = 1; errorNumber <= 200; ++errorNumber) {
        const std::string reason = describeSystemError(errorNumber);
        EXPECT_FALSE(reason.empty()) << errorNumber;
        EXPECT_FALSE(hasLatinLetters(reason)) << errorNumber << ": " << reason;
    }
    EXPECT_EQ(describeSystemError(EFBIG), "檔案超過系統允許的大小");
}

}  // namespace
}  // namespace platform
