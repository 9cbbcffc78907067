// Drawing in the shape of the platform's graphics interface: fonts, brushes and device
// contexts. A device context draws into a window's backing image, which the window shows
// at once; what is drawn stays until the window is next painted. Only the calls the
// program makes are here: no pens, regions, bitmaps or mapping modes.
#pragma once

#include "win_constants.h"

class CWnd;

// Win32-style free functions; a null or foreign handle fails quietly as on the platform.
HFONT CreateFontA(int nHeight, int nWidth, int nEscapement, int nOrientation, int fnWeight,
                  DWORD fdwItalic, DWORD fdwUnderline, DWORD fdwStrikeOut, DWORD fdwCharSet,
                  DWORD fdwOutputPrecision, DWORD fdwClipPrecision, DWORD fdwQuality,
                  DWORD fdwPitchAndFamily, LPCSTR lpszFace);
HBRUSH CreateSolidBrush(COLORREF color);
BOOL DeleteObject(HGDIOBJ hObject);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject);
BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE lpSize);
int FillRect(HDC hdc, const RECT* lprc, HBRUSH hbr);
BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags);
int DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format);
BOOL DrawIcon(HDC hdc, int x, int y, HICON hIcon);
int SetBkMode(HDC hdc, int mode);
COLORREF SetTextColor(HDC hdc, COLORREF color);

// Owns its handle once attached or created; deletes it on destruction.
class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    HGDIOBJ m_hObject = nullptr;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    // A wrapper owned by the handle itself, valid as long as the handle lives.
    static CGdiObject* FromHandle(HGDIOBJ hObject);
};

class CFont : public CGdiObject {
public:
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    static CFont* FromHandle(HFONT hFont);
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    // A solid brush; throws CResourceException when it cannot be made.
    explicit CBrush(COLORREF crColor);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    BOOL CreateSolidBrush(COLORREF crColor);
};

// A device context object; Attach wraps a handle owned elsewhere, Detach lets it go.
class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    HDC m_hDC = nullptr;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    BOOL Attach(HDC hDC);
    HDC Detach();
    // A wrapper owned by the handle, valid while the handle lives.
    static CDC* FromHandle(HDC hDC);

    CFont* SelectObject(CFont* pFont);
    CBrush* SelectObject(CBrush* pBrush);
    COLORREF SetTextColor(COLORREF crColor);
    int SetBkMode(int nBkMode);

    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    int DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    BOOL DrawIcon(int x, int y, HICON hIcon);
    CSize GetTextExtent(LPCSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
};

// A device context on a window's client area for the life of the object.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};

// The device context of one paint cycle: erases the background when the window needs it
// and marks the window painted when it goes.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

private:
    HWND m_hWnd;
};

// The record that comes with WM_DRAWITEM; hDC draws into the control's own image.
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    std::uintptr_t itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// Raised when a drawing object cannot be made.
class CResourceException : public CException {
public:
    const char* Describe() const override { return "A required resource was unavailable."; }
};
