// A window as the program's code sees it: a message target bound to a window of the
// layer (m_hWnd). Messages reach WindowProc, which runs the message map's handler or the
// window's default handling; an exception escaping a handler is reported in an error box
// and the window goes on. Windows are made from dialog templates only, never by hand.
#pragma once

#include "cstring.h"
#include "gdi.h"
#include "menu.h"
#include "message_map.h"

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    // The object bound to a window; for a control with none, a wrapper the window owns.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* GetFocus();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;

    void GetWindowText(CString& rString) const;
    // The whole string, so that nothing after a NUL inside it is lost; an edit drops the NUL.
    void SetWindowText(const CString& strText);
    void GetClientRect(LPRECT lpRect) const;
    BOOL ShowWindow(int nCmdShow);
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    CWnd* SetFocus();
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    void Invalidate(BOOL bErase = TRUE);
    CMenu* GetSystemMenu(BOOL bRevert) const;

    // Runs the message through the map, then the default handling.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL OnCmdMsg(UINT nID, int nCode) override;

protected:
    // The window's own handling of the message being handled now.
    LRESULT Default();
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    void OnPaint();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

private:
    struct CurrentMessage {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    CurrentMessage m_currentMsg{};
};

// Win32-style forms of the window calls the program makes on handles.
LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsIconic(HWND hWnd);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
