#include "edits/line_edit.h"

#include "edits/edit_text.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QValidator>

namespace {

// The field hands every change of its text to its validator, so this one place sees each
// way a text comes in. The caret keeps its place among the characters that stay.
class NulRemover : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        pos -= static_cast<int>(QStringView(input).left(pos).count(QChar::Null));
        input = WithoutNuls(input);
        return Acceptable;
    }
};

} // namespace

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new NulRemover(this));
}

// Qt's field keeps its selection only when the focus goes to a popup or to another window,
// so any other loss is passed on as the latter. Deselecting and selecting again afterwards
// would leave the caret painted in the unfocused field.
void LineEdit::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason keeping = event->reason() == Qt::PopupFocusReason ? Qt::PopupFocusReason : Qt::ActiveWindowFocusReason;
    QFocusEvent loss(QEvent::FocusOut, keeping);
    QLineEdit::focusOutEvent(&loss);
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// On X11 a middle click pastes the primary selection at the caret.
void LineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The field's own menu, with its paste going the same way as the keys'.
void LineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LineEdit::PasteFrom(QClipboard::Mode mode)
{
    QString text = QApplication::clipboard()->text(mode);
    const qsizetype lineBreak = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineBreak >= 0)
        text.truncate(lineBreak);
    if (!text.isEmpty() || hasSelectedText())
        insert(text);
}
