// The factorial "!": a product up to 25, Stirling's formula above, refused beyond 100.
#include "evaluator.h"
#include "messages.h"

#include <cmath>

namespace {

constexpr double kFactorialLimit = 100;
constexpr double kLargestProduct = 25;
// Stirling's formula takes 2*pi and e with these few digits, not the exact values.
constexpr double kStirlingTwoPi = 6.283185307;
constexpr double kStirlingE = 2.7182818284;

} // namespace

CString CEvaluator::FuncFactorial(CString strArgs)
{
    const double dX = TakeArgumentValue(strArgs);
    if (dX < 0)
        return RefuseArgument(messages::kFactorialNegative);
    if (dX <= 1)
        return "1";
    if (dX > kFactorialLimit)
        return RefuseArgument(messages::kFactorialTooLarge);
    if (dX > kLargestProduct)
        return RealText(std::sqrt(kStirlingTwoPi * dX) * std::pow(dX / kStirlingE, dX));

    // 1 < x <= 25, so the truncation fits an int. A fractional x scales n! by x / n.
    const int nWhole = static_cast<int>(dX);
    double dProduct = 1;
    for (int i = 2; i <= nWhole; ++i)
        dProduct *= i;
    return RealText(dX / nWhole * dProduct);
}
