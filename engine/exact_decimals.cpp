#include "exact_decimals.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

// The widest span of aligned digits worked out exactly: 10^36 fits in 128 bits with room
// for the carries of many terms, and every addition is checked for overflow besides.
constexpr std::int64_t kExactPlaces = 36;

__int128 PowerOfTen(std::int64_t nPower)
{
    __int128 nValue = 1;
    for (std::int64_t i = 0; i < nPower; ++i)
        nValue *= 10;
    return nValue;
}

// magnitude x 10^exponent in one operation on doubles, when the magnitude and the power
// of ten are both exact doubles: the one product or quotient is then rounded once.
bool OneOperationValue(unsigned __int128 nMagnitude, std::int64_t nExponent, double* pdMagnitude)
{
    constexpr unsigned __int128 kLargestExactMagnitude = std::uint64_t{1} << 53;
    constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::int64_t kLargestExactPower = std::size(kExactPowersOfTen) - 1;
    if (nMagnitude > kLargestExactMagnitude || nExponent < -kLargestExactPower || nExponent > kLargestExactPower)
        return false;
    const double dMagnitude = static_cast<double>(nMagnitude);
    *pdMagnitude = nExponent < 0 ? dMagnitude / kExactPowersOfTen[-nExponent] : dMagnitude * kExactPowersOfTen[nExponent];
    return true;
}

// The double nearest magnitude x 10^exponent, rounded once; false when it lies beyond a
// double's range (an infinity, or below the smallest denormal).
bool NearestDouble(bool bNegative, unsigned __int128 nMagnitude, std::int64_t nExponent, double* pdValue)
{
    double dMagnitude = 0;
    if (nMagnitude == 0 || OneOperationValue(nMagnitude, nExponent, &dMagnitude)) {
        *pdValue = bNegative ? -dMagnitude : dMagnitude;
        return true;
    }
    // Any other is read from its digits, as reading a text rounds: the digits from the last
    // one backwards (at most 39), then the mark and the exponent.
    char szDigits[40];
    char* pFirst = std::end(szDigits);
    for (; nMagnitude != 0; nMagnitude /= 10)
        *--pFirst = static_cast<char>('0' + static_cast<int>(nMagnitude % 10));
    char szText[64];
    char* pEnd = std::copy(pFirst, std::end(szDigits), szText);
    *pEnd++ = 'e';
    pEnd = std::to_chars(pEnd, std::end(szText), nExponent).ptr;
    if (std::from_chars(szText, pEnd, dMagnitude).ec != std::errc())
        return false;
    *pdValue = bNegative ? -dMagnitude : dMagnitude;
    return true;
}

std::int64_t DigitCount(std::uint64_t nValue)
{
    std::int64_t nCount = 1;
    for (; nValue >= 10; nValue /= 10)
        ++nCount;
    return nCount;
}

} // namespace

void CDecimalSum::Add(const char* pszTerm)
{
    // A short term's double comes from its decimal, which saves reading the text twice.
    crt::ShortDecimal term;
    const bool bShort = crt::ReadShortDecimal(pszTerm, &term);
    double dTerm = 0;
    if (!bShort || !NearestDouble(term.negative, term.significand, term.exponent, &dTerm))
        dTerm = crt::atof(pszTerm);
    m_rounded.Add(dTerm);
    if (!bShort)
        m_bExact = false;
    else if (m_bExact)
        AddExactly(term);
}

void CDecimalSum::AddExactly(const crt::ShortDecimal& term)
{
    if (term.significand == 0)
        return;
    const std::int64_t nTopPlace = term.exponent + DigitCount(term.significand) - 1;
    const __int128 nSignificand = term.negative ? -static_cast<__int128>(term.significand)
                                                : static_cast<__int128>(term.significand);
    if (!m_bHasDigits) {
        m_nSignificand = nSignificand;
        m_nExponent = term.exponent;
        m_nTopPlace = nTopPlace;
        m_bHasDigits = true;
        return;
    }
    const std::int64_t nNewExponent = std::min(m_nExponent, term.exponent);
    const std::int64_t nNewTop = std::max(m_nTopPlace, nTopPlace);
    if (nNewTop - nNewExponent >= kExactPlaces) {
        m_bExact = false;
        return;
    }
    // Both the total and the term move down to the lower of their last places; the span
    // test keeps each power below 10^36.
    const __int128 nTerm = nSignificand * PowerOfTen(term.exponent - nNewExponent);
    __int128 nTotal = 0;
    if (__builtin_mul_overflow(m_nSignificand, PowerOfTen(m_nExponent - nNewExponent), &nTotal)
        || __builtin_add_overflow(nTotal, nTerm, &nTotal)) {
        m_bExact = false;
        return;
    }
    m_nSignificand = nTotal;
    m_nExponent = nNewExponent;
    m_nTopPlace = nNewTop;
}

double CDecimalSum::Total() const
{
    if (!m_bExact)
        return m_rounded.Total();
    // The magnitude of a negative total, taken in unsigned arithmetic so that none overflows.
    const bool bNegative = m_nSignificand < 0;
    const unsigned __int128 nMagnitude = bNegative ? -static_cast<unsigned __int128>(m_nSignificand)
                                                   : static_cast<unsigned __int128>(m_nSignificand);
    // An exact 0 is +0, as a binary sum of terms that cancel is.
    double dTotal = 0;
    if (NearestDouble(bNegative, nMagnitude, m_nExponent, &dTotal))
        return dTotal;
    return m_rounded.Total();
}

double DecimalProduct(const char* pszLeft, const char* pszRight)
{
    crt::ShortDecimal left;
    crt::ShortDecimal right;
    double dProduct = 0;
    // Two significands below 10^15 multiply to below 10^30, well within 128 bits.
    if (crt::ReadShortDecimal(pszLeft, &left) && crt::ReadShortDecimal(pszRight, &right)
        && NearestDouble(left.negative != right.negative,
                         static_cast<unsigned __int128>(left.significand) * right.significand,
                         left.exponent + right.exponent, &dProduct))
        return dProduct;
    return crt::atof(pszLeft) * crt::atof(pszRight);
}
