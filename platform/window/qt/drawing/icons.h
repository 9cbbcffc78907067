// Private: the program's icons as the toolkit shows them, in a static control and as a
// window's icon.
#pragma once

#include "core/window_record.h"

// The icon of a resource, as an SS_ICON static's text names it ("#128").
HICON AfxIconFromText(const char* text);
QPixmap AfxIconPixmap(HICON hIcon, int size);
QIcon AfxIconToQIcon(HICON big, HICON small);
