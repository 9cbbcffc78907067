// Private: builds a dialog window and its controls from a template, binding the window to
// the dialog object. Returns null when the template names nothing that can be built.
#pragma once

#include "core/window_record.h"

HWND AfxCreateDialog(const DialogTemplate& dialogTemplate, CWnd* pDialog, QWidget* owner);
