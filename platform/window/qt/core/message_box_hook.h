// Private: what answers a message box in place of showing it, so tests can see the boxes
// the program raises; empty while boxes show.
#pragma once

#include "win_types.h"

#include <functional>

using MessageBoxHook = std::function<int(LPCSTR lpszTitle, LPCSTR lpszText, UINT nType)>;

MessageBoxHook& AfxMessageBoxHook();
