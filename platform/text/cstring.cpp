/*
 * Implements CString on a std::string. Every search goes through FindWhole, so a match counts only
 * between whole UTF-8 characters, and every position argument goes through ClampIndex, so
 * substrings, inserts and deletes stay inside the text. Character replacement and removal likewise
 * skip bytes inside a multibyte character. Trimming and formatting use crt::IsBlank and
 * crt::FormatV.
 */
#include "cstring.h"

#include "code_page.h"
#include "number_text.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace {

// Searches are multibyte-aware: a match must start and end between whole characters, so
// a byte pattern never matches part of a character.
bool IsWholeMatch(std::string_view text, size_t pos, size_t length)
{
    // Both ends are checked: a lead byte alone would otherwise match the start of a longer
    // character, and a pattern ending in a lead byte would cut one.
    return IsCharBoundary(text, pos) && IsCharBoundary(text, pos + length);
}

size_t FindWhole(std::string_view text, std::string_view pattern, size_t from)
{
    // After a rejected hit the search resumes one byte later, so overlapping candidates are still
    // tried.
    for (size_t pos = text.find(pattern, from); pos != std::string_view::npos; pos = text.find(pattern, pos + 1))
        if (IsWholeMatch(text, pos, pattern.size()))
            return pos;
    return std::string_view::npos;
}

size_t ClampIndex(int nIndex, size_t nLength)
{
    // Negative values clamp to 0 and large ones to the length; for example, Mid(-3, 100) on "abc"
    // gets first 0 and count 3.
    if (nIndex < 0)
        return 0;
    return std::min(static_cast<size_t>(nIndex), nLength);
}

} // namespace

char CString::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetLength())
        throw CInvalidArgException();
    return m_str[static_cast<size_t>(nIndex)];
}

void CString::SetAt(int nIndex, char ch)
{
    if (nIndex < 0 || nIndex >= GetLength())
        throw CInvalidArgException();
    m_str[static_cast<size_t>(nIndex)] = ch;
}

int CString::Find(char ch, int nStart) const
{
    // Unlike the string overload, an nStart equal to the length returns -1 at once.
    if (nStart < 0 || nStart >= GetLength())
        return -1;
    size_t pos = FindWhole(m_str, std::string_view(&ch, 1), static_cast<size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(LPCSTR pszSub, int nStart) const
{
    if (nStart < 0 || nStart > GetLength() || pszSub == nullptr)
        return -1;
    // An empty pszSub returns the first character boundary at or after nStart.
    size_t pos = FindWhole(m_str, pszSub, static_cast<size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    // Each rejected hit restarts rfind one byte lower; the pos > 0 test stops pos - 1 from
    // wrapping around.
    for (size_t pos = m_str.rfind(ch); pos != std::string::npos; pos = pos > 0 ? m_str.rfind(ch, pos - 1) : std::string::npos)
        if (IsWholeMatch(m_str, pos, 1))
            return static_cast<int>(pos);
    return -1;
}

// The first character of the text that is one of the set's characters.
int CString::FindOneOf(LPCSTR pszCharSet) const
{
    const std::string_view set(pszCharSet ? pszCharSet : "");
    // The step is CharByteCount, so a stray byte advances by one and is looked up as a one-byte
    // character. It matches only a whole character of the set.
    for (size_t pos = 0; pos < m_str.size(); pos += static_cast<size_t>(CharByteCount(m_str, pos))) {
        const std::string_view character(m_str.data() + pos, static_cast<size_t>(CharByteCount(m_str, pos)));
        if (FindWhole(set, character, 0) != std::string_view::npos)
            return static_cast<int>(pos);
    }
    return -1;
}

CString CString::Left(int nCount) const
{
    return CString(m_str.substr(0, ClampIndex(nCount, m_str.size())));
}

CString CString::Mid(int nFirst) const
{
    return CString(m_str.substr(ClampIndex(nFirst, m_str.size())));
}

CString CString::Mid(int nFirst, int nCount) const
{
    size_t first = ClampIndex(nFirst, m_str.size());
    // The count is clamped against what remains after first, so the substring never passes the
    // end.
    return CString(m_str.substr(first, ClampIndex(nCount, m_str.size() - first)));
}

CString CString::Right(int nCount) const
{
    size_t count = ClampIndex(nCount, m_str.size());
    // For example, Right(2) on "hello" starts at 3 and gives "lo"; a count past the length gives
    // the whole text.
    return CString(m_str.substr(m_str.size() - count));
}

int CString::Replace(char chOld, char chNew)
{
    int nCount = 0;
    for (size_t pos = 0; pos < m_str.size(); ++pos) {
        if (m_str[pos] == chOld && IsWholeMatch(m_str, pos, 1)) {
            m_str[pos] = chNew;
            ++nCount;
        }
    }
    return nCount;
}

int CString::Replace(LPCSTR pszOld, LPCSTR pszNew)
{
    std::string_view old(pszOld ? pszOld : "");
    if (old.empty())
        return 0;
    std::string_view replacement(pszNew ? pszNew : "");
    std::string result;
    int nCount = 0;
    size_t from = 0;
    // Each search starts just past the previous match. For example, replacing "aa" in "aaa" makes
    // one replacement.
    for (size_t pos = FindWhole(m_str, old, 0); pos != std::string::npos; pos = FindWhole(m_str, old, from)) {
        result.append(m_str, from, pos - from);
        result.append(replacement);
        from = pos + old.size();
        ++nCount;
    }
    // With no match, m_str is left as it was instead of being rebuilt.
    if (nCount > 0) {
        result.append(m_str, from, std::string::npos);
        m_str = std::move(result);
    }
    return nCount;
}

int CString::Remove(char ch)
{
    std::string kept;
    kept.reserve(m_str.size());
    for (size_t pos = 0; pos < m_str.size(); ++pos)
        if (m_str[pos] != ch || !IsWholeMatch(m_str, pos, 1))
            kept.push_back(m_str[pos]);
    const int nRemoved = static_cast<int>(m_str.size() - kept.size());
    m_str = std::move(kept);
    return nRemoved;
}

int CString::Insert(int nIndex, char ch)
{
    // An index past the end appends and a negative one prepends.
    m_str.insert(ClampIndex(nIndex, m_str.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, LPCSTR psz)
{
    m_str.insert(ClampIndex(nIndex, m_str.size()), psz ? psz : "");
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    size_t first = ClampIndex(nIndex, m_str.size());
    // For example, Delete(2, 10) on "hello" clamps the count to 3 and leaves "he".
    m_str.erase(first, ClampIndex(nCount, m_str.size() - first));
    return GetLength();
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft()
{
    auto first = std::find_if_not(m_str.begin(), m_str.end(), crt::IsBlank);
    m_str.erase(m_str.begin(), first);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_str.empty() && crt::IsBlank(m_str.back()))
        m_str.pop_back();
    return *this;
}

CString& CString::TrimRight(char ch)
{
    while (!m_str.empty() && m_str.back() == ch)
        m_str.pop_back();
    return *this;
}

CString& CString::MakeUpper()
{
    // Only ASCII letters change; the bytes of multibyte characters lie outside 'a' to 'z' and stay
    // as they are.
    for (char& ch : m_str)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return *this;
}

CString& CString::MakeLower()
{
    for (char& ch : m_str)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return *this;
}

void CString::Format(LPCSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    m_str = crt::FormatV(pszFormat, args);
    va_end(args);
}

void CString::AppendFormat(LPCSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    m_str += crt::FormatV(pszFormat, args);
    va_end(args);
}

int CString::Compare(LPCSTR psz) const
{
    // A null psz compares as the empty text. The sign of the result gives the order.
    return m_str.compare(psz ? psz : "");
}

CString& CString::operator=(LPCSTR psz)
{
    m_str = psz ? psz : "";
    return *this;
}

CString& CString::operator+=(const CString& s)
{
    m_str += s.m_str;
    return *this;
}

CString& CString::operator+=(LPCSTR psz)
{
    m_str += psz ? psz : "";
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_str += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
CString operator+(const CString& a, LPCSTR b) { return CString(a.m_str + (b ? b : "")); }
CString operator+(LPCSTR a, const CString& b) { return CString((a ? a : "") + b.m_str); }
CString operator+(const CString& a, char ch) { return CString(a.m_str + ch); }
CString operator+(char ch, const CString& a) { return CString(ch + a.m_str); }
