// Functions over an argument list: "sum", "mean", "sigma", "min" and "max". They take
// arguments up to the first empty one, at most 10000 (a longer list is refused), and add
// in doubles left to right.
#include "evaluator.h"
#include "messages.h"

#include <algorithm>
#include <cmath>

CString CEvaluator::FuncSum(CString strArgs)
{
    int nCount = 0;
    double dValue = 0;
    double dSum = 0;
    while (TakeListValue(strArgs, &nCount, &dValue))
        dSum += dValue;
    if (ListGoesOnPastCap(strArgs, nCount))
        return RefuseArgument(messages::kTooBigOrTricky);
    return RealText(dSum);
}

CString CEvaluator::FuncMean(CString strArgs)
{
    int nCount = 0;
    double dValue = 0;
    double dSum = 0;
    while (TakeListValue(strArgs, &nCount, &dValue))
        dSum += dValue;
    if (ListGoesOnPastCap(strArgs, nCount))
        return RefuseArgument(messages::kTooBigOrTricky);
    if (nCount == 0)
        return RefuseArgument(messages::kMeanNoArguments);
    return RealText(dSum / nCount);
}

CString CEvaluator::FuncSigma(CString strArgs)
{
    int nCount = 0;
    double dValue = 0;
    double dFirst = 0;
    double dSum = 0;
    double dSumOfSquares = 0;
    // One pass over the differences from the first value, so that large values close
    // together (100000001, 100000002) keep a spread that two huge sums would cancel away.
    while (TakeListValue(strArgs, &nCount, &dValue)) {
        if (nCount == 1)
            dFirst = dValue;
        const double dDifference = dValue - dFirst;
        dSum += dDifference;
        dSumOfSquares += dDifference * dDifference;
    }
    if (ListGoesOnPastCap(strArgs, nCount))
        return RefuseArgument(messages::kTooBigOrTricky);
    if (nCount == 0)
        return RefuseArgument(messages::kSigmaNoArguments);
    // Divisor n. Rounding can still take q - m*m just below zero, where the spread is 0.
    const double dMean = dSum / nCount;
    const double dMeanOfSquares = dSumOfSquares / nCount;
    return RealText(std::sqrt(std::max(dMeanOfSquares - dMean * dMean, 0.0)));
}

CString CEvaluator::FuncMin(CString strArgs)
{
    int nCount = 0;
    double dValue = 0;
    double dSmallest = 0;
    while (TakeListValue(strArgs, &nCount, &dValue)) {
        if (nCount == 1 || dValue < dSmallest)
            dSmallest = dValue;
    }
    if (ListGoesOnPastCap(strArgs, nCount))
        return RefuseArgument(messages::kTooBigOrTricky);
    return RealText(dSmallest);
}

CString CEvaluator::FuncMax(CString strArgs)
{
    int nCount = 0;
    double dValue = 0;
    double dLargest = 0;
    while (TakeListValue(strArgs, &nCount, &dValue)) {
        if (nCount == 1 || dValue > dLargest)
            dLargest = dValue;
    }
    if (ListGoesOnPastCap(strArgs, nCount))
        return RefuseArgument(messages::kTooBigOrTricky);
    return RealText(dLargest);
}
