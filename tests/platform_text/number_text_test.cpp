#include "cstring.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::string Formatted(const char* format, double value)
{
    CString s;
    s.Format(format, value);
    return s.str();
}

// Computed at run time: constant folding may give a NaN of another sign than the processor.
double InvalidOperationResult()
{
    volatile double inf = kInf;
    return inf - inf;
}

void ExpectSameDouble(double actual, double expected, const char* text)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << text;
        return;
    }
    EXPECT_EQ(actual, expected) << text;
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << text;
}

} // namespace

TEST(NumberReadingWritingTest, AtoiReadsSignAndDigitsAndClamps)
{
    struct Row {
        const char* text;
        int expected;
    };
    const Row rows[] = {
        {"42", 42},
        {"+7", 7},
        {" \t\n5", 5},
        {"3)", 3},
        {"(3", 0},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+-3", 0},                       // only one sign
        {"- 3", 0},                       // no blanks after the sign
        {"1d2", 1},
        {"2.9", 2},
        {"-000000000000000000000012", -12},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},       // clamped, not wrapped to -2147483648
        {"4294967296", 2147483647},       // a wrap would give 0
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
        {"99999999999999999999999999999999999999", 2147483647},
        {"-99999999999999999999999999999999999999", -2147483647 - 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(crt::atoi(row.text), row.expected) << '"' << row.text << '"';
}

TEST(NumberReadingWritingTest, AtofReadsTheLongestNumberPrefix)
{
    struct Row {
        const char* text;
        double expected;
    };
    const Row rows[] = {
        {"2.5", 2.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1.5d2", 150.0},
        {"1.5D-2", 0.015},
        {"1E-2", 0.01},
        {"  -2.5e+2xyz", -250.0},
        {"1e", 1.0},                      // a mark without digits is not part of the number
        {"1e+", 1.0},
        {"1d-x", 1.0},
        {"1.#INF", 1.0},
        {"-1.#IND", -1.0},
        {"", 0.0},
        {".", 0.0},
        {"-.e5", 0.0},
        {"e5", 0.0},
        {"-0", -0.0},
        {"0x1p3", 0.0},                   // no hexadecimal: reads the "0"
        {"inf", 0.0},
        {"nan", 0.0},
        {"0.1", 0.1},                     // correctly rounded
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0.00000000000000000000000000000000000000000000000000001e53", 1.0},
        {"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1.8e308", kInf},
        {"1e99999999999999999999999", kInf},
        {"1e-400", 0.0},
        {"-1e-99999999999999999999999", -0.0},
        {"0e99999999999999999999999", 0.0},
    };
    for (const Row& row : rows)
        ExpectSameDouble(crt::atof(row.text), row.expected, row.text);
}

TEST(NumberReadingWritingTest, AtofReadsVeryLongDigitStrings)
{
    const std::string ones(5000, '1');
    EXPECT_EQ(crt::atof(("0." + ones).c_str()), 0.11111111111111111);
    EXPECT_EQ(crt::atof(ones.c_str()), kInf);
    EXPECT_EQ(crt::atof(("0." + std::string(5000, '0') + "1e5001").c_str()), 1.0);
}

TEST(NumberReadingWritingTest, GeneralFormWritesSixSignificantDigits)
{
    struct Row {
        double value;
        const char* expected;
    };
    const Row rows[] = {
        {3.5, "3.5"},
        {2.0, "2"},
        {-2.5, "-2.5"},
        {1.0 / 3.0, "0.333333"},
        {2.0 / 3.0, "0.666667"},
        {0.0, "0"},
        {-0.0, "-0"},
        {0.0001, "0.0001"},
        {0.000123456789, "0.000123457"},
        {0.00001, "1e-005"},
        {100000.0, "100000"},
        {999999.4, "999999"},
        {999999.5, "1e+006"},             // the rounded value's exponent picks the form
        {1000000.0, "1e+006"},
        {1234567.0, "1.23457e+006"},
        {-1e-10, "-1e-010"},
        {1e300, "1e+300"},
        {1e-300, "1e-300"},
        {std::numeric_limits<double>::max(), "1.79769e+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94066e-324"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Formatted("%g", row.value), row.expected) << row.value;
}

TEST(NumberReadingWritingTest, ShortestTextHasEveryDigitInTheGeneralLayout)
{
    struct Row {
        double value;
        const char* expected;
    };
    const Row rows[] = {
        {1.0 / 3.0, "0.3333333333333333"},
        {1234567.5, "1.2345675e+006"},
        {2.5e-7, "2.5e-007"},
        {600000.0, "600000"},             // a whole value below 1e6 has no "."
        {999999.0, "999999"},
        {1e6, "1e+006"},
        {0.0001, "0.0001"},
        {-0.00001234, "-1.234e-005"},
        {1e100, "1e+100"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456.5, "123456.5"},
        {0.0, "0"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {kInf, "1.#INF"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(crt::ShortestRealText(row.value), row.expected) << row.value;
}

// Whatever the double, atof reads its shortest text back as the very same double.
TEST(NumberReadingWritingTest, ShortestTextReadsBackAsTheSameDouble)
{
    std::uint64_t nBits = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 100000; ++i) {
        nBits = nBits * 6364136223846793005u + 1442695040888963407u;
        const double value = std::bit_cast<double>(nBits);
        if (!std::isfinite(value))
            continue;
        const std::string text = crt::ShortestRealText(value);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(crt::atof(text.c_str())), nBits) << text;
    }
}

TEST(NumberReadingWritingTest, FixedFormWritesSixDecimals)
{
    struct Row {
        double value;
        const char* expected;
    };
    const Row rows[] = {
        {3.5, "3.500000"},
        {1001.0, "1001.000000"},
        {0.0, "0.000000"},
        {-0.0, "-0.000000"},
        {0.00001, "0.000010"},
        {1e-7, "0.000000"},
        {-0.0000004, "-0.000000"},
        {0.0000006, "0.000001"},
        {0.9999996, "1.000000"},          // a carry into a new leading digit
        {-123.4567894, "-123.456789"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Formatted("%f", row.value), row.expected) << row.value;
}

TEST(NumberReadingWritingTest, FixedFormWritesZerosBeyondTheSeventeenthDigit)
{
    // 1e300 is exactly 1.00000000000000005250476...e300, whose 17 digits end in 1.
    EXPECT_EQ(Formatted("%f", 1e300), "10000000000000001" + std::string(284, '0') + ".000000");
    EXPECT_EQ(Formatted("%f", 12345678901234567890.0), "12345678901234567000.000000");
    EXPECT_EQ(Formatted("%f", -std::numeric_limits<double>::max()),
              "-17976931348623157" + std::string(292, '0') + ".000000");
}

// A short decimal shows as it was typed, not as its double's 17th digit would round.
TEST(NumberReadingWritingTest, MeantFixedFormStartsFromTheShortestDigits)
{
    struct Row {
        double value;
        std::string expected;
    };
    const Row rows[] = {
        {123456789012.1, "123456789012.100000"}, // "%f": 123456789012.100010
        {1e23, "100000000000000000000000.000000"}, // "%f": 99999999999999992000000.000000
        {0.0000005, "0.000001"},                  // the tie its digits show goes away from zero
        {-0.0000005, "-0.000001"},
        {0.1 + 0.2, "0.300000"},                  // 17 shortest digits, next to 0.3's
        {std::nextafter(1e23, kInf), "100000000000000000000000.000000"}, // the neighbour's one digit
        {std::nextafter(2.0000005, 0.0), "2.000001"},        // the neighbour 2.0000005 is a tie
        {std::nextafter(1234567.0000005, 0.0), "1234567.000000"}, // a neighbour of 14 digits is not taken
        {std::nextafter(10000000000.5, kInf), "10000000000.500002"}, // from 1e9 up every digit counts
        {72057594037927936.0, "72057594037927936.000000"}, // 2^56, whole: every digit
        {-18446744073709551616.0, "-18446744073709551616.000000"}, // 2^64
        {36893488147419103232.0, "36893488147419103000.000000"}, // 2^65: 17 digits, as "%f"
        {11674931554.542681, "11674931554.542681"},
        {0.0, "0.000000"},
        {0.9999996, "1.000000"},
        {1e300, "1" + std::string(300, '0') + ".000000"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(crt::MeantFixedText(row.value), row.expected) << row.value;
}

// Six significant digits rounded from the same digits: a typed tie goes away from zero
// even where its double lies just below it.
TEST(NumberReadingWritingTest, MeantGeneralFormRoundsTheMeantDigits)
{
    struct Row {
        double value;
        const char* expected;
    };
    const Row rows[] = {
        {2.461375e-7, "2.46138e-007"},                      // "%g": 2.46137e-007
        {-2.759455e-20, "-2.75946e-020"},
        {std::nextafter(2.461375e-7, 0.0), "2.46138e-007"}, // the neighbour's seven digits
        {1e-7 / 3, "3.33333e-008"},                         // 17 shortest digits, as "%g"
        {1e-320, "1e-320"},                                 // "%g": 9.99989e-321
        {0.0009999996, "0.001"},                            // a carry, in the plain form
        {0.0, "0"},
        {-kInf, "-1.#INF"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(crt::MeantGeneralText(row.value), row.expected) << row.value;
}

// The exact decimal that atof reads, for texts of at most 15 significant digits.
TEST(NumberReadingWritingTest, ReadsShortDecimalsExactly)
{
    struct Row {
        const char* text;
        bool isShort;
        bool negative;
        uint64_t significand;
        int64_t exponent;
    };
    const Row rows[] = {
        {"100", true, false, 1, 2},
        {"0.001", true, false, 1, -3},
        {"1e22", true, false, 1, 22},
        {"-8.90", true, true, 89, -1},
        {" +12.50x", true, false, 125, -1},        // what atof skips and leaves, this skips and leaves
        {"1.5d2", true, false, 15, 1},
        {"00012.3400e-2", true, false, 1234, -4},
        {"123456789012345", true, false, 123456789012345, 0},
        {"1234567890123456", false, false, 0, 0},   // 16 digits: a double's text, not a decimal
        {"0.30000000000000004", false, false, 0, 0},
        {"1000000000000000000001", false, false, 0, 0}, // zeros between digits count
        {"-0.0", true, false, 0, 0},               // no significant digit: 0
        {"", true, false, 0, 0},
        {"abc", true, false, 0, 0},
        {"1.#INF", true, false, 1, 0},
        {"1e", true, false, 1, 0},
    };
    for (const Row& row : rows) {
        crt::ShortDecimal value;
        EXPECT_EQ(crt::ReadShortDecimal(row.text, &value), row.isShort) << row.text;
        if (!row.isShort)
            continue;
        EXPECT_EQ(value.negative, row.negative) << row.text;
        EXPECT_EQ(value.significand, row.significand) << row.text;
        EXPECT_EQ(value.exponent, row.exponent) << row.text;
    }
}

TEST(NumberReadingWritingTest, RoundsToSignificantDigits)
{
    struct Row {
        double value;
        int digits;
        double expected;
    };
    const Row rows[] = {
        {434.99999999999994, 15, 435.0},
        {-434.99999999999994, 15, -435.0},
        {2.999999999, 15, 2.999999999},
        {0.30000000000000004, 15, 0.3},
        {1.25, 2, 1.2},                    // the exact binary tie goes to even
        {1.35, 2, 1.4},                    // 1.35 is a little above its decimal text
        {std::numeric_limits<double>::max(), 15, std::numeric_limits<double>::max()}, // rounding up would overflow
        {kInf, 15, kInf},
    };
    for (const Row& row : rows)
        EXPECT_EQ(crt::RoundedToSignificantDigits(row.value, row.digits), row.expected) << row.value;
}

// The 17-digit text is rounded half away from zero, so ties and near-ties go up where
// rounding the exact binary value half to even would go down.
TEST(NumberReadingWritingTest, RoundsTheSeventeenDigitTextHalfAwayFromZero)
{
    struct Row {
        const char* format;
        double value;
        const char* expected;
    };
    const Row rows[] = {
        {"%g", 123456.5, "123457"},           // an exact tie; half to even gives 123456
        {"%g", -123456.5, "-123457"},
        {"%g", 1234565.0, "1.23457e+006"},
        {"%g", 10.00005, "10.0001"},          // exactly 10.0000499999...; 17 digits end in 5
        {"%g", 0.0001000005, "0.000100001"},
        {"%f", 2.5, "2.500000"},
        {"%f", 1.0000015, "1.000002"},        // exactly 1.00000149999...; 17 digits end in 5
        {"%f", -1.0000015, "-1.000002"},
        {"%f", 0.0000015, "0.000002"},
        {"%f", 0.0000005, "0.000000"},        // 17 digits are 4.9999999999999998e-7
        {"%f", 0.0000025, "0.000003"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Formatted(row.format, row.value), row.expected) << row.format << " " << row.value;
}

TEST(NumberReadingWritingTest, InfiniteAndUndefinedValuesHaveFixedTexts)
{
    const double indefinite = InvalidOperationResult();
    const double positiveQuiet = std::bit_cast<double>(uint64_t{0x7FF8'0000'0000'0000});
    const double negativeWithPayload = std::bit_cast<double>(uint64_t{0xFFF8'0000'0000'0001});
    struct Row {
        double value;
        const char* general;
        const char* fixed;
    };
    const Row rows[] = {
        {kInf, "1.#INF", "1.#INF00"},
        {-kInf, "-1.#INF", "-1.#INF00"},
        {indefinite, "-1.#IND", "-1.#IND00"},
        {positiveQuiet, "1.#QNAN", "1.#QNAN0"},
        {negativeWithPayload, "-1.#QNAN", "-1.#QNAN0"},
        {std::numeric_limits<double>::signaling_NaN(), "1.#QNAN", "1.#QNAN0"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Formatted("%g", row.value), row.general);
        EXPECT_EQ(Formatted("%f", row.value), row.fixed);
    }
    // The written forms read back as 1 or -1.
    EXPECT_EQ(crt::atof(Formatted("%g", kInf).c_str()), 1.0);
    EXPECT_EQ(crt::atof(Formatted("%g", indefinite).c_str()), -1.0);
}

TEST(NumberReadingWritingTest, FormatWritesTextIntegersAndCharacters)
{
    CString s;
    s.Format("%d", -5);
    EXPECT_STREQ(s, "-5");
    s.Format("%d|%d|%d", 0, 2147483647, -2147483647 - 1);
    EXPECT_STREQ(s, "0|2147483647|-2147483648");
    s.Format("The function name %s is not supported", "foo");
    EXPECT_STREQ(s, "The function name foo is not supported");
    s.Format("%c%c", 'a', 'b');
    EXPECT_STREQ(s, "ab");
    s.Format("100%% of %g", 0.5);
    EXPECT_STREQ(s, "100% of 0.5");
    s.Format("plain text");
    EXPECT_STREQ(s, "plain text");
    s.Format("%s", static_cast<const char*>(nullptr));
    EXPECT_STREQ(s, "(null)");
    s.AppendFormat("=%f", 1.5);
    EXPECT_STREQ(s, "(null)=1.500000");
}

TEST(NumberReadingWritingTest, FormatCopiesOtherConversionsAsTheyStand)
{
    CString s;
    s.Format("%x %5d %", 7);  // reads no argument
    EXPECT_STREQ(s, "%x %5d %");
    s.Format("%q%d", 3);
    EXPECT_STREQ(s, "%q3");
}

// Texts must not follow the process locale: a comma decimal locale changes nothing.
TEST(NumberReadingWritingTest, ReadingAndWritingIgnoreTheProcessLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* const candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : candidates) {
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen)
        GTEST_SKIP() << "no locale other than C is installed";

    EXPECT_EQ(crt::atof("2.5"), 2.5) << chosen;
    EXPECT_EQ(crt::atof("2,5"), 2.0) << chosen;
    EXPECT_EQ(Formatted("%g", 1234.5), "1234.5") << chosen;
    EXPECT_EQ(Formatted("%f", 1234.5), "1234.500000") << chosen;
    std::setlocale(LC_ALL, saved.c_str());
}
