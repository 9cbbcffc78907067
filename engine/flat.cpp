// The flat evaluation of a text without parentheses: all powers, then all products and
// quotients from the left, then the sum of the signed terms.
#include "evaluator.h"

#include "flat_text.h"

namespace {

// Shared by the power and the product phases; reaching it ends a phase without a message.
constexpr int kFlatStepLimit = 10000;

} // namespace

// Each phase works on a CFlatText, so that its steps do not copy the whole text.
void CEvaluator::EvaluateFlat(CString* pText)
{
    int nSteps = 0;
    CFlatText powers(*pText);
    for (BOOL bStepped = PowerStepOn(powers); bStepped && nSteps < kFlatStepLimit; bStepped = PowerStepOn(powers))
        ++nSteps;
    *pText = powers.Text();
    if (m_bError)
        return;
    CFlatText products(*pText);
    for (BOOL bStepped = MulDivStepOn(products); bStepped && nSteps < kFlatStepLimit; bStepped = MulDivStepOn(products))
        ++nSteps;
    *pText = products.Text();
    if (m_bError)
        return;
    *pText = Sum(*pText);
}
