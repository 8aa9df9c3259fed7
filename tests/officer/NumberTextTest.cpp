#include "officer/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using officer::parseWholeNumber;

struct NumberCase {
    std::string text;
    std::optional<std::int64_t> expected;
};

void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, ReadsTheBoxTextAsAWholeNumber)
{
    EXPECT_EQ(parseWholeNumber(GetParam().text), GetParam().expected);
}

const std::string TwentyNines(20, '9');

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextTest,
    ::testing::Values(
        // Whole numbers, with blanks around and a sign.
        NumberCase{"300", 300}, NumberCase{"  42 ", 42}, NumberCase{"\t7\t", 7}, NumberCase{"-1", -1},
        NumberCase{"+7", 7}, NumberCase{" -32768", -32768}, NumberCase{"007", 7}, NumberCase{"0", 0},
        NumberCase{"-0", 0},
        // Fractions round to the nearest whole number, halves to the even one.
        NumberCase{"2.5", 2}, NumberCase{"3.5", 4}, NumberCase{"-2.5", -2}, NumberCase{"-3.5", -4},
        NumberCase{"0.5", 0}, NumberCase{"1.5000001", 2}, NumberCase{"2.4999", 2}, NumberCase{"2.51", 3},
        NumberCase{"2.500", 2}, NumberCase{".5", 0}, NumberCase{".6", 1}, NumberCase{"5.", 5},
        NumberCase{"-.5", 0},
        // The largest values the callers' ranges can ask about still read.
        NumberCase{"99999999999", 99999999999}, NumberCase{"-2147483648", -2147483648},
        // Exponents with E or D, in either case, as the ability sum reads them.
        NumberCase{"1E3", 1000}, NumberCase{"1e3", 1000}, NumberCase{"1D2", 100}, NumberCase{"1d2", 100},
        NumberCase{"1E+2", 100}, NumberCase{"-1E2", -100}, NumberCase{" 1E2	", 100}, NumberCase{"2.5E1", 25},
        NumberCase{".5E1", 5}, NumberCase{"25E-1", 2}, NumberCase{"35D-1", 4}, NumberCase{"1E-400", 0},
        // Hexadecimal and octal.
        NumberCase{"&HFF", 255}, NumberCase{"&hff", 255}, NumberCase{" &H1FF ", 511}, NumberCase{"&H0", 0},
        NumberCase{"&H7FFFFFFF", 2147483647}, NumberCase{"&O17", 15}, NumberCase{"&o777", 511},
        // Forms the sum reads only in part: the whole text must be the number.
        NumberCase{"1E", std::nullopt}, NumberCase{"1E+", std::nullopt}, NumberCase{"1E2.5", std::nullopt},
        NumberCase{"1 E2", std::nullopt}, NumberCase{"1E 2", std::nullopt}, NumberCase{"E2", std::nullopt},
        NumberCase{"&H", std::nullopt}, NumberCase{"&O", std::nullopt}, NumberCase{"&HFFG", std::nullopt},
        NumberCase{"&O8", std::nullopt}, NumberCase{"&O17.5", std::nullopt}, NumberCase{"&H FF", std::nullopt},
        NumberCase{"& HFF", std::nullopt}, NumberCase{"-&HFF", std::nullopt}, NumberCase{"&H-1", std::nullopt},
        NumberCase{"&X1", std::nullopt}, NumberCase{"12abc", std::nullopt},
        // Not numbers.
        NumberCase{"", std::nullopt}, NumberCase{" ", std::nullopt}, NumberCase{"-", std::nullopt},
        NumberCase{"+", std::nullopt}, NumberCase{".", std::nullopt}, NumberCase{"-.", std::nullopt},
        NumberCase{"1,000", std::nullopt}, NumberCase{"12a", std::nullopt},
        NumberCase{"a12", std::nullopt}, NumberCase{"1 2", std::nullopt}, NumberCase{"- 5", std::nullopt},
        NumberCase{"+-5", std::nullopt}, NumberCase{"1.2.3", std::nullopt}, NumberCase{"0x10", std::nullopt},
        NumberCase{"１２", std::nullopt},  // full-width digits
        // Too large for any field, whatever the sign.
        NumberCase{TwentyNines, std::nullopt}, NumberCase{"-" + TwentyNines, std::nullopt},
        NumberCase{TwentyNines + ".5", std::nullopt}, NumberCase{"1E19", std::nullopt},
        NumberCase{"-1E400", std::nullopt}, NumberCase{"&H" + std::string(17, 'F'), std::nullopt}));

}  // namespace
