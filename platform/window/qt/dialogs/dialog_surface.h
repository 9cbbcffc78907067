// Private: the Qt window of a dialog. It turns paint, mouse and close events into the
// messages the program's map expects, shows the backing image that device contexts draw
// into, and shows the layer's system menu. A right click opens nothing, as in a dialog's
// client area on the platform: the menu opens from the keyboard, through the dialog manager.
#pragma once

#include "core/window_record.h"

#include <QWidget>

class DialogSurface : public QWidget {
public:
    DialogSurface(HWND hWnd, QWidget* owner, Qt::WindowFlags flags);
    void OpenSystemMenu(QPoint globalPos);
    bool IsSystemMenuOpen() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SendMouse(UINT message, QMouseEvent* event);

    HWND m_hWnd;
    bool m_menuOpen = false;
};
