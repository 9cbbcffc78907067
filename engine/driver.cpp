// The evaluation driver: normalise the text, then reduce the bracket group closed by the
// first ")" again and again, and evaluate the text flat once no ")" is left.
#include "evaluator.h"

namespace {

// Bounds the passes of one evaluation: n bracket groups take n + 1 passes.
constexpr int kPassLimit = 10000;

constexpr LPCSTR kPiConstant = "3.14159265359";
constexpr LPCSTR kEConstant = "2.7182818284590452353602874";

} // namespace

CString CEvaluator::Evaluate(CString strExpression)
{
    m_strError.Empty();
    m_bError = 0;
    CString strWork = strExpression;
    Normalize(&strWork);
    for (int nPass = 1;; ++nPass) {
        BOOL bReduced = ReduceInnermostBracket(&strWork);
        // Reported as a result, not as a failure: the error state stays as the pass left it.
        if (nPass > kPassLimit)
            return "Too big or tricky expression to handle.";
        if (m_bError)
            return m_strError;
        if (!bReduced)
            return strWork;
    }
}

// "--" is left alone here: the final sum folds it into "+".
void CEvaluator::Normalize(CString* pText)
{
    *pText = ReplaceRepeatedly(" ", "", *pText);
    *pText = ReplaceRepeatedly("-+", "-", *pText);
    *pText = ReplaceRepeatedly("+-", "-", *pText);
    *pText = ReplaceRepeatedly("++", "+", *pText);
    ReplaceWholeWord(pText, "pi", kPiConstant);
    ReplaceWholeWord(pText, "e", kEConstant);
}

BOOL CEvaluator::ReduceInnermostBracket(CString* pText)
{
    int nClose = pText->Find(m_opChars.close);
    if (nClose < 0) {
        EvaluateFlat(pText);
        return FALSE;
    }
    int nOpen = nClose - 1;
    while (nOpen >= 0 && (*pText)[nOpen] != m_opChars.open)
        --nOpen;
    if (nOpen < 0) {
        ReportError("There is no ( bracket corresponding to close.");
        return FALSE;
    }
    CString strInner = pText->Mid(nOpen + 1, nClose - nOpen - 1);
    int nStart = 0;
    CString strName = GetFunctionName(*pText, nOpen, &nStart);
    ReduceBracketGroup(pText, strName, strInner, nStart, nClose);
    return m_bError ? FALSE : TRUE;
}

// A plain group is evaluated flat without a test of the flag: the caller tests it.
BOOL CEvaluator::ReduceBracketGroup(CString* pText, CString strName, CString strInner, int nStart, int nClose)
{
    if (strName.IsEmpty()) {
        EvaluateFlat(&strInner);
        Splice(pText, strInner, nStart, nClose);
        return TRUE;
    }
    CString strValue = DispatchFunction(strName, strInner);
    if (m_bError)
        return FALSE;
    Splice(pText, strValue, nStart, nClose);
    return TRUE;
}

// Everything back to the nearest name-ending character is the name, digits and ")"
// included, so the second group of "(1)(2)" is seen as a call of "1".
CString CEvaluator::GetFunctionName(CString strText, int nOpen, int* pnNameStart)
{
    int nEnd = nOpen - 1;
    while (nEnd >= 0 && m_strNameEnd.Find(strText[nEnd]) < 0)
        --nEnd;
    *pnNameStart = nEnd + 1;
    return strText.Mid(nEnd + 1, nOpen - nEnd - 1);
}
