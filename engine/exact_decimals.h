// Sums and products of decimals as typed. A number text of at most 15 significant digits
// names a decimal exactly, so 9.1-8.9 is 0.2 and 0.07*100 is 7: such terms are worked out
// exactly in 128 bits and the result is rounded once to the nearest double, as reading a
// text rounds. What does not fit that (a longer text, which carries a double's rounding;
// digits spanning too many places; a result beyond a double's range) is left to binary
// arithmetic. It knows nothing of operators: the steps hand it their terms' texts.
#pragma once

#include "cancelling_sum.h"
#include "number_text.h"

#include <cstdint>

// A real sum of number texts: exact while every term is a short decimal, otherwise the
// cancelling sum of the terms' doubles.
class CDecimalSum {
public:
    void Add(const char* pszTerm);
    double Total() const;

private:
    void AddExactly(const crt::ShortDecimal& term);

    CCancellingSum m_rounded;
    bool m_bExact = true;
    bool m_bHasDigits = false;
    // The exact total is m_nSignificand x 10^m_nExponent, where m_nExponent is the lowest
    // place of a significant digit among the terms and m_nTopPlace the highest.
    __int128 m_nSignificand = 0;
    std::int64_t m_nExponent = 0;
    std::int64_t m_nTopPlace = 0;
};

// The product of two number texts: the double nearest the exact product when both are
// short decimals, otherwise (or beyond a double's range) the product of their doubles.
double DecimalProduct(const char* pszLeft, const char* pszRight);
