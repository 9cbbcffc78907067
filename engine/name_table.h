// The rules a variable name must follow: the reserved names no variable may take, the
// characters it may not start with, and those it may not contain. The engine never
// consults it while evaluating; only the window's variable definitions do.
#pragma once

#include "arrays.h"
#include "cstring.h"

class CNameTable {
public:
    CNameTable();
    ~CNameTable();

    // 1 when every name of the list is acceptable as a variable name, 0 at the first that
    // is not. Names are tested as they stand; the caller trims them.
    int AreValidNames(const CStringArray& names) const;

    CStringArray m_functionNames;
    CString m_strForbiddenChars;
    CString m_strDigits;
};

extern CNameTable g_nameTable;
