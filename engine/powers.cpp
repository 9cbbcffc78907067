// The power step: the first "^" with its base and exponent is cut out, computed and
// written back, so powers group from the left ('2^3^2' is 64).
#include "evaluator.h"
#include "messages.h"
#include "whole_as_meant.h"

#include "flat_text.h"
#include "number_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Dividing by a zero base must give an infinity, which fails as too large ('0^-1').
static_assert(std::numeric_limits<double>::is_iec559);

int CEvaluator::PowerStep(CString* pText)
{
    CFlatText text(*pText);
    if (!PowerStepOn(text))
        return 0;
    *pText = text.Text();
    return 1;
}

int CEvaluator::PowerStepOn(CFlatText& text)
{
    if (text.GetLength() == 0)
        return 0;
    const char szPower[] = {m_opChars.power, '\0'};
    int nPower = text.FindInRest(szPower);
    if (nPower < 0)
        return 0;
    int nBase = FindPowerBaseStart(text, nPower);
    int nEnd = FindPowerExponentEnd(text, nPower);
    CString strResult = Power(text.Mid(nBase, nPower - nBase), text.Mid(nPower + 1, nEnd - nPower - 1));
    // The flag, not the result, decides: a flag set before the call also leaves the text.
    if (m_bError)
        return 0;
    text.ReplaceRange(nBase, nEnd, strResult);
    return 1;
}

int CEvaluator::FindPowerBaseStart(const CFlatText& text, int nPower) const
{
    for (int i = nPower - 1; i >= 0; --i) {
        char ch = text[i];
        if (IsProductOperator(ch))
            return i + 1;
        if (ch != m_opChars.plus && ch != m_opChars.minus)
            continue;
        if (i == 0)
            return 0;
        if (IsExponentMark(text[i - 1]))
            continue;
        // A sign right after another operator was written in with a negative value, as
        // '2*(0-3)^2' becomes '2*-3^2': it belongs to the base. Any other sign is the
        // operator before the base and stays for the products and the sum.
        char chBefore = text[i - 1];
        BOOL bAfterOperator = chBefore == m_opChars.plus || chBefore == m_opChars.minus
            || IsProductOperator(chBefore) || chBefore == m_opChars.power;
        return bAfterOperator ? i : i + 1;
    }
    return 0;
}

// The character just after "^" always belongs to the exponent, so '2^-3' needs no brackets.
int CEvaluator::FindPowerExponentEnd(const CFlatText& text, int nPower) const
{
    for (int j = nPower + 2; j < text.GetLength(); ++j) {
        char ch = text[j];
        if (IsProductOperator(ch) || ch == m_opChars.power || IsOperatorSign(ch, text[j - 1]))
            return j;
    }
    return text.GetLength();
}

CString CEvaluator::Power(CString strBase, CString strExponent)
{
    if (IsZeroLiteral(strExponent))
        return "1.0";
    double dBase = crt::atof(strBase);
    if (!IsIntegerOperand(strExponent))
        return RealExponentPower(dBase, crt::atof(strExponent));
    int nExponent = crt::atoi(strExponent);
    int nResult = 0;
    if (nExponent >= 1 && IsIntegerOperand(strBase) && ExactIntegerPower(crt::atoi(strBase), nExponent, &nResult))
        return IntegerText(nResult);
    // An integer exponent of value 0 other than "0": "00", "-0", or the empty one of "2^".
    if (nExponent == 0)
        return "1.0";
    return IntegerExponentPower(dBase, nExponent);
}

// FALSE when the power does not fit in 32 bits. A base other than 0, 1 and -1 leaves the
// range within 32 multiplications, and every product of the loop is exact in 64 bits.
BOOL CEvaluator::ExactIntegerPower(int nBase, int nExponent, int* pnResult) const
{
    if (nBase >= -1 && nBase <= 1) {
        *pnResult = nBase == -1 && nExponent % 2 == 0 ? 1 : nBase;
        return TRUE;
    }
    std::int64_t nValue = nBase;
    for (int i = 1; i < nExponent; ++i) {
        nValue *= nBase;
        if (!FitsIntegerRange(nValue))
            return FALSE;
    }
    *pnResult = static_cast<int>(nValue);
    return TRUE;
}

namespace {

// b^n for a whole base and a whole n. pow may break an exact tie between two doubles the
// other way from reading the power's digits: 10^23 lies just halfway, and pow gives the
// double above the one "1e23" reads as, which 5730.72*10^23 would then round a second
// time. So a power of a whole base from 2 up in magnitude that fits in 128 bits is
// computed exactly and rounded once; any other comes from pow.
double WholePower(double dBase, double dExponent)
{
    constexpr double kBeyondExactBase = 0x1p64;
    const double dMagnitude = std::fabs(dBase);
    if (dExponent < 2 || dMagnitude < 2 || dMagnitude >= kBeyondExactBase || std::trunc(dBase) != dBase)
        return std::pow(dBase, dExponent);
    // The loop overflows within 128 multiplications, since the base is at least 2.
    const auto nBase = static_cast<unsigned __int128>(dMagnitude);
    unsigned __int128 nPower = 1;
    for (double i = 0; i < dExponent; ++i) {
        if (__builtin_mul_overflow(nPower, nBase, &nPower))
            return std::pow(dBase, dExponent);
    }
    const double dPower = static_cast<double>(nPower);
    return dBase < 0 && std::fmod(dExponent, 2) != 0 ? -dPower : dPower;
}

} // namespace

// b^n for a whole n, from WholePower, with the tests of the loop of products (quotients for a
// negative n) that it stands for: of the values that loop runs through, b^2 ... b^n
// (b^-2 ... b^n), one above the too-large limit fails and one below the technical zero
// gives "0". Their magnitudes grow or shrink steadily, so only one test can fire, and the
// extreme value decides whether it does: the largest positive value when they grow (for a
// negative base, the last even power), the last magnitude when they shrink.
CString CEvaluator::IntegerExponentPower(double dBase, double dExponent)
{
    double dLast = WholePower(dBase, dExponent);
    // b^1 and b^-1 are where the loop starts: it runs through no value to test.
    if (dExponent == 1 || dExponent == -1)
        return RealText(dLast);
    int nSign = dExponent < 0 ? -1 : 1;
    bool bGrowing = (std::fabs(dBase) > 1.0) == (nSign > 0);
    if (bGrowing) {
        bool bLastIsLargest = dBase > 0 || std::fmod(dExponent, 2) == 0;
        double dLargest = bLastIsLargest ? dLast : std::pow(dBase, dExponent - nSign);
        if (dLargest > m_dHuge) {
            ReportError(messages::kTooLargeNumber);
            return "";
        }
    } else if (std::fabs(dLast) < m_dTiny) {
        return "0";
    }
    return RealText(dLast);
}

// A base of 0 or below has a power only where the exponent counts as a whole number,
// as (0.7/0.1) does; it is then the power of an integer exponent. Any other exponent of
// such a base is refused.
CString CEvaluator::RealExponentPower(double dBase, double dExponent)
{
    if (dBase > 0)
        return RealText(std::pow(dBase, dExponent));
    double dWhole = 0;
    if (CountsAsWhole(dExponent, &dWhole))
        return IntegerExponentPower(dBase, dWhole);
    ReportError(messages::kPowOfNegativeDouble);
    return "";
}
