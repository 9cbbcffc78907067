// Private: dialog units to pixels, as the platform's dialog manager converts them. The
// base units come from the dialog font: cx is the average width of the 52 letters A-Z and
// a-z, rounded; cy is the font's cell height.
#pragma once

#include "win_types.h"

#include <QFont>

struct DialogBaseUnits {
    int cx;
    int cy;
};

DialogBaseUnits DialogBaseUnitsOf(const QFont& font);
int MulDiv(int nNumber, int nNumerator, int nDenominator);
RECT DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);
