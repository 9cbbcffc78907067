// "int" and "floor": the two functions whose result is always an integer text ("%d").
#include "evaluator.h"

#include <climits>
#include <cmath>

namespace {

// How far a negative value may lie from its truncation and still count as whole.
constexpr double kFloorWholeGap = 1e-40;

// Truncation toward zero into 32 bits. A value whose truncation does not fit gives
// -2147483648, the integer the processor's conversion yields there; the range is checked
// before the cast, which would otherwise be undefined.
int TruncateToInt(double dValue)
{
    const double dWhole = std::trunc(dValue);
    if (dWhole >= INT_MIN && dWhole <= INT_MAX)
        return static_cast<int>(dWhole);
    return INT_MIN;
}

} // namespace

CString CEvaluator::FuncInt(CString strArgs)
{
    return IntegerText(TruncateToInt(TakeArgumentValue(strArgs)));
}

CString CEvaluator::FuncFloor(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    int nFloor = TruncateToInt(dX);
    // Below the 32-bit range the step down would leave it; the result stays -2147483648.
    if (dX < 0 && std::fabs(dX - nFloor) > kFloorWholeGap && nFloor > INT_MIN)
        --nFloor;
    return IntegerText(nFloor);
}
