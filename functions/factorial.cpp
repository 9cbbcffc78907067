// The factorial "!": the product 1 * 2 * ... * n, refused beyond 100. A value that counts
// as a whole number is that number: !(sqrt(6)^2) is 720.
#include "evaluator.h"
#include "messages.h"
#include "whole_as_meant.h"

namespace {

constexpr double kFactorialLimit = 100;

} // namespace

CString CEvaluator::FuncFactorial(CString strArgs)
{
    const double dX = WholeAsMeant(TakeArgumentValue(strArgs));
    if (dX < 0)
        return RefuseArgument(messages::kFactorialNegative);
    if (dX <= 1)
        return "1";
    if (dX > kFactorialLimit)
        return RefuseArgument(messages::kFactorialTooLarge);

    // 1 < x <= 100, so the truncation fits an int. A fractional x scales n! by x / n.
    const int nWhole = static_cast<int>(dX);
    double dProduct = 1;
    for (int i = 2; i <= nWhole; ++i)
        dProduct *= i;
    return RealText(dX / nWhole * dProduct);
}
