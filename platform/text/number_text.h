// The runtime's number reading and writing, independent of the process locale:
// atoi and atof as the program's runtime reads number texts, and the printf-style
// conversions "%d", "%g", "%f", "%s", "%c" and "%%" as it writes them (three-digit
// exponents, 1.#INF-style texts, round half away from zero on 17 significant digits).
// There are no flags, widths or precisions; any other conversion is copied as it stands.
// The names live in namespace crt so they never collide with <cstdlib>.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

namespace crt {

// The runtime's white space, whatever the locale: " " and "\t" to "\r". atoi and atof
// skip it before a number; trimming a string removes it.
bool IsBlank(char ch);

// Blanks, one sign, decimal digits; clamps to the 32-bit range instead of wrapping.
int atoi(const char* psz);

// Blanks, one sign, digits with an optional ".", an optional exponent marked by
// e, E, d or D. Reads the longest such prefix; a magnitude beyond a double's range
// reads as an infinity. No hexadecimal and no words for infinity or undefined values.
double atof(const char* psz);

// Not one of the runtime's conversions: the exact decimal value of the number atof reads,
// (-1)^negative x significand x 10^exponent, when it has at most kShortDecimalDigits
// significant digits (from the first nonzero digit to the last: 100, 0.001 and 1e22 have
// one each). A text with no nonzero digit reads as 0. False for a longer number, such as
// a double's full 17-digit text, which names its binary rounding rather than a decimal.
constexpr size_t kShortDecimalDigits = 15;
struct ShortDecimal {
    bool negative = false;
    uint64_t significand = 0;
    int64_t exponent = 0;
};
bool ReadShortDecimal(const char* psz, ShortDecimal* pValue);

// Not one of the runtime's conversions: the shortest digits (at most 17) that atof reads
// back as the very same double, laid out as "%g" lays out its six. So a whole value below
// 1e6 is written without "." and every value from 1e6 up in the exponent form.
std::string ShortestRealText(double value);

// Not one of the runtime's conversions: "%f" of the value as it was most likely meant.
// A value whose shortest round-trip digits number at most 15 starts from those digits,
// so 123456789012.1 shows 123456789012.100000 where "%f" shows its 17th digit; a whole
// value up to 2^64 in magnitude shows every digit. Any other below 1e9 or above 2^64
// starts from the shortest digits of the double next to it, when those number at most 12
// (1.0000000000000001e23 shows as 1e23 does); the rest start from 17 digits as "%f" does.
// Either way it is rounded to six decimals, half away from zero.
std::string MeantFixedText(double value);

// Not one of the runtime's conversions: "%g" of the value as it was most likely meant. It
// starts from the same digits as MeantFixedText and rounds them, half away from zero, to
// six significant digits, so 2.461375e-7 shows 2.46138e-007 where "%g" rounds the double
// just below that tie down.
std::string MeantGeneralText(double value);

// Not one of the runtime's conversions: the double nearest the value rounded to this
// many significant decimal digits (1 to 17). Values that are not finite come back as they are.
double RoundedToSignificantDigits(double value, int digits);

// Never writes outside the returned text; the arguments read are those the format names.
std::string FormatV(const char* pszFormat, va_list args);

} // namespace crt
