#include "line_edit.h"

#include <QFocusEvent>

// Qt's field keeps its selection only when the focus goes to a popup or to another window,
// so any other loss is passed on as the latter. Deselecting and selecting again afterwards
// would leave the caret painted in the unfocused field.
void LineEdit::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason keeping = event->reason() == Qt::PopupFocusReason ? Qt::PopupFocusReason : Qt::ActiveWindowFocusReason;
    QFocusEvent loss(QEvent::FocusOut, keeping);
    QLineEdit::focusOutEvent(&loss);
}
