/*
 * Indexes below the front's length read the rewritten front, and higher ones are shifted into the
 * original by m_restStart. So a replacement only appends to the front and moves the rest's start
 * forward, and the original string is never changed.
 */
#include "flat_text.h"

CFlatText::CFlatText(const CString& strText)
    : m_original(strText.str())
    , m_restStart(0)
{
}

int CFlatText::GetLength() const
{
    // The rest runs from m_restStart to the end of the original.
    return FrontLength() + static_cast<int>(m_original.size() - m_restStart);
}

char CFlatText::operator[](int nIndex) const
{
    if (nIndex < FrontLength())
        return m_front[static_cast<size_t>(nIndex)];
    return m_original[m_restStart + static_cast<size_t>(nIndex - FrontLength())];
}

CString CFlatText::Mid(int nFirst, int nCount) const
{
    std::string text;
    text.reserve(static_cast<size_t>(nCount));
    for (int i = nFirst; i < nFirst + nCount; ++i)
        text += (*this)[i];
    return CString(text);
}

int CFlatText::FindInRest(LPCSTR pszCharSet) const
{
    size_t pos = m_original.find_first_of(pszCharSet, m_restStart);
    if (pos == std::string::npos)
        return -1;
    return FrontLength() + static_cast<int>(pos - m_restStart);
}

void CFlatText::ReplaceRange(int nStart, int nEnd, const CString& strValue)
{
    // This is computed before the front changes, because FrontLength moves with it. For example,
    // front "ab", rest start 5 and nEnd 4 give a new rest start of 7.
    size_t nNewRestStart = m_restStart + static_cast<size_t>(nEnd - FrontLength());
    // A start inside the rest first copies the skipped characters of the rest into the front. A
    // start inside the front cuts the front back to it.
    if (nStart >= FrontLength())
        m_front.append(m_original, m_restStart, static_cast<size_t>(nStart - FrontLength()));
    else
        m_front.resize(static_cast<size_t>(nStart));
    m_front += strValue.str();
    m_restStart = nNewRestStart;
}

CString CFlatText::Text() const
{
    return CString(m_front + m_original.substr(m_restStart));
}
