// Private: the layer's record behind an HWND. It ties the program's CWnd object to the Qt
// widget that shows it, and holds what the platform keeps per window: the control id and
// style, the backing image that device contexts draw into, whether a paint is due, the
// default button, the icons and the system menu.
#pragma once

#include "framework.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QEventLoop;

enum class WindowKind { Dialog, Edit, MultiLineEdit, PushButton, OwnerDrawButton, StaticText, StaticIcon };

struct HWND__ {
    WindowKind kind = WindowKind::Dialog;
    int id = 0;
    DWORD style = 0;
    HWND parent = nullptr;
    QPointer<QWidget> widget;
    CWnd* pWnd = nullptr;                 // the object messages go to
    std::unique_ptr<CWnd> ownedWrapper;   // made for a control that no object is bound to
    std::vector<std::unique_ptr<HWND__>> children; // in template order

    // Dialogs only.
    QImage backing;
    bool needsPaint = true;
    int defaultId = 0;
    HFONT font = nullptr;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    CMenu systemMenu;
    QEventLoop* modalLoop = nullptr;

    ~HWND__();

    // The child with this control id, or null.
    HWND Child(int nID) const;
    // The record of a widget of the layer, or null.
    static HWND FromWidget(const QWidget* widget);
    void Register();
    // Makes the backing image match the widget's size and pixel ratio; a remade image is
    // blank, so the window then needs a paint. True if remade.
    bool FitBacking();
};

// Delivers a message to the window's object, catching and reporting what a handler throws.
LRESULT AfxCallWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The default handling of a message by the kind of window (the platform's window procedures).
LRESULT AfxDefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Sends WM_COMMAND with a notification from a control to its dialog.
void AfxNotifyParent(HWND hControl, UINT nCode);

// The program's texts are in the layer's code page, UTF-8; the toolkit's are UTF-16.
QString FromAnsi(const CString& text);
CString ToAnsi(const QString& text);
