// A byte string with value semantics, in the shape the program's code expects of the
// framework's string class. Indexes and lengths count bytes; searches are multibyte-aware
// in the layer's code page, UTF-8 (see code_page.h), and never match part of a character. Positions passed out of range are clamped the
// way the framework clamps them; nothing here reads or writes outside the text.
#pragma once

#include "platform_types.h"

#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* psz) : m_str(psz ? psz : "") {}
    CString(const std::string& str) : m_str(str) {}
    CString(std::string_view str) : m_str(str) {}
    CString(char ch, int nRepeat = 1) : m_str(nRepeat > 0 ? static_cast<size_t>(nRepeat) : 0, ch) {}

    int GetLength() const { return static_cast<int>(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }

    char GetAt(int nIndex) const;
    void SetAt(int nIndex, char ch);
    char operator[](int nIndex) const { return GetAt(nIndex); }

    operator LPCSTR() const { return m_str.c_str(); }
    LPCSTR GetString() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }

    // Searches: the index of the first match at or after nStart, or -1.
    int Find(char ch, int nStart = 0) const;
    int Find(LPCSTR pszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCSTR pszCharSet) const;

    CString Left(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Right(int nCount) const;

    // One left-to-right pass over non-overlapping occurrences; what was written is not
    // searched again. Returns the number of replacements; an empty pattern replaces nothing.
    int Replace(char chOld, char chNew);
    int Replace(LPCSTR pszOld, LPCSTR pszNew);
    int Remove(char ch);
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, LPCSTR psz);
    int Delete(int nIndex, int nCount = 1);

    // Blanks are the C locale's white space: space, tab, line feed, carriage return, VT, FF.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& MakeUpper();
    CString& MakeLower();

    // printf-style formatting with the runtime's own number writing (see number_text.h).
    void Format(LPCSTR pszFormat, ...);
    void AppendFormat(LPCSTR pszFormat, ...);

    int Compare(LPCSTR psz) const;

    // Loads a text of the program's string table; FALSE, leaving the string empty, when
    // there is none. Defined by the window half, which holds the resources.
    BOOL LoadString(UINT nID);

    CString& operator=(LPCSTR psz);
    CString& operator+=(const CString& s);
    CString& operator+=(LPCSTR psz);
    CString& operator+=(char ch);

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, LPCSTR b);
    friend CString operator+(LPCSTR a, const CString& b);
    friend CString operator+(const CString& a, char ch);
    friend CString operator+(char ch, const CString& a);

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, LPCSTR b) { return a.m_str == (b ? b : ""); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }

private:
    std::string m_str;
};
