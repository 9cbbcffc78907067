#include "edits/multi_line_edit.h"

#include "edits/edit_text.h"

#include <QMimeData>

namespace {

bool HasAnyFormat(const QMimeData* source)
{
    return source && !source->formats().isEmpty();
}

} // namespace

bool MultiLineEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return HasAnyFormat(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

// Data without a NUL in its text goes in untouched; data with one goes in as that text alone.
void MultiLineEdit::insertFromMimeData(const QMimeData* source)
{
    if (!HasAnyFormat(source))
        return;
    const QString text = source->text();
    if (!text.contains(QChar::Null))
        return QPlainTextEdit::insertFromMimeData(source);
    QMimeData kept;
    kept.setText(WithoutNuls(text));
    QPlainTextEdit::insertFromMimeData(&kept);
}
