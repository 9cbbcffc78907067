#include "word_census.h"

#include "evaluator.h"

namespace {

BOOL MayStandBefore(char ch)
{
    return g_evaluator.m_strBeforeName.str().find(ch) != std::string::npos;
}

BOOL MayStandAfter(char ch)
{
    return g_evaluator.m_strAfterName.str().find(ch) != std::string::npos;
}

BOOL IsWordBoundary(char ch)
{
    return MayStandBefore(ch) || MayStandAfter(ch);
}

int FirstBoundary(const CString& strText, int nStart)
{
    const int nLength = strText.GetLength();
    int i = nStart;
    while (i < nLength && !IsWordBoundary(strText[i]))
        ++i;
    return i;
}

} // namespace

CWordCensus::CWordCensus(const CString& strText)
{
    Add(strText, 1);
}

// A name whose first boundary character may stand after a name starts with a counted word;
// a name that holds none is such a word.
BOOL CWordCensus::MayOccur(const CString& strName) const
{
    const int nBoundary = FirstBoundary(strName, 0);
    if (nBoundary < strName.GetLength() && !MayStandAfter(strName[nBoundary]))
        return TRUE;
    return m_counts.contains(strName.str().substr(0, static_cast<size_t>(nBoundary)));
}

BOOL CWordCensus::CountsExactly(const CString& strName) const
{
    return FirstBoundary(strName, 0) == strName.GetLength();
}

int CWordCensus::CountOf(const CString& strName) const
{
    const auto found = m_counts.find(strName.str());
    return found == m_counts.end() ? 0 : found->second;
}

// The characters around each replaced occurrence may stand around a name, so the value's
// own words, its first and last included, are whole words wherever it was inserted, and
// the words next to it keep their neighbours.
void CWordCensus::Replace(const CString& strName, const CString& strValue)
{
    const int nCount = CountOf(strName);
    m_counts.erase(strName.str());
    Add(strValue, nCount);
}

// Every run between boundary characters, the empty ones included, is a candidate word.
void CWordCensus::Add(const CString& strText, int nTimes)
{
    if (nTimes <= 0)
        return;
    const int nLength = strText.GetLength();
    for (int nStart = 0; nStart <= nLength;) {
        const int nEnd = FirstBoundary(strText, nStart);
        const BOOL bWholeBefore = nStart == 0 || MayStandBefore(strText[nStart - 1]);
        const BOOL bWholeAfter = nEnd == nLength || MayStandAfter(strText[nEnd]);
        if (bWholeBefore && bWholeAfter)
            m_counts[strText.str().substr(static_cast<size_t>(nStart), static_cast<size_t>(nEnd - nStart))] += nTimes;
        nStart = nEnd + 1;
    }
}
