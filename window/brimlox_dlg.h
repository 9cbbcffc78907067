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

    BOOL SubstituteVariables(CString strDefinitions, CString* pExpression);
    void InsertKeyText(CEdit* pEdit, const CString& strKey, BOOL bCaretInParentheses);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnBnClickedEnter();
    void OnEnSetfocusExpression();
    void OnEnKillfocusEdit();
    void OnEnSetfocusVariables();
    void OnBnClickedOnlineHelp();
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnBnClickedDefault();
    DECLARE_MESSAGE_MAP()

private:
    void AddAboutToSystemMenu();
    void ConfigureKeyStrips();
    void LayOutKeyStrips();
    void PressHoverKeyInto(CDC* pDC, CEdit* pEdit);
    void PaintOwnerDrawnButton(LPDRAWITEMSTRUCT lpDrawItemStruct, COLORREF crFill, COLORREF crText);
};
