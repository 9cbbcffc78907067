// The one conversion from dialog units to pixels.
#include "dialogs/dialog_units.h"

#include "drawing/gdi_objects.h"

#include <QFontMetrics>

#include <cstdint>

DialogBaseUnits DialogBaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int lettersWidth = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // lettersWidth / 26 is twice the average letter width, and adding 1 before halving rounds a
    // half up: 338 / 26 = 13 gives (13 + 1) / 2 = 7.
    return DialogBaseUnits{(lettersWidth / 26 + 1) / 2, CellHeightOf(font)};
}

// number * numerator / denominator in 64 bits, rounded half away from zero.
int MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    if (nDenominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(nNumber) * nNumerator;
    const std::int64_t half = (nDenominator > 0 ? nDenominator : -nDenominator) / 2;
    const bool negative = (product < 0) != (nDenominator < 0);
    // The magnitude is rounded first and the sign applied afterwards, so MulDiv(-5, 3, 2) takes
    // (15 + 1) / 2 = 8 and returns -8.
    const std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (nDenominator > 0 ? nDenominator : -nDenominator);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

RECT DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    // A horizontal dialog unit is a quarter of cx and a vertical one an eighth of cy, so cx = 6
    // puts x = 10 at 15 pixels.
    const int left = MulDiv(x, units.cx, 4);
    const int top = MulDiv(y, units.cy, 8);
    return RECT{left, top, left + MulDiv(cx, units.cx, 4), top + MulDiv(cy, units.cy, 8)};
}
