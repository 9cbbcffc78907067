// The dialog's widgets: events in, messages out.
#include "dialog_widgets.h"

#include "gdi_objects.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// Builds a mouse message's wParam from the buttons held and the modifiers: a drag with Shift held
// gives MK_LBUTTON | MK_SHIFT. Only these three flags are ever set.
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

// True only for a record of the PushButton kind. A null handle or any other kind gives false, so
// PressDefaultButton moves on to the dialog's default button.
bool IsStandardPushButton(HWND hWnd)
{
    return hWnd && hWnd->kind == WindowKind::PushButton;
}

} // namespace

// Mouse tracking makes moves arrive with no button held, so WM_MOUSEMOVE reaches the program while
// hovering as well as while dragging. The opaque-paint attribute lets Qt skip clearing the area,
// since the backing image covers all of it.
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
    // Fitting first means a size change marks needsPaint before the check. WM_PAINT is skipped
    // while minimized, but the flag is cleared either way, so a restore depends on changeEvent
    // setting it again.
    m_hWnd->FitBacking();
    if (m_hWnd->needsPaint && !isMinimized())
        AfxCallWndProc(m_hWnd, WM_PAINT, 0, 0);
    m_hWnd->needsPaint = false;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_hWnd->backing);
}

// A resize that yields a new, blank backing image makes the next paint event ask the program to
// draw again. A resize that keeps the same pixel size asks nothing.
void DialogSurface::resizeEvent(QResizeEvent*)
{
    if (m_hWnd->FitBacking())
        m_hWnd->needsPaint = true;
}

void DialogSurface::changeEvent(QEvent* event)
{
    // Leaving the minimized state needs a full WM_PAINT, because paintEvent skipped it meanwhile.
    // The event still goes on to QWidget afterwards.
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        m_hWnd->needsPaint = true;
        update();
    }
    QWidget::changeEvent(event);
}

// Without mouse capture a press or release outside the client area does not arrive.
void DialogSurface::SendMouse(UINT message, QMouseEvent* event)
{
    // Client coordinates go into lParam through MAKELPARAM: a click at (12, 30) puts 12 in the low
    // word and 30 in the high word. Points outside rect() send nothing.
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
    // Only the left button becomes a message. Presses of other buttons send nothing to the
    // program.
    if (event->button() == Qt::LeftButton)
        SendMouse(WM_LBUTTONDOWN, event);
}

void DialogSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(WM_LBUTTONUP, event);
}

void DialogSurface::contextMenuEvent(QContextMenuEvent* event)
{
    // The system menu opens at the screen position Qt reports for the request.
    OpenSystemMenu(event->globalPos());
}

// The close box asks for the system command, as on the platform, so the program sees it.
void DialogSurface::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the widget. The window stays open unless the
    // program's handling of SC_CLOSE, passed on as WM_CLOSE and then an IDCANCEL click, closes it.
    event->ignore();
    AfxCallWndProc(m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogSurface::OpenSystemMenu(QPoint globalPos)
{
    // No menu opens for a window without WS_SYSMENU. While one menu is showing, m_menuOpen stops a
    // second one from opening.
    if (!(m_hWnd->style & WS_SYSMENU) || m_menuOpen)
        return;
    // The menu is rebuilt from systemMenu on every opening, so items changed by EnableMenuItem
    // show their current state. WA_DeleteOnClose frees it once it closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CMenu::Item& item : m_hWnd->systemMenu.Items()) {
        if (item.nFlags & MF_SEPARATOR) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromLatin1(item.text.c_str()));
        action->setEnabled(!(item.nFlags & (MF_GRAYED | MF_DISABLED)));
        // Each action captures the handle and the command id by value, so choosing the item sends
        // WM_SYSCOMMAND with that id as wParam.
        const UINT command = static_cast<UINT>(item.nID);
        HWND hWnd = m_hWnd;
        connect(action, &QAction::triggered, this, [hWnd, command] { AfxCallWndProc(hWnd, WM_SYSCOMMAND, command, 0); });
    }
    m_menuOpen = true;
    // The flag clears when the menu hides, whether or not an item was chosen.
    connect(menu, &QMenu::aboutToHide, this, [this] { m_menuOpen = false; });
    menu->popup(globalPos);
}

bool DialogSurface::IsSystemMenuOpen() const
{
    return m_menuOpen;
}

OwnerDrawButton::OwnerDrawButton(HWND hWnd, QWidget* parent) : QAbstractButton(parent), m_hWnd(hWnd) {}

// The dialog draws the button into an image of the button's size through WM_DRAWITEM.
void OwnerDrawButton::paintEvent(QPaintEvent*)
{
    m_hWnd->FitBacking();
    // The image is filled with the button colour before each draw, so the dialog's WM_DRAWITEM
    // handler starts from a plain face.
    m_hWnd->backing.fill(palette().color(QPalette::Button));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(m_hWnd->id);
    item.itemAction = ODA_DRAWENTIRE;
    // The states combine: a pressed, focused button gives ODS_SELECTED | ODS_FOCUS, and a disabled
    // one adds ODS_DISABLED.
    item.itemState = (isDown() ? ODS_SELECTED : 0) | (hasFocus() ? ODS_FOCUS : 0) | (isEnabled() ? 0 : ODS_DISABLED);
    item.hwndItem = m_hWnd;
    // The device context draws into the backing image. It is released after the dialog's handler
    // returns and before the image is painted.
    item.hDC = CreateImageDC(&m_hWnd->backing, nullptr);
    item.rcItem = RECT{0, 0, width(), height()};
    // The message goes to the parent dialog, with the control id in wParam and the address of the
    // local struct in lParam. That address is valid only during the call.
    AfxCallWndProc(m_hWnd->parent, WM_DRAWITEM, static_cast<WPARAM>(m_hWnd->id), reinterpret_cast<LPARAM>(&item));
    ReleaseImageDC(item.hDC);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_hWnd->backing);
}

DialogManager::DialogManager(HWND hDialog, QObject* parent) : QObject(parent), m_hDialog(hDialog) {}

// A key press is swallowed when HandleKey returns true. Focus changes on one-line and multi-line
// edits are reported to the parent as EN_SETFOCUS and EN_KILLFOCUS, and the event still reaches
// the widget.
bool DialogManager::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    HWND hWnd = HWND__::FromWidget(widget);
    switch (event->type()) {
    case QEvent::KeyPress:
        return HandleKey(widget, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (hWnd && (hWnd->kind == WindowKind::Edit || hWnd->kind == WindowKind::MultiLineEdit))
            AfxNotifyParent(hWnd, EN_SETFOCUS);
        break;
    case QEvent::FocusOut:
        if (hWnd && (hWnd->kind == WindowKind::Edit || hWnd->kind == WindowKind::MultiLineEdit))
            AfxNotifyParent(hWnd, EN_KILLFOCUS);
        break;
    default:
        break;
    }
    return false;
}

// The keys the platform's dialog manager takes before a control sees them.
bool DialogManager::HandleKey(QWidget* target, const QKeyEvent* key)
{
    // Dropping the keypad modifier lets the exact Alt comparisons below match keys pressed on the
    // keypad.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    auto* surface = static_cast<DialogSurface*>(m_hDialog->widget.data());
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        HWND hWnd = HWND__::FromWidget(target);
        // A multi-line edit with ES_WANTRETURN keeps Enter for a new line, and Alt+Enter is left
        // to the control.
        if (hWnd && hWnd->kind == WindowKind::MultiLineEdit && (hWnd->style & ES_WANTRETURN))
            return false;
        if (mods & Qt::AltModifier)
            return false;
        PressDefaultButton(target);
        return true;
    }
    case Qt::Key_Escape:
        // Escape sends IDCANCEL as a button click. F1 sends ID_HELP with notification code 0.
        AfxCallWndProc(m_hDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    case Qt::Key_F1:
        AfxCallWndProc(m_hDialog, WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
        return true;
    case Qt::Key_F4:
        // Only Alt by itself closes the dialog; Ctrl+Alt+F4 goes on to the control.
        if (mods != Qt::AltModifier)
            return false;
        AfxCallWndProc(m_hDialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case Qt::Key_Space:
        if (mods != Qt::AltModifier)
            return false;
        // For Alt+Space and the menu key alike, the system menu opens at the surface's top-left
        // corner on screen.
        surface->OpenSystemMenu(surface->mapToGlobal(QPoint(0, 0)));
        return true;
    case Qt::Key_Menu:
        surface->OpenSystemMenu(surface->mapToGlobal(QPoint(0, 0)));
        return true;
    default:
        return false;
    }
}

// Enter on a focused push button presses that button; anywhere else it presses the default
// button, even a hidden one, as long as it is enabled. Without a default button it is IDOK.
void DialogManager::PressDefaultButton(QWidget* focus)
{
    HWND focused = HWND__::FromWidget(focus);
    // A focused push button that is disabled falls through to the dialog's default button.
    if (IsStandardPushButton(focused) && focused->widget->isEnabled()) {
        AfxNotifyParent(focused, BN_CLICKED);
        return;
    }
    const int defaultId = m_hDialog->defaultId;
    HWND hDefault = m_hDialog->Child(defaultId);
    // With no child of that id, the command is still sent: defaultId 0 gives IDOK, and defaultId 5
    // with no control 5 gives 5.
    if (!hDefault) {
        AfxCallWndProc(m_hDialog, WM_COMMAND, MAKEWPARAM(defaultId ? defaultId : IDOK, BN_CLICKED), 0);
        return;
    }
    // A default button whose widget is gone or disabled is not pressed, and nothing is sent.
    if (hDefault->widget && hDefault->widget->isEnabled())
        AfxNotifyParent(hDefault, BN_CLICKED);
}
