// Private: the field behind a one-line edit. Unlike Qt's own field it keeps its selection
// when the focus leaves, as the platform's edits do: the program inserts a clicked key
// over it later. It does not hide the selection meanwhile; the dialog manager does that.
#pragma once

#include <QLineEdit>

class LineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
