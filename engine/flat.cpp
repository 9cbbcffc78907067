// The flat evaluation of a text without parentheses: all powers, then all products and
// quotients from the left, then the sum of the signed terms.
#include "evaluator.h"
#include "messages.h"

#include "flat_text.h"

namespace {

// Shared by the power and the product phases; a phase that reaches it with its operator
// still in the text fails rather than leave work undone.
constexpr int kFlatStepLimit = 10000;

} // namespace

// Each phase works on a CFlatText, so that its steps do not copy the whole text.
void CEvaluator::EvaluateFlat(CString* pText)
{
    FoldOperandSigns(pText);
    int nSteps = 0;
    const char szPower[] = {m_opChars.power, '\0'};
    CFlatText powers(*pText);
    BOOL bStepped = PowerStepOn(powers);
    for (; bStepped && nSteps < kFlatStepLimit; bStepped = PowerStepOn(powers))
        ++nSteps;
    if (bStepped && powers.FindInRest(szPower) >= 0)
        ReportError(messages::kTooBigOrTricky);
    *pText = powers.Text();
    if (m_bError)
        return;

    const char szProduct[] = {m_opChars.times, m_opChars.divide, '\0'};
    CFlatText products(*pText);
    bStepped = MulDivStepOn(products);
    for (; bStepped && nSteps < kFlatStepLimit; bStepped = MulDivStepOn(products))
        ++nSteps;
    if (bStepped && products.FindInRest(szProduct) >= 0)
        ReportError(messages::kTooBigOrTricky);
    *pText = products.Text();
    if (m_bError)
        return;

    // A failing sum, like a failing step, leaves the text as it stood.
    CString strSum = Sum(*pText);
    if (!m_bError)
        *pText = strSum;
}

void CEvaluator::FoldOperandSigns(CString* pText)
{
    const std::string& text = pText->str();
    std::string folded;
    folded.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char ch = text[i++];
        folded += ch;
        if (!IsProductOperator(ch) && ch != m_opChars.power)
            continue;
        size_t nRun = i;
        int nMinus = 0;
        for (; nRun < text.size() && (text[nRun] == m_opChars.plus || text[nRun] == m_opChars.minus); ++nRun)
            nMinus += text[nRun] == m_opChars.minus;
        if (nRun - i < 2)
            continue;
        folded += nMinus % 2 ? m_opChars.minus : m_opChars.plus;
        i = nRun;
    }
    *pText = CString(folded);
}
