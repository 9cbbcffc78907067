// Window texts: a dialog's title, a control's caption, an edit's contents. An edit's text
// is exactly what was set or typed; a multi-line edit's line breaks are "\r\n".
#include "edit_text.h"
#include "window_record.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// A null handle or a widget already gone gives an empty text; otherwise the kind picks the
// widget's property, and each cast holds only if the kind matches the widget's class.
CString TextOf(HWND hWnd)
{
    if (!hWnd || !hWnd->widget)
        return CString();
    QWidget* widget = hWnd->widget;
    switch (hWnd->kind) {
    case WindowKind::Edit:
        return ToAnsi(static_cast<QLineEdit*>(widget)->text());
    case WindowKind::MultiLineEdit:
        // DocumentToWindowsText turns the document's line breaks back into "\r\n".
        return DocumentToWindowsText(static_cast<QPlainTextEdit*>(widget)->document()->toRawText());
    case WindowKind::PushButton:
    case WindowKind::OwnerDrawButton:
        return ToAnsi(static_cast<QAbstractButton*>(widget)->text());
    case WindowKind::StaticText:
        return ToAnsi(static_cast<QLabel*>(widget)->text());
    default:
        return ToAnsi(widget->windowTitle());
    }
}

// Does nothing for a null handle or a widget already gone; each kind sets the same property that
// TextOf reads.
void SetTextOf(HWND hWnd, const CString& text)
{
    if (!hWnd || !hWnd->widget)
        return;
    QWidget* widget = hWnd->widget;
    switch (hWnd->kind) {
    case WindowKind::Edit:
        static_cast<QLineEdit*>(widget)->setText(FromAnsi(text));
        break;
    case WindowKind::MultiLineEdit:
        // WindowsTextToDocument turns each "\r\n" into one document break before the whole text is
        // replaced.
        static_cast<QPlainTextEdit*>(widget)->setPlainText(WindowsTextToDocument(text));
        break;
    case WindowKind::PushButton:
    case WindowKind::OwnerDrawButton:
        static_cast<QAbstractButton*>(widget)->setText(FromAnsi(text));
        break;
    case WindowKind::StaticText:
        static_cast<QLabel*>(widget)->setText(FromAnsi(text));
        break;
    default:
        widget->setWindowTitle(FromAnsi(text));
        break;
    }
}

} // namespace

void CWnd::GetWindowText(CString& rString) const
{
    rString = TextOf(m_hWnd);
}

// The C string is wrapped in a CString and then set like any other text.
void CWnd::SetWindowText(LPCSTR lpszString)
{
    SetTextOf(m_hWnd, CString(lpszString));
}
