// The dialog manager's keyboard and the edits' focus notifications.
#include "dialogs/dialog_manager.h"

#include "dialogs/dialog_surface.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPalette>

namespace {

bool IsPushButton(HWND hWnd)
{
    return hWnd && (hWnd->kind == WindowKind::PushButton || hWnd->kind == WindowKind::OwnerDrawButton);
}

bool IsEdit(HWND hWnd)
{
    return hWnd && (hWnd->kind == WindowKind::Edit || hWnd->kind == WindowKind::MultiLineEdit);
}

// The dialog manager selects an edit's whole text when the keyboard moves the focus into
// it, whatever selection the edit kept.
void SelectAllOnTab(HWND hWnd, Qt::FocusReason reason)
{
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        AfxDefaultProc(hWnd, EM_SETSEL, 0, -1);
}

// An edit keeps its selection while another control has the focus but does not show it:
// meanwhile the highlight is painted in the field's own colours. Its context menu taking
// the focus leaves it shown, since the menu acts on it.
void ShowSelection(QWidget* edit, bool bShow)
{
    if (bShow) {
        edit->setPalette(QPalette()); // back to the inherited colours
        return;
    }
    QPalette hidden = edit->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        hidden.setBrush(group, QPalette::Highlight, hidden.brush(group, QPalette::Base));
        hidden.setBrush(group, QPalette::HighlightedText, hidden.brush(group, QPalette::Text));
    }
    edit->setPalette(hidden);
}

} // namespace

DialogManager::DialogManager(HWND hDialog, QObject* parent) : QObject(parent), m_hDialog(hDialog) {}

bool DialogManager::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    HWND hWnd = HWND__::FromWidget(widget);
    switch (event->type()) {
    case QEvent::KeyPress:
        return HandleKey(widget, static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        // On X11 the menu key arrives as a keyboard context-menu request for the focused
        // control, not as a key press: the dialog's system menu opens instead of an edit's.
        if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
            break;
        OpenSystemMenu();
        return true;
    case QEvent::FocusIn:
        if (IsEdit(hWnd)) {
            ShowSelection(widget, true);
            SelectAllOnTab(hWnd, static_cast<QFocusEvent*>(event)->reason());
            AfxNotifyParent(hWnd, EN_SETFOCUS);
        }
        break;
    case QEvent::FocusOut:
        if (IsEdit(hWnd)) {
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                ShowSelection(widget, false);
            AfxNotifyParent(hWnd, EN_KILLFOCUS);
        }
        break;
    default:
        break;
    }
    return false;
}

// The keys the platform's dialog manager takes before a control sees them.
bool DialogManager::HandleKey(QWidget* target, const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        HWND hWnd = HWND__::FromWidget(target);
        if (hWnd && hWnd->kind == WindowKind::MultiLineEdit && (hWnd->style & ES_WANTRETURN))
            return false;
        if (mods & Qt::AltModifier)
            return false;
        PressDefaultButton(target);
        return true;
    }
    case Qt::Key_Escape:
        AfxCallWndProc(m_hDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    case Qt::Key_F1:
        AfxCallWndProc(m_hDialog, WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
        return true;
    case Qt::Key_F4:
        if (mods != Qt::AltModifier)
            return false;
        AfxCallWndProc(m_hDialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case Qt::Key_Space:
        if (mods != Qt::AltModifier)
            return false;
        OpenSystemMenu();
        return true;
    case Qt::Key_Menu:
        OpenSystemMenu();
        return true;
    default:
        return false;
    }
}

// The keyboard opens the system menu at the client area's top-left corner.
void DialogManager::OpenSystemMenu()
{
    auto* surface = static_cast<DialogSurface*>(m_hDialog->widget.data());
    surface->OpenSystemMenu(surface->mapToGlobal(QPoint(0, 0)));
}

// Enter on a focused push button, drawn by its dialog or not, presses that button; anywhere
// else it presses the default button, even a hidden one, as long as it is enabled. Without
// a default button it is IDOK.
void DialogManager::PressDefaultButton(QWidget* focus)
{
    HWND focused = HWND__::FromWidget(focus);
    if (IsPushButton(focused) && focused->widget->isEnabled()) {
        AfxNotifyParent(focused, BN_CLICKED);
        return;
    }
    const int defaultId = m_hDialog->defaultId;
    HWND hDefault = m_hDialog->Child(defaultId);
    if (!hDefault) {
        AfxCallWndProc(m_hDialog, WM_COMMAND, MAKEWPARAM(defaultId ? defaultId : IDOK, BN_CLICKED), 0);
        return;
    }
    if (hDefault->widget && hDefault->widget->isEnabled())
        AfxNotifyParent(hDefault, BN_CLICKED);
}
