// The evaluation driver: normalise the text, then reduce the bracket group closed by the
// first ")" again and again, and evaluate the text flat once no ")" is left.
#include "evaluator.h"
#include "messages.h"

#include "flat_text.h"

namespace {

// Bounds the passes of one evaluation: n bracket groups take n + 1 passes.
constexpr int kPassLimit = 10000;

constexpr LPCSTR kPiConstant = "3.141592653589793";
constexpr LPCSTR kEConstant = "2.7182818284590452353602874";

} // namespace

CString CEvaluator::Evaluate(CString strExpression)
{
    m_strError.Empty();
    m_bError = 0;
    CString strWork = strExpression;
    Normalize(&strWork);
    CFlatText text(strWork);
    for (int nPass = 1;; ++nPass) {
        BOOL bReduced = ReduceInnermostBracketOn(text);
        // Reported as a result, not as a failure: the error state stays as the pass left it.
        if (nPass > kPassLimit)
            return messages::kTooBigOrTricky;
        if (m_bError)
            return m_strError;
        if (!bReduced)
            return text.Text();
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
    CFlatText text(*pText);
    BOOL bReduced = ReduceInnermostBracketOn(text);
    *pText = text.Text();
    return bReduced;
}

BOOL CEvaluator::ReduceBracketGroup(CString* pText, CString strName, CString strInner, int nStart, int nClose)
{
    CFlatText text(*pText);
    BOOL bReduced = ReduceBracketGroupOn(text, strName, strInner, nStart, nClose);
    *pText = text.Text();
    return bReduced;
}

CString CEvaluator::GetFunctionName(CString strText, int nOpen, int* pnNameStart)
{
    return GetFunctionNameOn(CFlatText(strText), nOpen, pnNameStart);
}

// The passes work on a CFlatText: everything before the group that a pass reduces stays
// as it is, so a pass costs the length of the group rather than of the whole text.
BOOL CEvaluator::ReduceInnermostBracketOn(CFlatText& text)
{
    const char szClose[] = {m_opChars.close, '\0'};
    int nClose = text.FindInRest(szClose);
    if (nClose < 0) {
        CString strFlat = text.Text();
        if (strFlat.Find(m_opChars.open) >= 0) {
            ReportError(messages::kNoCloseBracket);
            return FALSE;
        }
        EvaluateFlatForDisplay(&strFlat);
        text = CFlatText(strFlat);
        return FALSE;
    }
    int nOpen = nClose - 1;
    while (nOpen >= 0 && text[nOpen] != m_opChars.open)
        --nOpen;
    if (nOpen < 0) {
        ReportError(messages::kNoOpenBracket);
        return FALSE;
    }
    CString strInner = text.Mid(nOpen + 1, nClose - nOpen - 1);
    int nStart = 0;
    CString strName = GetFunctionNameOn(text, nOpen, &nStart);
    ReduceBracketGroupOn(text, strName, strInner, nStart, nClose);
    return m_bError ? FALSE : TRUE;
}

// A plain group is evaluated flat without a test of the flag: the caller tests it.
BOOL CEvaluator::ReduceBracketGroupOn(CFlatText& text, const CString& strName, CString strInner, int nStart, int nClose)
{
    if (strName.IsEmpty()) {
        EvaluateFlat(&strInner);
        text.ReplaceRange(nStart, nClose + 1, strInner);
        return TRUE;
    }
    CString strValue = DispatchFunction(strName, strInner);
    if (m_bError)
        return FALSE;
    text.ReplaceRange(nStart, nClose + 1, strValue);
    return TRUE;
}

// Everything back to the nearest name-ending character is the name, digits included, so
// the second group of "(1)(2)" is seen as a call of "1".
CString CEvaluator::GetFunctionNameOn(const CFlatText& text, int nOpen, int* pnNameStart) const
{
    int nEnd = nOpen - 1;
    while (nEnd >= 0 && m_strNameEnd.Find(text[nEnd]) < 0)
        --nEnd;
    *pnNameStart = nEnd + 1;
    return text.Mid(nEnd + 1, nOpen - nEnd - 1);
}
