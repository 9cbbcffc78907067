// Private: a button with BS_OWNERDRAW. Its dialog draws it (WM_DRAWITEM) into an image
// of the button's size, with the pressed, focus and disabled states in the record.
#pragma once

#include "core/window_record.h"

#include <QAbstractButton>

class OwnerDrawButton : public QAbstractButton {
public:
    OwnerDrawButton(HWND hWnd, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HWND m_hWnd;
};
