// Private: the field behind a multi-line edit. Qt 6.4's text edit reads past an empty
// list when asked to insert data that has no format at all, which is what the X11
// clipboard and primary selection hand out while nobody owns them; such data inserts
// nothing here, on every way in (paste keys, middle click, context menu, drop). A text
// that comes in on those ways goes in without its NULs.
#pragma once

#include <QPlainTextEdit>

class MultiLineEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
