// Number texts are scanned and assembled here digit by digit; the only conversions
// borrowed from the library are <charconv>'s, which never look at the process locale.
#include "number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace crt {

bool IsBlank(char ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

const char* SkipBlanks(const char* p)
{
    while (IsBlank(*p))
        ++p;
    return p;
}

// Takes one optional sign at p; true when it was "-".
bool TakeSign(const char*& p)
{
    if (*p != '+' && *p != '-')
        return false;
    return *p++ == '-';
}

std::string_view TakeDigits(const char*& p)
{
    const char* start = p;
    while (IsDigit(*p))
        ++p;
    return std::string_view(start, static_cast<size_t>(p - start));
}

bool IsExponentMark(char ch)
{
    return ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D';
}

// Reads an exponent's digits, saturating far beyond any double's range so that
// arbitrarily long exponents neither overflow nor lose their meaning.
int64_t SaturatedValue(std::string_view digits)
{
    constexpr int64_t kSaturation = 1'000'000'000;
    int64_t value = 0;
    for (char ch : digits)
        value = std::min(value * 10 + (ch - '0'), kSaturation);
    return value;
}

// The pieces of the longest prefix that atof reads: its sign, the digits before and after
// the point (both empty when there is no number), and the exponent's value. markAt is
// where an exponent mark would stand, end is just past the number.
struct NumberScan {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    int64_t exponent = 0;
    const char* markAt = nullptr;
    const char* end = nullptr;
};

NumberScan ScanNumber(const char* psz)
{
    NumberScan scan;
    const char* p = SkipBlanks(psz);
    scan.negative = TakeSign(p);
    scan.whole = TakeDigits(p);
    if (*p == '.') {
        ++p;
        scan.fraction = TakeDigits(p);
    }
    scan.markAt = p;
    scan.end = p;
    if (IsExponentMark(*p)) {
        // A mark without a digit after its sign ends the number before the mark.
        const char* q = p + 1;
        const bool exponentNegative = TakeSign(q);
        const std::string_view exponentDigits = TakeDigits(q);
        const int64_t value = SaturatedValue(exponentDigits);
        if (!exponentDigits.empty()) {
            scan.exponent = exponentNegative ? -value : value;
            scan.end = q;
        }
    }
    return scan;
}

// Outside these decimal scales a nonzero digit string is surely beyond a double's
// range (above) or below its smallest denormal (below), whatever its length.
constexpr int64_t kOverflowScale = 400;
constexpr int64_t kUnderflowScale = -400;

// The magnitude 0.<significant> x 10^scale, where significant starts with a nonzero digit.
double MagnitudeOf(std::string_view significant, int64_t scale)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (scale > kOverflowScale)
        return kInfinity;
    if (scale < kUnderflowScale)
        return 0.0;
    // Built by appending: GCC 12 warns, wrongly, of overlap in a chain of string "+".
    std::string text(1, '.');
    text.append(significant).append(1, 'e').append(std::to_string(scale));
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return scale > 0 ? kInfinity : 0.0;
    return value;
}

// ---- Writing ----

constexpr int kSignificantDigits = 17;
constexpr int kGeneralDigits = 6;  // "%g"
constexpr int kFixedDecimals = 6;  // "%f"
constexpr int kMinExponentDigits = 3;
constexpr int kGeneralLowestPlainExponent = -4;
constexpr int kGeneralHighestPlainExponent = 5;

// A finite magnitude as digits d0 d1 d2 ... standing for d0.d1d2... x 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// The correctly rounded 17 significant digits of a finite, non-negative value.
DecimalDigits SeventeenDigits(double magnitude)
{
    char buf[40];
    const auto written = std::to_chars(buf, buf + sizeof buf, magnitude,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    // The text is "d.dddddddddddddddde+XX": one digit, the point, sixteen digits, the mark.
    constexpr size_t kFractionDigits = kSignificantDigits - 1;
    DecimalDigits result {std::string(buf, 1).append(buf + 2, kFractionDigits)};
    const char* exponent = buf + 2 + kFractionDigits + 1;
    const bool negative = TakeSign(exponent);
    std::from_chars(exponent, written.ptr, result.exponent);
    if (negative)
        result.exponent = -result.exponent;
    return result;
}

// Keeps the first count digits (zeros beyond the 17th), rounding up when the next
// digit is 5 or more. A carry out of the first digit adds a leading "1" and raises
// the exponent, so the kept digits still end at the same decimal position.
DecimalDigits RoundToCount(DecimalDigits value, int count)
{
    const bool roundUp = count >= 0 && count < static_cast<int>(value.digits.size()) &&
                         value.digits[static_cast<size_t>(count)] >= '5';
    value.digits.resize(static_cast<size_t>(std::max(count, 0)), '0');
    if (!roundUp)
        return value;
    std::string& digits = value.digits;
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i > 0) {
        ++digits[i - 1];
    } else {
        digits.insert(digits.begin(), '1');
        ++value.exponent;
    }
    return value;
}

void DropTrailingZerosOfFraction(std::string& text)
{
    if (text.find('.') == std::string::npos)
        return;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
}

std::string ExponentText(int exponent)
{
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < kMinExponentDigits)
        digits.insert(0, kMinExponentDigits - digits.size(), '0');
    return std::string("e") + (exponent < 0 ? '-' : '+') + digits;
}

// The layout of "%g" for any number of digits: the exponent form when the exponent is
// below -4 or is 6 or more, else the plain form; no trailing zeros, no "." at the end.
std::string GeneralLayout(DecimalDigits value)
{
    std::string& digits = value.digits;
    const int exponent = value.exponent;
    if (exponent < kGeneralLowestPlainExponent || exponent > kGeneralHighestPlainExponent) {
        std::string mantissa = digits.substr(0, 1) + "." + digits.substr(1);
        DropTrailingZerosOfFraction(mantissa);
        return mantissa + ExponentText(exponent);
    }
    std::string text;
    if (exponent >= 0) {
        const size_t wholeDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() < wholeDigits)
            digits.resize(wholeDigits, '0');
        text = digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
    } else {
        text = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    DropTrailingZerosOfFraction(text);
    return text;
}

// The digits rounded to six significant digits and laid out as "%g" lays them out.
std::string GeneralSixLayout(const DecimalDigits& exact)
{
    DecimalDigits rounded = RoundToCount(exact, kGeneralDigits);
    rounded.digits.resize(kGeneralDigits);  // a carry's extra digit is a trailing zero
    return GeneralLayout(rounded);
}

// The fewest digits that read back as the same double, from <charconv>'s round trip.
DecimalDigits ShortestDigits(double magnitude)
{
    char buf[40];
    const auto written = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    // The text is "d.ddde+XX", or "de+XX" for a single digit.
    const char* mark = std::find(buf, written.ptr, 'e');
    DecimalDigits result {std::string(buf, 1)};
    if (mark - buf > 2)
        result.digits.append(buf + 2, static_cast<size_t>(mark - buf - 2));
    std::from_chars(*(mark + 1) == '+' ? mark + 2 : mark + 1, written.ptr, result.exponent);
    return result;
}

// A whole magnitude's every digit, from the fixed form with no decimals.
DecimalDigits WholeDigits(double magnitude)
{
    char buf[400];
    const auto written = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, 0);
    return {std::string(buf, written.ptr), static_cast<int>(written.ptr - buf) - 1};
}

// The shortest digits of the double next to the magnitude that has fewer of them (the one
// above on a tie), when those number at most kNeighbourDigits. Twelve digits or fewer are a
// decimal someone typed or meant; a neighbour of 13 to 15 is as often a longer true value
// cut short, so it is not taken.
// Two decimals of twelve digits lie much further apart than a double's two neighbours, so
// only the magnitude's own digits rounded to twelve can be a neighbour's shortest (and
// never both neighbours'): they are, when they read back as one of the two.
bool ShortNeighbourDigits(double magnitude, DecimalDigits* pDigits)
{
    constexpr int kNeighbourDigits = 12;
    const double rounded = RoundedToSignificantDigits(magnitude, kNeighbourDigits);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (rounded != std::nextafter(magnitude, kInfinity) && rounded != std::nextafter(magnitude, 0.0))
        return false;
    *pDigits = ShortestDigits(rounded);
    return true;
}

// The digits a value as it was meant is shown from, in six decimals or six significant digits.
DecimalDigits MeantDigits(double magnitude)
{
    constexpr size_t kMeantDigits = 15;
    constexpr double kLargestWholeShown = 0x1p64;
    // Six decimals of a value in between need 16 or more digits, so a short neighbour
    // there would drop a true digit.
    constexpr double kLowestKeptLong = 1e9;
    DecimalDigits shortest = ShortestDigits(magnitude);
    if (shortest.digits.size() <= kMeantDigits)
        return shortest;
    if (magnitude <= kLargestWholeShown && std::trunc(magnitude) == magnitude)
        return WholeDigits(magnitude);
    DecimalDigits neighbour;
    const bool keepsLongDigits = magnitude >= kLowestKeptLong && magnitude <= kLargestWholeShown;
    if (!keepsLongDigits && ShortNeighbourDigits(magnitude, &neighbour))
        return neighbour;
    return SeventeenDigits(magnitude);
}

// The digits rounded to six decimals and laid out with the point.
std::string FixedLayout(const DecimalDigits& exact)
{
    // The digits from the leading one down to the last decimal: the value in millionths.
    const int count = exact.exponent + 1 + kFixedDecimals;
    std::string millionths = RoundToCount(exact, count).digits;
    if (millionths.size() <= kFixedDecimals)
        millionths.insert(0, kFixedDecimals + 1 - millionths.size(), '0');
    millionths.insert(millionths.size() - kFixedDecimals, 1, '.');
    return millionths;
}

// The runtime's texts for infinite and undefined values. The undefined value that
// invalid arithmetic (inf - inf, 0/0) produces on this processor is the quiet NaN
// with the sign set and no payload; every other NaN is written as a quiet NaN.
constexpr uint64_t kIndefiniteBits = 0xFFF8'0000'0000'0000;

std::string NonFiniteText(double value, bool fixed)
{
    std::string body;
    if (std::isinf(value))
        body = fixed ? "1.#INF00" : "1.#INF";
    else if (std::bit_cast<uint64_t>(value) == kIndefiniteBits)
        body = fixed ? "1.#IND00" : "1.#IND";
    else
        body = fixed ? "1.#QNAN0" : "1.#QNAN";
    return (std::signbit(value) ? "-" : "") + body;
}

// "%f" or "%g" of the value, rounded from the digits that digitsOf finds for its magnitude.
std::string RealText(double value, bool fixed, DecimalDigits (*digitsOf)(double))
{
    if (!std::isfinite(value))
        return NonFiniteText(value, fixed);
    const DecimalDigits digits = digitsOf(std::fabs(value));
    const std::string text = fixed ? FixedLayout(digits) : GeneralSixLayout(digits);
    return (std::signbit(value) ? "-" : "") + text;
}

std::string IntegerText(int value)
{
    char buf[16];
    const auto written = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, written.ptr);
}

} // namespace

std::string ShortestRealText(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value, false);
    const std::string text = GeneralLayout(ShortestDigits(std::fabs(value)));
    return (std::signbit(value) ? "-" : "") + text;
}

std::string MeantFixedText(double value)
{
    return RealText(value, true, MeantDigits);
}

std::string MeantGeneralText(double value)
{
    return RealText(value, false, MeantDigits);
}

double RoundedToSignificantDigits(double value, int digits)
{
    if (!std::isfinite(value))
        return value;
    char buf[40];
    const int precision = std::clamp(digits, 1, kSignificantDigits) - 1;
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision);
    double rounded = value;
    std::from_chars(buf, written.ptr, rounded);
    return rounded;
}

int atoi(const char* psz)
{
    if (!psz)
        return 0;
    const char* p = SkipBlanks(psz);
    const bool negative = TakeSign(p);
    // The magnitude stops growing just past the 32-bit range, so any number of digits is safe.
    constexpr int64_t kBeyondRange = int64_t{1} << 31;
    int64_t magnitude = 0;
    for (; IsDigit(*p); ++p)
        magnitude = std::min(magnitude * 10 + (*p - '0'), kBeyondRange);
    const int64_t value = negative ? -magnitude : std::min(magnitude, kBeyondRange - 1);
    return static_cast<int>(value);
}

double atof(const char* psz)
{
    if (!psz)
        return 0.0;
    const NumberScan scan = ScanNumber(psz);
    if (scan.whole.empty() && scan.fraction.empty())
        return 0.0;

    // Most numbers are read where they stand, without a copy: all but those with a mark
    // that <charconv> does not know, and those beyond a double's range.
    if (*scan.markAt != 'd' && *scan.markAt != 'D') {
        const char* start = scan.whole.empty() ? scan.fraction.data() - 1 : scan.whole.data();
        double magnitude = 0.0;
        if (std::from_chars(start, scan.end, magnitude).ec == std::errc())
            return scan.negative ? -magnitude : magnitude;
    }

    const std::string digits = std::string(scan.whole) + std::string(scan.fraction);
    const size_t firstNonZero = digits.find_first_not_of('0');
    double magnitude = 0.0;
    if (firstNonZero != std::string::npos) {
        const int64_t scale =
            static_cast<int64_t>(scan.whole.size()) - static_cast<int64_t>(firstNonZero) + scan.exponent;
        magnitude = MagnitudeOf(std::string_view(digits).substr(firstNonZero), scale);
    }
    return scan.negative ? -magnitude : magnitude;
}

bool ReadShortDecimal(const char* psz, ShortDecimal* pValue)
{
    *pValue = ShortDecimal {};
    if (!psz)
        return true;
    const NumberScan scan = ScanNumber(psz);
    // The digits before and after the point as one run, counted from the first.
    const size_t count = scan.whole.size() + scan.fraction.size();
    const auto digitAt = [&scan](size_t i) {
        return i < scan.whole.size() ? scan.whole[i] : scan.fraction[i - scan.whole.size()];
    };
    size_t first = 0;
    while (first < count && digitAt(first) == '0')
        ++first;
    if (first == count)
        return true;  // no significant digit: the value is 0
    size_t last = count - 1;
    while (digitAt(last) == '0')
        --last;
    if (last - first + 1 > kShortDecimalDigits)
        return false;
    pValue->negative = scan.negative;
    for (size_t i = first; i <= last; ++i)
        pValue->significand = pValue->significand * 10 + static_cast<uint64_t>(digitAt(i) - '0');
    // The last significant digit stands this many places below the units of the whole part.
    pValue->exponent = scan.exponent + static_cast<int64_t>(scan.whole.size()) - 1 - static_cast<int64_t>(last);
    return true;
}

std::string FormatV(const char* pszFormat, va_list args)
{
    std::string out;
    if (!pszFormat)
        return out;
    for (const char* p = pszFormat; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        switch (p[1]) {
        case 'd':
            out += IntegerText(va_arg(args, int));
            break;
        case 'g':
            out += RealText(va_arg(args, double), false, SeventeenDigits);
            break;
        case 'f':
            out += RealText(va_arg(args, double), true, SeventeenDigits);
            break;
        case 's': {
            const char* psz = va_arg(args, const char*);
            out += psz ? psz : "(null)";
            break;
        }
        case 'c':
            out += static_cast<char>(va_arg(args, int));
            break;
        case '%':
            out += '%';
            break;
        default:
            // Any other conversion is copied as it stands; the character after the
            // "%" is written as plain text on the next round.
            out += '%';
            continue;
        }
        ++p;  // past the conversion character
    }
    return out;
}

} // namespace crt
