// Edit controls for the program: the window text is exactly what was set or typed, and
// selection positions are those of that text, in bytes, a "\r\n" counting two. For the user they
// stay ordinary text fields with their own selection, clipboard and undo.
#include "edits/edit_control.h"

#include "core/window_record.h"
#include "edits/edit_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace {

// anchor is the fixed end of the selection and caret the moving end, both as byte positions in the
// window text.
struct Selection {
    int anchor;
    int caret;
};

CString MultiLineText(const QPlainTextEdit* edit)
{
    // toRawText keeps paragraph separators, which DocumentToWindowsText turns into "\r\n" pairs.
    return DocumentToWindowsText(edit->document()->toRawText());
}

Selection GetSelection(HWND hWnd)
{
    // A widget that is not a QLineEdit is taken to be a QPlainTextEdit.
    if (auto* line = qobject_cast<QLineEdit*>(hWnd->widget.data())) {
        const CString text = ToAnsi(line->text());
        const int caret = FieldToTextPos(text, line->cursorPosition());
        if (!line->hasSelectedText())
            return {caret, caret};
        const int start = line->selectionStart();
        // selectedText and selectionStart both count UTF-16 units, so end is still a field
        // position here.
        const int end = start + static_cast<int>(line->selectedText().size());
        // The anchor is whichever end the cursor is not on: selecting backwards from 5 to 2 leaves
        // the cursor at 2, so the anchor is 5.
        const int anchor = line->cursorPosition() == start ? end : start;
        return {FieldToTextPos(text, anchor), caret};
    }
    auto* edit = static_cast<QPlainTextEdit*>(hWnd->widget.data());
    const QTextCursor cursor = edit->textCursor();
    const CString text = MultiLineText(edit);
    return {DocumentToWindowsPos(text, cursor.anchor()), DocumentToWindowsPos(text, cursor.position())};
}

// Start -1 removes the selection; an end below 0 means the end of the text; the caret
// goes to the end position.
void SetSelection(HWND hWnd, int nStart, int nEnd)
{
    if (auto* line = qobject_cast<QLineEdit*>(hWnd->widget.data())) {
        if (nStart < 0) {
            line->deselect();
            return;
        }
        const CString text = ToAnsi(line->text());
        const int start = TextToFieldPos(text, nStart);
        // A negative end selects to the end of the field; the field's size is already a field
        // position, so it is not converted.
        const int end = nEnd < 0 ? static_cast<int>(line->text().size()) : TextToFieldPos(text, nEnd);
        // The cursor ends at start + length, the end position; with nEnd below nStart the length
        // is negative and the selection runs backwards.
        line->setSelection(start, end - start);
        return;
    }
    auto* edit = static_cast<QPlainTextEdit*>(hWnd->widget.data());
    QTextCursor cursor = edit->textCursor();
    if (nStart < 0) {
        cursor.clearSelection();
    } else {
        const CString text = MultiLineText(edit);
        // Here a negative end means the byte length of the text, converted like any other
        // position.
        const int end = nEnd < 0 ? text.GetLength() : nEnd;
        cursor.setPosition(WindowsToDocumentPos(text, nStart));
        // Placing the anchor first and then moving with KeepAnchor leaves the caret at the end
        // position.
        cursor.setPosition(WindowsToDocumentPos(text, end), QTextCursor::KeepAnchor);
    }
    edit->setTextCursor(cursor);
}

} // namespace

LRESULT AfxEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EM_GETSEL: {
        const Selection selection = GetSelection(hWnd);
        // The lower position comes first, whichever way the selection runs.
        const auto start = static_cast<DWORD>(std::min(selection.anchor, selection.caret));
        const auto end = static_cast<DWORD>(std::max(selection.anchor, selection.caret));
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = end;
        // The return value packs each position into 16 bits; the DWORDs written through wParam and
        // lParam hold the full values.
        return static_cast<LRESULT>(MAKELONG(start, end));
    }
    case EM_SETSEL:
        // The cast through intptr_t lets a start of -1 pass back out of the unsigned WPARAM.
        SetSelection(hWnd, static_cast<int>(static_cast<std::intptr_t>(wParam)), static_cast<int>(lParam));
        return 0;
    case EM_SCROLLCARET:
        if (auto* edit = qobject_cast<QPlainTextEdit*>(hWnd->widget.data()))
            edit->ensureCursorVisible();
        // Line edits do nothing here; the answer is 1 either way.
        return 1;
    case WM_GETFONT:
        // The edit answers with its parent window's font handle, or 0 with no parent.
        return hWnd->parent ? reinterpret_cast<LRESULT>(hWnd->parent->font) : 0;
    default:
        return 0;
    }
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    // The positions come back through the pointers in wParam and lParam, not from the packed
    // return value.
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}

void CEdit::SetSel(int nStartChar, int nEndChar)
{
    ::SendMessageA(m_hWnd, EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
}
