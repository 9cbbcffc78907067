// An expression text while the driver or a phase of the flat evaluation rewrites it from
// the left: the front that earlier steps have written, then the untouched rest of the
// original. A step costs the length of what it reads and writes, not of the whole text.
// It knows no operators: the steps decide what to cut and what to write.
#pragma once

#include "cstring.h"

#include <string>

class CFlatText {
public:
    explicit CFlatText(const CString& strText);

    int GetLength() const;
    char operator[](int nIndex) const;
    CString Mid(int nFirst, int nCount) const;

    // The index of the first of these characters in the rest, or -1. The front is not
    // searched: a pass looks for one character (")", "^", or "*" and "/"), and neither
    // what stood before its first occurrence nor a written number text holds it.
    int FindInRest(LPCSTR pszCharSet) const;

    // Replaces the characters from nStart up to nEnd (excluded) by the value. nEnd lies
    // past the front, since a step always ends after the character that it found.
    void ReplaceRange(int nStart, int nEnd, const CString& strValue);

    CString Text() const;

private:
    int FrontLength() const { return static_cast<int>(m_front.size()); }

    std::string m_front;
    std::string m_original;
    size_t m_restStart;  // where the rest begins in m_original
};
