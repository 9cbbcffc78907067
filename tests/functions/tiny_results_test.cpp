// A result too small for six decimals shows six significant digits, rounded from the
// digits typed or meant, so a tie typed at the sixth digit rounds up whichever side of
// it the binary value lies.
#include "decimal_source.h"
#include "function_call.h"

#include <cstdint>
#include <string>

namespace {

TEST(TinyResultsTest, SixSignificantDigitsOfTheDigitsTyped)
{
    const ExpressionRow rows[] = {
        {"2.759455e-20", "2.75946e-020"},
        {"-2.759455e-20", "-2.75946e-020"},
        {"3.827395E-20", "3.8274e-020"},
        {"6.6815*10^-23*67", "4.47661e-021"},
        {"3.611085*10^-9", "3.61109e-009"},
        {"2.461375e-7", "2.46138e-007"},
        {"5e20*2.93681e-37", "1.46841e-016"},
        {"1e-320", "1e-320"},                 // a denormal keeps its short digits
        {"1.000000000001-1", "1e-012"},
        {"1/3*1e-7", "3.33333e-008"},
        {"2/3*1e-7", "6.66667e-008"},
        {"0.0000004", "4e-007"},
        {"4.999995e-7", "5e-007"},            // the carry reaches the leading digit
        {"4186.860917138121-4186.860917138114", "7.27596e-012"}, // 16-digit terms: binary digits
    };
    ExpectExpressions(rows);
}

// A typed number: its significant digits as an integer and the power of ten of the first.
struct TypedDigits {
    std::int64_t digits;
    int count;
    int exponent;
};

// d.ddd with the trailing zeros left off, as "%g" writes a mantissa.
std::string Mantissa(std::int64_t nDigits, int nCount)
{
    std::string strDigits = std::to_string(nDigits);
    strDigits.resize(static_cast<size_t>(nCount), '0');
    strDigits.erase(strDigits.find_last_not_of('0') + 1);
    return strDigits.size() == 1 ? strDigits : strDigits.substr(0, 1) + "." + strDigits.substr(1);
}

// The digits rounded half away from zero to six, in the layout of "%g": 1.23457e-020.
std::string SixDigitsShown(TypedDigits typed)
{
    if (typed.count > 6) {
        const std::int64_t nDropped = PowerOfTen(typed.count - 6);
        typed.digits = (typed.digits + nDropped / 2) / nDropped;
        typed.count = 6;
        if (typed.digits == PowerOfTen(6)) {  // 9999995 rounds to 1000000
            typed.digits /= 10;
            ++typed.exponent;
        }
    }
    std::string strExponent = std::to_string(-typed.exponent);
    strExponent.insert(0, strExponent.size() < 3 ? 3 - strExponent.size() : 0, '0');
    return Mantissa(typed.digits, typed.count) + "e-" + strExponent;
}

// Numbers of 2 to 7 significant digits from 1e-300 to below 1e-6, half of them ending
// in 5, some times a small whole factor: each shows its own digits rounded in integers.
TEST(TinyResultsTest, TypedTiesRoundAwayFromZero)
{
    SeededSequence source(20261212);
    for (int i = 0; i < 4000; ++i) {
        TypedDigits typed;
        typed.count = 2 + static_cast<int>(source.Below(6));
        const std::int64_t nLowest = PowerOfTen(typed.count - 1);
        typed.digits = nLowest + source.Below(static_cast<std::uint32_t>(9 * nLowest));
        if (source.Below(2))
            typed.digits = typed.digits / 10 * 10 + 5;
        typed.exponent = -7 - static_cast<int>(source.Below(294));
        const bool bNegative = source.Below(4) == 0;
        std::string strExpression = (bNegative ? "-" : "") + Mantissa(typed.digits, typed.count) +
                                    (source.Below(2) ? "e" : "E") + std::to_string(typed.exponent);

        // A factor below 100 on a number below 1e-8 keeps the product below 1e-6.
        if (typed.exponent < -8 && source.Below(3) == 0) {
            const std::uint32_t nFactor = 2 + source.Below(98);
            strExpression += "*" + std::to_string(nFactor);
            typed.digits *= nFactor;
            const int nCount = static_cast<int>(std::to_string(typed.digits).size());
            typed.exponent += nCount - typed.count;
            typed.count = nCount;
        }

        // From 5e-7 up, six decimals show the value as 0.000001.
        const bool bShowsDecimals = typed.exponent == -7 && typed.digits >= 5 * PowerOfTen(typed.count - 1);
        const std::string strShown = bShowsDecimals ? "0.000001" : SixDigitsShown(typed);
        EXPECT_EQ(Shown(strExpression), (bNegative ? "-" : "") + strShown) << strExpression;
    }
}

} // namespace
