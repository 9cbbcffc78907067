// The control classes the program binds to its dialog's controls. They add nothing to
// CWnd: an edit answers EM_GETSEL, EM_SETSEL and EM_SCROLLCARET in its default handling.
#pragma once

#include "wnd.h"

class CEdit : public CWnd {
public:
    void GetSel(int& nStartChar, int& nEndChar) const;
    void SetSel(int nStartChar, int nEndChar);
};

class CButton : public CWnd {};

class CStatic : public CWnd {};
