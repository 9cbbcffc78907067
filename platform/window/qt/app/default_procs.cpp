// The default handling of messages by kind of window: what the platform's own window
// procedures do with a message that the program's map does not take or passes on.
#include "drawing/gdi_objects.h"
#include "drawing/icons.h"
#include "edits/edit_control.h"

#include <QPushButton>

namespace {

LRESULT DialogSysCommand(HWND hWnd, WPARAM wParam)
{
    // The low four bits of wParam are masked off, so a command carrying extra bits still matches
    // SC_CLOSE.
    switch (wParam & 0xFFF0) {
    case SC_MINIMIZE:
        hWnd->widget->showMinimized();
        break;
    case SC_RESTORE:
        hWnd->widget->showNormal();
        break;
    case SC_CLOSE:
        // Closing goes through WM_CLOSE, which this procedure turns into an IDCANCEL click, so the
        // program's map can take either message.
        AfxCallWndProc(hWnd, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
    return 0;
}

// The default button's look follows DM_SETDEFID, as the dialog manager restyles buttons.
void SetDefaultButton(HWND hWnd, int nID)
{
    // Only children whose widget is a QPushButton change their look. For all other children, only
    // the stored id changes.
    hWnd->defaultId = nID;
    for (const auto& control : hWnd->children)
        if (auto* push = qobject_cast<QPushButton*>(control->widget.data()))
            push->setDefault(control->id == nID);
}

LRESULT SetIcon(HWND hWnd, WPARAM which, LPARAM lParam)
{
    // ICON_BIG sets the big slot and any other value sets the small one. The window icon is
    // rebuilt from both slots, and the slot's previous handle is returned.
    HICON& slot = which == ICON_BIG ? hWnd->bigIcon : hWnd->smallIcon;
    HICON previous = slot;
    slot = reinterpret_cast<HICON>(lParam);
    hWnd->widget->setWindowIcon(AfxIconToQIcon(hWnd->bigIcon, hWnd->smallIcon));
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        // An unhandled paint draws nothing: the paint DC is only created and then released.
        CPaintDC dc(CWnd::FromHandle(hWnd));
        return 0;
    }
    case WM_SYSCOMMAND:
        return DialogSysCommand(hWnd, wParam);
    case WM_CLOSE:
        // WM_CLOSE becomes an IDCANCEL click, so one handler covers Escape, the close box and
        // Alt+F4.
        return AfxCallWndProc(hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    case DM_SETDEFID:
        SetDefaultButton(hWnd, static_cast<int>(wParam));
        return TRUE;
    case WM_SETICON:
        return SetIcon(hWnd, wParam, lParam);
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(hWnd->font);
    case WM_ICONERASEBKGND: {
        HDC hdc = reinterpret_cast<HDC>(wParam);
        // The background is filled with the window colour only when the DC has an image target.
        // TRUE is returned either way.
        if (hdc && hdc->target)
            hdc->target->fill(hWnd->widget->palette().color(QPalette::Window));
        return TRUE;
    }
    default:
        return 0;
    }
}

LRESULT ControlProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_GETFONT:
        // A control answers WM_GETFONT with its parent's font, or 0 when it has no parent.
        return hWnd->parent ? reinterpret_cast<LRESULT>(hWnd->parent->font) : 0;
    default:
        return 0;
    }
}

} // namespace

LRESULT AfxDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // With no handle or no widget, every message gives 0.
    if (!hWnd || !hWnd->widget)
        return 0;
    switch (hWnd->kind) {
    case WindowKind::Dialog:
        return DialogProc(hWnd, message, wParam, lParam);
    case WindowKind::Edit:
    case WindowKind::MultiLineEdit:
        return AfxEditProc(hWnd, message, wParam, lParam);
    default:
        return ControlProc(hWnd, message, wParam, lParam);
    }
}

void AfxNotifyParent(HWND hControl, UINT nCode)
{
    // The parent gets WM_COMMAND with the control id in the low word, the code in the high word
    // and the control's handle in lParam. A control without a parent notifies no one.
    if (hControl && hControl->parent)
        AfxCallWndProc(hControl->parent, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(hControl->id), nCode),
                       reinterpret_cast<LPARAM>(hControl));
}
