// Private: the field behind a one-line edit. Unlike Qt's own field it keeps its selection
// when the focus leaves, as the platform's edits do: the program inserts a clicked key
// after it later. It does not hide the selection meanwhile; the dialog manager does that.
// A pasted text goes in up to its first line break, as into the platform's one-line edits.
// Whatever text comes in, set, typed, pasted or dropped, goes in without its NULs.
#pragma once

#include <QClipboard>
#include <QLineEdit>

class LineEdit : public QLineEdit {
public:
    explicit LineEdit(QWidget* parent);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PasteFrom(QClipboard::Mode mode);
};
