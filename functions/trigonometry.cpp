// Trigonometric functions and their inverses in radians, and the conversions between
// degrees and radians. Each reads one argument as a double and writes its full text.
#include "evaluator.h"
#include "messages.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// sin(pi) is 1.2e-16, not 0, only because the double pi is not quite pi. A value smaller
// than the rounding of x itself can tell apart from 0 counts as 0. From 1e9 on the
// rounding of x spans a good part of a period, and values are taken as they come.
constexpr double kLargestZeroTested = 1e9;
constexpr double kUnitRounding = 0x1p-52;

bool CountsAsZero(double dValue, double dX)
{
    if (dValue == 0)
        return true;
    return std::fabs(dX) < kLargestZeroTested && std::fabs(dValue) < std::fabs(dX) * kUnitRounding;
}

double ZeroIfRounding(double dValue, double dX)
{
    return CountsAsZero(dValue, dX) ? 0 : dValue;
}

} // namespace

CString CEvaluator::FuncSin(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    return RealText(ZeroIfRounding(std::sin(dX), dX));
}

CString CEvaluator::FuncCos(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    return RealText(ZeroIfRounding(std::cos(dX), dX));
}

// Where the cosine counts as 0, as at pi/2, the tangent has a pole.
CString CEvaluator::FuncTan(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    if (CountsAsZero(std::cos(dX), dX))
        return RefuseArgument(messages::kTooLargeNumber);
    return RealText(ZeroIfRounding(std::tan(dX), dX));
}

// Where the tangent counts as 0, as at 0 and pi, the cotangent has a pole.
CString CEvaluator::FuncCtan(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    const double dTan = std::tan(dX);
    if (CountsAsZero(dTan, dX))
        return RefuseArgument(messages::kTooLargeNumber);
    return RealText(ZeroIfRounding(1 / dTan, dX));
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
