// "int" and "floor": whole values, written as integer texts ("%d") when they fit 32 bits.
// A value that counts as a whole number is that number: int(4.35*100) is 435.
#include "evaluator.h"
#include "whole_as_meant.h"

#include <climits>
#include <cmath>
#include <optional>

namespace {

// How far a negative value may lie from its truncation and still count as whole.
constexpr double kFloorWholeGap = 1e-40;

// The whole value as a 32-bit integer, or nothing when it lies outside that range: such a
// value is written as a real text instead, so it keeps its size. The range is checked before
// the cast, which would otherwise be undefined.
std::optional<int> AsInt32(double dWhole)
{
    if (dWhole >= INT_MIN && dWhole <= INT_MAX)
        return static_cast<int>(dWhole);
    return std::nullopt;
}

} // namespace

CString CEvaluator::FuncInt(CString strArgs)
{
    const double dWhole = std::trunc(WholeAsMeant(TakeArgumentValue(strArgs)));
    const std::optional<int> nWhole = AsInt32(dWhole);
    return nWhole ? IntegerText(*nWhole) : RealText(dWhole);
}

CString CEvaluator::FuncFloor(CString strArgs)
{
    const double dX = WholeAsMeant(TakeArgumentValue(strArgs));
    double dFloor = std::trunc(dX);
    if (dX < 0 && std::fabs(dX - dFloor) > kFloorWholeGap)
        dFloor -= 1;
    const std::optional<int> nFloor = AsInt32(dFloor);
    return nFloor ? IntegerText(*nFloor) : RealText(dFloor);
}
