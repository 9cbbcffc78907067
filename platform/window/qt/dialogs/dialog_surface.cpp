// The dialog's own window: paint, mouse and close events in, messages out.
#include "dialogs/dialog_surface.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

UINT MouseKeyFlags(const QMouseEvent* event)
{
    UINT flags = 0;
    if (event->buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

} // namespace

DialogSurface::DialogSurface(HWND hWnd, QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags), m_hWnd(hWnd)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A paint message runs only when the window needs one; otherwise the image is shown as it
// stands, with whatever client-area drawing was made since.
void DialogSurface::paintEvent(QPaintEvent*)
{
    m_hWnd->FitBacking();
    if (m_hWnd->needsPaint && !isMinimized())
        AfxCallWndProc(m_hWnd, WM_PAINT, 0, 0);
    m_hWnd->needsPaint = false;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_hWnd->backing);
}

void DialogSurface::resizeEvent(QResizeEvent*)
{
    m_hWnd->FitBacking();
}

void DialogSurface::changeEvent(QEvent* event)
{
    // A window without a minimise box cannot be minimised on the platform, even when the
    // window manager offers it; some also take the owner down with an owned dialog.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !(m_hWnd->style & WS_MINIMIZEBOX))
        QTimer::singleShot(0, this, &QWidget::showNormal);
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        m_hWnd->needsPaint = true;
        update();
    }
    QWidget::changeEvent(event);
}

// Without mouse capture a press or release outside the client area does not arrive.
void DialogSurface::SendMouse(UINT message, QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!rect().contains(point))
        return;
    AfxCallWndProc(m_hWnd, message, MouseKeyFlags(event), MAKELPARAM(static_cast<unsigned>(point.x()), static_cast<unsigned>(point.y())));
}

void DialogSurface::mouseMoveEvent(QMouseEvent* event)
{
    SendMouse(WM_MOUSEMOVE, event);
}

void DialogSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(WM_LBUTTONDOWN, event);
}

void DialogSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(WM_LBUTTONUP, event);
}

// The close box asks for the system command, as on the platform, so the program sees it.
void DialogSurface::closeEvent(QCloseEvent* event)
{
    event->ignore();
    AfxCallWndProc(m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogSurface::OpenSystemMenu(QPoint globalPos)
{
    if (!(m_hWnd->style & WS_SYSMENU) || m_menuOpen)
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CMenu::Item& item : m_hWnd->systemMenu.Items()) {
        if (item.nFlags & MF_SEPARATOR) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(item.text.c_str()));
        action->setEnabled(!(item.nFlags & (MF_GRAYED | MF_DISABLED)));
        const UINT command = static_cast<UINT>(item.nID);
        HWND hWnd = m_hWnd;
        connect(action, &QAction::triggered, this, [hWnd, command] { AfxCallWndProc(hWnd, WM_SYSCOMMAND, command, 0); });
    }
    m_menuOpen = true;
    connect(menu, &QMenu::aboutToHide, this, [this] { m_menuOpen = false; });
    menu->popup(globalPos);
}

bool DialogSurface::IsSystemMenuOpen() const
{
    return m_menuOpen;
}
