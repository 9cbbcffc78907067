// The flat evaluation of a text without parentheses: all powers, then all products and
// quotients from the left, then the sum of the signed terms.
#include "evaluator.h"

namespace {

// Shared by the power and the product phases; reaching it ends a phase without a message.
constexpr int kFlatStepLimit = 10000;

} // namespace

void CEvaluator::EvaluateFlat(CString* pText)
{
    int nSteps = 0;
    for (BOOL bStepped = PowerStep(pText); bStepped && nSteps < kFlatStepLimit; bStepped = PowerStep(pText))
        ++nSteps;
    if (m_bError)
        return;
    for (BOOL bStepped = MulDivStep(pText); bStepped && nSteps < kFlatStepLimit; bStepped = MulDivStep(pText))
        ++nSteps;
    if (m_bError)
        return;
    *pText = Sum(*pText);
}
