// Functions over an argument list: "sum", "mean", "sigma", "min" and "max". They take
// arguments up to the first empty one, at most 10000, and add in doubles left to right.
#include "evaluator.h"
#include "messages.h"

#include <cmath>

CString CEvaluator::FuncSum(CString strArgs)
{
    int nCount = 0;
    double dValue = 0;
    double dSum = 0;
    while (TakeListValue(strArgs, &nCount, &dValue))
        dSum += dValue;
    return RealText(dSum);
}

CString CEvaluator::FuncMean(CString strArgs)
{
    int nCount = 0;
    double dValue = 0;
    double dSum = 0;
    while (TakeListValue(strArgs, &nCount, &dValue))
        dSum += dValue;
    if (nCount == 0)
        return RefuseArgument(messages::kMeanNoArguments);
    return RealText(dSum / nCount);
}

CString CEvaluator::FuncSigma(CString strArgs)
{
    int nCount = 0;
    double dValue = 0;
    double dSum = 0;
    double dSumOfSquares = 0;
    while (TakeListValue(strArgs, &nCount, &dValue)) {
        dSum += dValue;
        dSumOfSquares += dValue * dValue;
    }
    if (nCount == 0)
        return RefuseArgument(messages::kSigmaNoArguments);
    // One pass over the two sums, with divisor n. The difference is not clamped at zero:
    // rounding can take it just below, and the root is then the undefined value.
    const double dMean = dSum / nCount;
    const double dMeanOfSquares = dSumOfSquares / nCount;
    return RealText(std::sqrt(dMeanOfSquares - dMean * dMean));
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
    return RealText(dLargest);
}
