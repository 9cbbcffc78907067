// Draws a button's text in its colour and font, one line centred both ways and cut with
// an ellipsis when it is too wide; the device context's text colour is restored after.
#pragma once

#include "framework.h"

void DrawButtonText(CDC* pDC, const CString& strText, LPRECT lpRect, COLORREF crText, CFont* pFont);
