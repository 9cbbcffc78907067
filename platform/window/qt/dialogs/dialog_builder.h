// Private: builds a dialog window and its controls from a template, binding the window to
// the dialog object. Returns null when the template names nothing that can be built.
#pragma once

#include "app/window_record.h"

HWND AfxCreateDialog(const DialogTemplate& dialogTemplate, CWnd* pDialog, QWidget* owner);
// The icon of a resource, as an SS_ICON static's text names it ("#128").
HICON AfxIconFromText(const char* text);
QPixmap AfxIconPixmap(HICON hIcon, int size);
QIcon AfxIconToQIcon(HICON big, HICON small);
