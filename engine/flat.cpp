// The flat evaluation of a text without parentheses: all powers, then all products and
// quotients from the left, then the sum of the signed terms.
#include "evaluator.h"
#include "messages.h"

#include "flat_text.h"

namespace {

// Shared by the power and the product phases; a phase that reaches it with its operator
// still in the text fails rather than leave work undone.
constexpr int kFlatStepLimit = 10000;

// Runs one phase's steps on the text until none applies or the shared cap is reached.
// TRUE when the cap cut the phase off with one of its operators still in the text.
template <typename Step>
bool RunFlatPhase(CString* pText, const char* pszOperators, int* pnSteps, Step step)
{
    CFlatText text(*pText);
    bool bStepped = step(text);
    for (; bStepped && *pnSteps < kFlatStepLimit; bStepped = step(text))
        ++*pnSteps;
    *pText = text.Text();
    return bStepped && text.FindInRest(pszOperators) >= 0;
}

} // namespace

void CEvaluator::EvaluateFlat(CString* pText)
{
    EvaluateFlatWith(pText, &CEvaluator::RealStepSumText);
}

void CEvaluator::EvaluateFlatForDisplay(CString* pText)
{
    EvaluateFlatWith(pText, &CEvaluator::RealDisplayText);
}

// Each phase works on a CFlatText, so that its steps do not copy the whole text.
void CEvaluator::EvaluateFlatWith(CString* pText, RealWriter writeReal)
{
    FoldOperandSigns(pText);
    int nSteps = 0;
    const char szPower[] = {m_opChars.power, '\0'};
    if (RunFlatPhase(pText, szPower, &nSteps, [this](CFlatText& text) { return PowerStepOn(text) != 0; }))
        ReportError(messages::kTooBigOrTricky);
    if (m_bError)
        return;

    const char szProduct[] = {m_opChars.times, m_opChars.divide, '\0'};
    if (RunFlatPhase(pText, szProduct, &nSteps, [this](CFlatText& text) { return MulDivStepOn(text) != 0; }))
        ReportError(messages::kTooBigOrTricky);
    if (m_bError)
        return;

    // A failing sum, like a failing step, leaves the text as it stood.
    CString strSum = SumTerms(*pText, writeReal);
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
