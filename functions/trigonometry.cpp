// Trigonometric functions and their inverses in radians, and the conversions between
// degrees and radians. Each reads one argument as a double and writes its full text.
#include "evaluator.h"
#include "messages.h"

#include <cmath>
#include <numbers>

namespace {

// The conversion factors as the calculator has always used them, a few digits short.
constexpr double kDegreesPerRadian = 57.295779513082;
constexpr double kRadiansPerDegree = 0.017453292519943;

} // namespace

CString CEvaluator::FuncSin(CString strArgs)
{
    return RealText(std::sin(TakeArgumentValue(strArgs)));
}

CString CEvaluator::FuncCos(CString strArgs)
{
    return RealText(std::cos(TakeArgumentValue(strArgs)));
}

CString CEvaluator::FuncTan(CString strArgs)
{
    return RealText(std::tan(TakeArgumentValue(strArgs)));
}

CString CEvaluator::FuncCtan(CString strArgs)
{
    // Where the tangent is 0 the result is infinite; that is not refused.
    return RealText(1 / std::tan(TakeArgumentValue(strArgs)));
}

CString CEvaluator::FuncAtan(CString strArgs)
{
    return RealText(std::atan(TakeArgumentValue(strArgs)));
}

CString CEvaluator::FuncAsin(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    if (std::fabs(dX) > 1)
        return RefuseArgument(messages::kAsinRange);
    return RealText(std::asin(dX));
}

CString CEvaluator::FuncAcos(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    if (std::fabs(dX) > 1)
        return RefuseArgument(messages::kAcosRange);
    return RealText(std::acos(dX));
}

CString CEvaluator::FuncActan(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    if (dX < 0)
        return RealText(std::atan(1 / dX) + std::numbers::pi);
    // 0 belongs to the positive branch: 1 / +0 is +infinity, whose arctangent is pi/2.
    // The magnitude keeps a zero of either sign there.
    return RealText(std::atan(1 / std::fabs(dX)));
}

CString CEvaluator::FuncDegree(CString strArgs)
{
    return RealText(TakeArgumentValue(strArgs) * kDegreesPerRadian);
}

CString CEvaluator::FuncRad(CString strArgs)
{
    return RealText(TakeArgumentValue(strArgs) * kRadiansPerDegree);
}
