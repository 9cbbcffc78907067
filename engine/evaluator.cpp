#include "evaluator.h"
#include "messages.h"
#include "random.h"

#include "number_text.h"

#include <cmath>
#include <limits>

namespace {

// More exponent signs than this before the first operator sign and the search gives up.
constexpr int kMaxSkippedExponentSigns = 10000;

// The value that atoi reads, without its clamping to 32 bits. Digits stop being read once
// the value lies beyond that range, so no length of text can overflow it.
std::int64_t UnclampedIntegerValue(const char* p)
{
    constexpr std::int64_t kBeyondRange = std::int64_t{1} << 32;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool bNegative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    std::int64_t nValue = 0;
    for (; *p >= '0' && *p <= '9' && nValue <= kBeyondRange; ++p)
        nValue = nValue * 10 + (*p - '0');
    return bNegative ? -nValue : nValue;
}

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
    return IsIntegerText(strText);
}

// One scan for the three marks of a real text. Each is a single byte below 0x80, which
// never stands inside a multibyte character, so a byte search finds only whole ones.
BOOL CEvaluator::IsIntegerText(const CString& strText) const
{
    const char szRealMarks[] = {m_opChars.point, m_opChars.expLower, m_opChars.expUpper, '\0'};
    return strText.str().find_first_of(szRealMarks) == std::string::npos;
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
    if (IsIntegerText(strText))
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

BOOL CEvaluator::IsIntegerOperand(const CString& strText)
{
    return IsIntegerText(strText) && FitsIntegerRange(UnclampedIntegerValue(strText));
}

BOOL CEvaluator::FitsIntegerRange(std::int64_t nValue) const
{
    return nValue >= std::numeric_limits<int>::min() && nValue <= std::numeric_limits<int>::max();
}

// The end of the term that starts at nStart: the first operator sign after its first
// character, or the end of the text. It ends where FindBinaryPlus and FindBinaryMinus
// would end it on the text from nStart on, in one scan: a sign is not found once more
// exponent signs of its own kind than those searches pass over stand before it.
int CEvaluator::FindTermEnd(const CString& strText, int nStart) const
{
    int nSkippedPlus = 0;
    int nSkippedMinus = 0;
    for (int i = nStart + 1; i < strText.GetLength(); ++i) {
        char ch = strText[i];
        if (ch != m_opChars.plus && ch != m_opChars.minus)
            continue;
        int& nSkipped = ch == m_opChars.plus ? nSkippedPlus : nSkippedMinus;
        if (IsExponentMark(strText[i - 1]))
            ++nSkipped;
        else if (nSkipped <= kMaxSkippedExponentSigns)
            return i;
    }
    return strText.GetLength();
}

CString CEvaluator::IntegerText(int nValue) const
{
    CString strText;
    strText.Format("%d", nValue);
    return strText;
}

// The full text of a real: the fewest digits that read back as the very same double, so
// that no step loses precision to the next. A value that is not finite is never written
// into the text: it fails the step instead.
CString CEvaluator::RealText(double dValue)
{
    if (!IsWritableValue(dValue))
        return CString();
    return CString(crt::ShortestRealText(dValue));
}

// A real sum between steps in its full text, kept a real text as the sum of a real term
// should be: '(0.5+0.5)' gives '1.0', which the steps after it compute as a real.
CString CEvaluator::RealStepSumText(double dValue)
{
    CString strText = RealText(dValue);
    if (!strText.IsEmpty() && IsIntegerText(strText))
        strText += ".0";
    return strText;
}

// The final result's six decimals, from the digits the value was most likely meant to
// have. A value that is not 0 but would show only zeros there is written with six
// significant digits of those digits instead, so that 1e-7 does not show as 0.
CString CEvaluator::RealDisplayText(double dValue)
{
    if (!IsWritableValue(dValue))
        return CString();
    const std::string text = crt::MeantFixedText(dValue);
    if (dValue == 0 || text.find_first_of("123456789") != std::string::npos)
        return CString(text);
    return CString(crt::MeantGeneralText(dValue));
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
