#include "evaluator.h"
#include "messages.h"
#include "random.h"

#include "number_text.h"

#include <cmath>

namespace {

// More exponent signs than this before the first operator sign and the search gives up.
constexpr int kMaxSkippedExponentSigns = 10000;

} // namespace

CEvaluator::CEvaluator()
    : m_bError(0)
    , m_dTiny(1e-40)
    , m_dHuge(1e40)
    , m_opChars{'+', '-', 'e', 'E', '*', '/', '^', '.', ')', '('}
    , m_strBeforeName(" ,+-*/^(")
    , m_strAfterName(" ,+-*/^)[")
    , m_strNameEnd("+-*/^(,")
{
    TausSeedFromClock();
}

CEvaluator::~CEvaluator() = default;

BOOL CEvaluator::IsIntegerLiteral(CString strText)
{
    if (strText.Find(m_opChars.point) >= 0)
        return FALSE;
    if (strText.Find(m_opChars.expLower) >= 0)
        return FALSE;
    if (strText.Find(m_opChars.expUpper) >= 0)
        return FALSE;
    return TRUE;
}

BOOL CEvaluator::FollowsExponentMark(CString strText, int nIndex)
{
    return IsExponentSign(strText, nIndex);
}

// "0" exactly, or a real text below the technical zero; "00" and "-0" are integer texts
// other than "0" and so are not zero.
BOOL CEvaluator::IsZeroLiteral(CString strText)
{
    if (strText == "0")
        return TRUE;
    if (IsIntegerLiteral(strText))
        return FALSE;
    return std::fabs(crt::atof(strText)) < m_dTiny;
}

int CEvaluator::FindBinaryPlus(CString strText)
{
    return FindOperatorSign(strText, m_opChars.plus);
}

int CEvaluator::FindBinaryMinus(CString strText)
{
    return FindOperatorSign(strText, m_opChars.minus);
}

// Only the one character before the index is looked at, so a sign after a name that
// ends in "e" counts as an exponent sign too.
BOOL CEvaluator::IsExponentSign(const CString& strText, int nIndex) const
{
    if (nIndex <= 0 || nIndex > strText.GetLength())
        return FALSE;
    return IsExponentMark(strText[nIndex - 1]);
}

// A "+" or "-" at index 1 or later that stands between two operands rather than after
// the mark of an exponent. The caller makes sure the index is not 0.
BOOL CEvaluator::IsOperatorSign(char ch, char chBefore) const
{
    return (ch == m_opChars.plus || ch == m_opChars.minus) && !IsExponentMark(chBefore);
}

// The first chSign at index 1 or later that is not an exponent sign, or -1.
int CEvaluator::FindOperatorSign(const CString& strText, char chSign) const
{
    int nStart = 1;
    for (int nSkipped = 0; nSkipped <= kMaxSkippedExponentSigns; ++nSkipped) {
        if (nStart >= strText.GetLength())
            return -1;
        int nIndex = strText.Find(chSign, nStart);
        if (nIndex < 0)
            return -1;
        if (!IsExponentSign(strText, nIndex))
            return nIndex;
        nStart = nIndex + 1;
    }
    return -1;
}

BOOL CEvaluator::IsExponentMark(char ch) const
{
    return ch == m_opChars.expLower || ch == m_opChars.expUpper;
}

BOOL CEvaluator::IsProductOperator(char ch) const
{
    return ch == m_opChars.times || ch == m_opChars.divide;
}

CString CEvaluator::IntegerText(int nValue) const
{
    CString strText;
    strText.Format("%d", nValue);
    return strText;
}

// Six significant digits: every real intermediate value is cut to these. A value that is
// not finite is never written into the text: it fails the step instead.
CString CEvaluator::RealText(double dValue)
{
    if (!IsWritableValue(dValue))
        return CString();
    CString strText;
    strText.Format("%g", dValue);
    return strText;
}

BOOL CEvaluator::IsWritableValue(double dValue)
{
    if (std::isnan(dValue))
        ReportError(messages::kUndefinedResult);
    else if (std::isinf(dValue))
        ReportError(messages::kTooLargeNumber);
    else
        return TRUE;
    return FALSE;
}

void CEvaluator::ReportError(LPCSTR pszMessage)
{
    m_strError = pszMessage;
    m_bError = 1;
}
