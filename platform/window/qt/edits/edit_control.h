// Private: what an edit does with a message that its owner's map does not take: the
// selection in byte positions of its window text (EM_GETSEL, EM_SETSEL), EM_SCROLLCARET,
// and WM_GETFONT answered with its dialog's font.
#pragma once

#include "win_types.h"

LRESULT AfxEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
