#include "edits/multi_line_edit.h"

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

void MultiLineEdit::insertFromMimeData(const QMimeData* source)
{
    if (HasAnyFormat(source))
        QPlainTextEdit::insertFromMimeData(source);
}
