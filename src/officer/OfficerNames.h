#pragma once

#include <string>
#include <vector>

// The names of the game's own officers, numbers 0..849, as the officer pick
// lists show them after the number.
namespace vocabulary {

inline constexpr int NamedOfficerCount = 850;

// As the Traditional Chinese edition spells them.
std::vector<std::string> chineseOfficerNames();

// As the Japanese edition spells them. An empty name stands for an officer
// that edition leaves unnamed: its pick list item is the bare number.
std::vector<std::string> japaneseOfficerNames();

}  // namespace vocabulary
