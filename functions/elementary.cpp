// Elementary functions of one value: exponential, logarithms, powers, roots, absolute
// value and percent. Each reads its arguments as doubles and writes its full text.
#include "evaluator.h"
#include "messages.h"
#include "number_text.h"
#include "whole_as_meant.h"

#include <cmath>

namespace {

constexpr double kExpLimit = 100;
constexpr double kPow10Limit = 40;
constexpr double kPercentFactor = 0.01;

} // namespace

CString CEvaluator::FuncExp(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    if (dX > kExpLimit)
        return RefuseArgument(messages::kExpTooBig);
    return RealText(std::exp(dX));
}

CString CEvaluator::FuncLn(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    if (dX < m_dTiny)
        return RefuseArgument(messages::kLogWrongArgument);
    return RealText(std::log(dX));
}

CString CEvaluator::FuncLog10(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    if (dX < m_dTiny)
        return RefuseArgument(messages::kLogWrongArgument);
    return RealText(std::log10(dX));
}

CString CEvaluator::FuncLog(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    if (dX < m_dTiny)
        return RefuseArgument(messages::kLogWrongArgument);
    const double dBase = TakeArgumentValue(strArgs);
    // A base of 1 has a logarithm of 0, which no value can be divided by.
    if (dBase < m_dTiny || dBase == 1)
        return RefuseArgument(messages::kLogWrongBase);
    return RealText(std::log(dX) / std::log(dBase));
}

CString CEvaluator::FuncSqrt(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    if (dX < 0)
        return RefuseArgument(messages::kSqrtNegative);
    return RealText(std::sqrt(dX));
}

CString CEvaluator::FuncPow(CString strArgs)
{
    const double dBase = TakeArgumentValue(strArgs);
    const CString strExponent = TakeEvaluatedArgument(strArgs);
    double dExponent = crt::atof(strExponent);
    // A negative base takes an integer text, as '4/2' evaluates to, or a real one that
    // counts as a whole number, as '0.7/0.1' does; 2.5 is refused. A base of 0 has the
    // same power either way.
    if (dBase < 0 && !IsIntegerLiteral(strExponent) && !CountsAsWhole(dExponent, &dExponent))
        return RefuseArgument(messages::kFloatPowerNegative);
    return RealText(std::pow(dBase, dExponent));
}

CString CEvaluator::FuncPow10(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    const double dPower = std::pow(10.0, dX);
    if (dX > kPow10Limit)
        return RefuseArgument(messages::kPow10TooLarge);
    return RealText(dPower);
}

CString CEvaluator::FuncAbs(CString strArgs)
{
    return RealText(std::fabs(TakeArgumentValue(strArgs)));
}

CString CEvaluator::FuncPercent(CString strArgs)
{
    return RealText(TakeArgumentValue(strArgs) * kPercentFactor);
}
