// The real roots of a * x + b = 0 ("solve1") and of a * x^2 + b * x + c = 0 ("solve2p"
// with +sqrt(D), "solve2m" with -sqrt(D)). A leading coefficient that is a technical
// zero, or a negative discriminant, is refused with a message that names the function.
#include "evaluator.h"
#include "cancelling_sum.h"
#include "messages.h"

#include <cmath>

namespace {

constexpr double kDiscriminantFactor = 4.0;

} // namespace

CString CEvaluator::FuncSolve1(CString strArgs)
{
    const double dA = TakeArgumentValue(strArgs);
    if (std::fabs(dA) < m_dTiny)
        return RefuseArgument(messages::kSolve1NearZero);
    const double dB = TakeArgumentValue(strArgs);
    // Negated after the division, so b = 0 gives '-0'.
    return RealText(-(dB / dA));
}

CString CEvaluator::FuncSolve2p(CString strArgs)
{
    return SolveQuadratic(strArgs, TRUE, messages::kSolve2pNearZero,
                          messages::kSolve2pDiscriminant);
}

CString CEvaluator::FuncSolve2m(CString strArgs)
{
    return SolveQuadratic(strArgs, FALSE, messages::kSolve2mNearZero,
                          messages::kSolve2mDiscriminant);
}

// The root whose formula adds two numbers of the same sign is taken from it; the other
// one, whose formula would subtract nearly equal numbers, is c / (a * that root), since
// the product of the roots is c / a.
CString CEvaluator::SolveQuadratic(CString strArgs, BOOL bPlusRoot, LPCSTR pszZeroMessage,
                                   LPCSTR pszDiscriminantMessage)
{
    const double dA = TakeArgumentValue(strArgs);
    if (std::fabs(dA) < m_dTiny)
        return RefuseArgument(pszZeroMessage);
    const double dB = TakeArgumentValue(strArgs);
    const double dC = TakeArgumentValue(strArgs);

    const double dDiscriminant = CCancellingSum::OfTwo(dB * dB, -((kDiscriminantFactor * dA) * dC));
    if (dDiscriminant < 0)
        return RefuseArgument(pszDiscriminantMessage);
    const double dRoot = std::sqrt(dDiscriminant);
    // -b + sqrt(D) adds two numbers of the same sign when b <= 0, -b - sqrt(D) when b >= 0.
    const bool bFromFormula = bPlusRoot ? dB <= 0 : dB >= 0;
    const bool bPlusFormula = bFromFormula == bool(bPlusRoot);
    const double dFormulaRoot = (bPlusFormula ? dRoot - dB : -dB - dRoot) / (dA + dA);
    if (bFromFormula)
        return RealText(dFormulaRoot);
    if (dFormulaRoot == 0 || dC == 0)
        return "0";
    return RealText(dC / (dA * dFormulaRoot));
}
