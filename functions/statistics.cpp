// Functions over an argument list: "sum", "mean", "sigma", "min" and "max". They take
// arguments up to the first empty one, at most 10000 (a longer list is refused), and add
// left to right: "sum" and "mean" add short decimals exactly, as the flat sum does; in
// doubles, a total that cancels to within its rounding is 0.
#include "evaluator.h"
#include "cancelling_sum.h"
#include "exact_decimals.h"
#include "messages.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>

CString CEvaluator::FuncSum(CString strArgs)
{
    int nCount = 0;
    CDecimalSum sum;
    if (!TakeListValues(strArgs, &nCount, [&](const CString& strValue) { sum.Add(strValue); }))
        return CString();
    return RealText(sum.Total());
}

CString CEvaluator::FuncMean(CString strArgs)
{
    int nCount = 0;
    CDecimalSum sum;
    if (!TakeListValues(strArgs, &nCount, [&](const CString& strValue) { sum.Add(strValue); }))
        return CString();
    if (nCount == 0)
        return RefuseArgument(messages::kMeanNoArguments);
    return RealText(sum.Total() / nCount);
}

CString CEvaluator::FuncSigma(CString strArgs)
{
    int nCount = 0;
    double dFirst = 0;
    CCancellingSum sum;
    double dSumOfSquares = 0;
    // One pass over the differences from the first value, so that large values close
    // together (100000001, 100000002) keep a spread that two huge sums would cancel away.
    const auto takeDifference = [&](const CString& strValue) {
        const double dValue = crt::atof(strValue);
        if (nCount == 1)
            dFirst = dValue;
        const double dDifference = CCancellingSum::OfTwo(dValue, -dFirst);
        sum.Add(dDifference);
        dSumOfSquares += dDifference * dDifference;
    };
    if (!TakeListValues(strArgs, &nCount, takeDifference))
        return CString();
    if (nCount == 0)
        return RefuseArgument(messages::kSigmaNoArguments);
    // Divisor n. Rounding can still take q - m*m just below zero, where the spread is 0.
    const double dMean = sum.Total() / nCount;
    const double dMeanOfSquares = dSumOfSquares / nCount;
    return RealText(std::sqrt(std::max(CCancellingSum::OfTwo(dMeanOfSquares, -(dMean * dMean)), 0.0)));
}

CString CEvaluator::FuncMin(CString strArgs)
{
    int nCount = 0;
    double dSmallest = 0;
    const auto takeIfSmaller = [&](const CString& strValue) {
        const double dValue = crt::atof(strValue);
        if (nCount == 1 || dValue < dSmallest)
            dSmallest = dValue;
    };
    if (!TakeListValues(strArgs, &nCount, takeIfSmaller))
        return CString();
    return RealText(dSmallest);
}

CString CEvaluator::FuncMax(CString strArgs)
{
    int nCount = 0;
    double dLargest = 0;
    const auto takeIfLarger = [&](const CString& strValue) {
        const double dValue = crt::atof(strValue);
        if (nCount == 1 || dValue > dLargest)
            dLargest = dValue;
    };
    if (!TakeListValues(strArgs, &nCount, takeIfLarger))
        return CString();
    return RealText(dLargest);
}
