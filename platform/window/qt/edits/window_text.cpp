// Window texts: a dialog's title, a control's caption, an edit's contents. An edit's text
// is exactly what was set or typed, but for NULs, which it never holds; a multi-line edit's
// line breaks are "\r\n". A text is passed whole both ways, a NUL inside it too.
#include "edits/edit_text.h"
#include "core/window_record.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace {

CString TextOf(HWND hWnd)
{
    if (!hWnd || !hWnd->widget)
        return CString();
    QWidget* widget = hWnd->widget;
    switch (hWnd->kind) {
    case WindowKind::Edit:
        return ToAnsi(static_cast<QLineEdit*>(widget)->text());
    case WindowKind::MultiLineEdit:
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

bool SameDocumentChar(QChar shown, QChar wanted)
{
    // The document holds its line breaks as paragraph separators.
    return shown == wanted || (shown == QChar::ParagraphSeparator && wanted == QLatin1Char('\n'));
}

// Replaces only the stretch in which the wanted document differs from the shown one, so
// that a key click into a long text costs about the key, not the whole text. The change
// is one step of the edit's undo. The caret goes to the start, as when the whole text is set.
void ReplaceChangedStretch(QPlainTextEdit* edit, const QString& wanted)
{
    const QString shown = edit->document()->toRawText();
    const qsizetype common = std::min(shown.size(), wanted.size());
    qsizetype prefix = 0;
    while (prefix < common && SameDocumentChar(shown[prefix], wanted[prefix]))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix && SameDocumentChar(shown[shown.size() - 1 - suffix], wanted[wanted.size() - 1 - suffix]))
        ++suffix;
    if (prefix != shown.size() || prefix != wanted.size()) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(static_cast<int>(prefix));
        cursor.setPosition(static_cast<int>(shown.size() - suffix), QTextCursor::KeepAnchor);
        cursor.insertText(wanted.mid(prefix, wanted.size() - suffix - prefix));
    }
    edit->moveCursor(QTextCursor::Start);
}

void SetTextOf(HWND hWnd, const CString& text)
{
    if (!hWnd || !hWnd->widget)
        return;
    QWidget* widget = hWnd->widget;
    switch (hWnd->kind) {
    case WindowKind::Edit:
        static_cast<QLineEdit*>(widget)->setText(FromAnsi(text)); // its validator takes out NULs
        break;
    case WindowKind::MultiLineEdit:
        ReplaceChangedStretch(static_cast<QPlainTextEdit*>(widget), WithoutNuls(WindowsTextToDocument(text)));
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

void CWnd::SetWindowText(const CString& strText)
{
    SetTextOf(m_hWnd, strText);
}
