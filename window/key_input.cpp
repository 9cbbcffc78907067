// The mouse on the dialog's surface drives the key strips: a move lights the key under
// the pointer, a press puts that key's text into the field that had the focus last, and
// a release gives the pressed key its lit look back.
#include "brimlox_dlg.h"
#include "key_strip.h"

namespace {

const CString kDeleteKey = "del";
const CString kPiKey = "pi";

// The bytes that one backspace removes at the end of the text: a line break is two
// characters that the user sees as one, and a character beyond ASCII is several bytes.
int LastCharacterLength(const CString& strText, const CString& strNewLine)
{
    if (strText.GetLength() >= 2 && strText.Right(2) == strNewLine)
        return 2;
    const LPCSTR pszEnd = strText.GetString() + strText.GetLength();
    return static_cast<int>(pszEnd - CharPrevA(strText.GetString(), pszEnd));
}

BOOL HasKeyboardFocus(const CWnd* pWnd)
{
    const CWnd* pFocus = CWnd::GetFocus();
    return pFocus != nullptr && pFocus->m_hWnd == pWnd->m_hWnd;
}

} // namespace

void CBrimloxDlg::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    CClientDC dc(this);
    for (CKeyStrip* pStrip : g_keyStrips)
        pStrip->TrackHover(&dc, point);
    Default();
}

void CBrimloxDlg::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/)
{
    CClientDC dc(this);
    if (m_bExpressionFocused)
        PressHoverKeyInto(&dc, &m_editExpression);
    if (m_bVariablesFocused)
        PressHoverKeyInto(&dc, &m_editVariables);
    Default();
}

void CBrimloxDlg::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/)
{
    CClientDC dc(this);
    for (CKeyStrip* pStrip : g_keyStrips) {
        if (pStrip->m_nHover >= 0)
            pStrip->DrawKeyHover(&dc, pStrip->m_nHover);
    }
    Default();
}

// The first strip with a lit key presses it and hands out its caption.
void CBrimloxDlg::PressHoverKeyInto(CDC* pDC, CEdit* pEdit)
{
    CString strCaption;
    for (CKeyStrip* pStrip : g_keyStrips) {
        if (pStrip->PressHoverKey(pDC, strCaption)) {
            InsertKeyText(pEdit, strCaption, TRUE);
            return;
        }
    }
}

// Puts a key's text at the edit's caret, replacing the selection the user sees. "del" is a backspace:
// it removes the selection when there is one and otherwise the character before the
// caret, a whole line break at once. A key that holds "()" leaves the caret between the
// parentheses, ready for the argument.
void CBrimloxDlg::InsertKeyText(CEdit* pEdit, const CString& strKey, BOOL bCaretInParentheses)
{
    int nStart = 0;
    int nEnd = 0;
    pEdit->GetSel(nStart, nEnd);
    // An edit without the keyboard focus keeps its selection hidden; the user cannot see
    // it, so the key goes in after it and replaces nothing.
    if (!HasKeyboardFocus(pEdit))
        nStart = nEnd;
    CString strText;
    pEdit->GetWindowText(strText);

    const BOOL bHadSelection = nEnd > nStart;
    if (bHadSelection)
        strText.Delete(nStart, nEnd - nStart);
    const BOOL bDelete = strKey == kDeleteKey;
    if (!bDelete)
        strText.Insert(nStart, strKey);

    int nCaret = nStart;
    const int nLength = strKey.GetLength();
    if (nLength <= 1) {
        nCaret += nLength;
    } else {
        const int nParentheses = strKey.Find("()");
        if (nParentheses >= 0 && bCaretInParentheses)
            nCaret = nStart + nParentheses + 1;
        if (bDelete && !bHadSelection && nCaret > 0) {
            const int nCount = LastCharacterLength(strText.Left(nCaret), m_strNewLine);
            strText.Delete(nCaret - nCount, nCount);
            nCaret -= nCount;
        }
        if (strKey == m_strNewLine) {
            nCaret += nLength;
            pEdit->SetFocus();
        }
        if (strKey == kPiKey)
            nCaret += 2;
    }

    pEdit->SetWindowText(strText);
    pEdit->SendMessage(EM_SETSEL, static_cast<WPARAM>(nCaret), static_cast<LPARAM>(nCaret));
    pEdit->SendMessage(EM_SCROLLCARET, 0, 0);
}
