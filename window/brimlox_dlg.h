// The calculator's one window: a modal dialog of fixed size with the expression line, the
// variables box, the owner-drawn "Enter" and "Online help" buttons and a hidden default
// button, on whose surface the five key strips are painted. It keeps which of the two
// fields had the focus last, so that clicked keys and the Enter key know where to go.
// The arithmetic is the engine's; the dialog only moves texts in and out of it.
#pragma once

#include "framework.h"

class CBrimloxDlg : public CDialog {
public:
    explicit CBrimloxDlg(CWnd* pParent = nullptr);
    ~CBrimloxDlg() override;

    BOOL m_bExpressionFocused;
    BOOL m_bVariablesFocused;
    CString m_strNewLine;
    CEdit m_editVariables;
    CEdit m_editExpression;
    HICON m_hIcon;

    // --- Enter handling and variable definitions (enter_handling.cpp) -----------------
    BOOL SubstituteVariables(CString strDefinitions, CString* pExpression);

    // --- Key input (key_input.cpp) ----------------------------------------------------
    void InsertKeyText(CEdit* pEdit, const CString& strKey, BOOL bCaretInParentheses);

protected:
    // --- Set-up, system menu and focus tracking (brimlox_dlg.cpp) ---------------------
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSysCommand(UINT nID, LPARAM lParam);
    HCURSOR OnQueryDragIcon();
    void OnEnSetfocusExpression();
    void OnEnKillfocusEdit();
    void OnEnSetfocusVariables();

    // --- Painting (painting.cpp) ------------------------------------------------------
    void OnPaint();

    // --- Key input (key_input.cpp) ----------------------------------------------------
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    // --- Enter handling and variable definitions (enter_handling.cpp) -----------------
    void OnBnClickedEnter();
    void OnBnClickedDefault();

    // --- Web page (online_help.cpp) ---------------------------------------------------
    void OnBnClickedOnlineHelp();

    // --- Owner-drawn buttons (owner_draw.cpp) -----------------------------------------
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    // brimlox_dlg.cpp
    void AddAboutToSystemMenu();
    void ConfigureKeyStrips();
    void LayOutKeyStrips();
    // key_input.cpp
    void PressHoverKeyInto(CDC* pDC, CEdit* pEdit);
    // owner_draw.cpp
    void PaintOwnerDrawnButton(LPDRAWITEMSTRUCT lpDrawItemStruct, COLORREF crFill, COLORREF crText);
};
