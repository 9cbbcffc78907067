#include "cancelling_sum.h"

#include <algorithm>
#include <cmath>

namespace {

// The relative rounding of one addition is at most half of this, and each term read from
// a decimal text carries at most as much again: k terms leave less than k times it.
constexpr double kUnitRounding = 0x1p-52;

} // namespace

void CCancellingSum::Add(double dTerm)
{
    const bool bOpposite = (m_dTotal < 0 && dTerm > 0) || (m_dTotal > 0 && dTerm < 0);
    m_dTotal += dTerm;
    m_dTerms += 1;
    m_dLargest = std::max({m_dLargest, std::fabs(dTerm), std::fabs(m_dTotal)});
    if (bOpposite && std::fabs(m_dTotal) < m_dTerms * kUnitRounding * m_dLargest)
        m_dTotal = 0;
}

double CCancellingSum::OfTwo(double dFirst, double dSecond)
{
    CCancellingSum sum;
    sum.Add(dFirst);
    sum.Add(dSecond);
    return sum.Total();
}
