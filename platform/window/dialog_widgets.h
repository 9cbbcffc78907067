// Private: the Qt widgets behind a dialog. The surface turns paint, mouse and close events
// into the messages the program's map expects and shows the backing image that device
// contexts draw into; the owner-drawn button asks its dialog to draw it (WM_DRAWITEM);
// the dialog manager filter gives the keyboard the platform's dialog behaviour.
#pragma once

#include "window_record.h"

#include <QAbstractButton>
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
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SendMouse(UINT message, QMouseEvent* event);

    HWND m_hWnd;
    bool m_menuOpen = false;
};

class OwnerDrawButton : public QAbstractButton {
public:
    OwnerDrawButton(HWND hWnd, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HWND m_hWnd;
};

// Installed on a dialog and each of its controls.
class DialogManager : public QObject {
public:
    DialogManager(HWND hDialog, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleKey(QWidget* target, const QKeyEvent* key);
    void PressDefaultButton(QWidget* focus);

    HWND m_hDialog;
};
