// The rectangle helpers. Moving an edge wraps around at the 32-bit limits, as on the
// platform, instead of overflowing.
#include "win_types.h"

namespace {

LONG Plus(LONG edge, int by)
{
    return static_cast<LONG>(static_cast<std::uint32_t>(edge) + static_cast<std::uint32_t>(by));
}

LONG Minus(LONG edge, int by)
{
    return static_cast<LONG>(static_cast<std::uint32_t>(edge) - static_cast<std::uint32_t>(by));
}

} // namespace

BOOL SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom)
{
    if (lprc == nullptr)
        return FALSE;
    *lprc = RECT{xLeft, yTop, xRight, yBottom};
    return TRUE;
}

BOOL CopyRect(LPRECT lprcDst, const RECT* lprcSrc)
{
    if (lprcDst == nullptr || lprcSrc == nullptr)
        return FALSE;
    *lprcDst = *lprcSrc;
    return TRUE;
}

// A negative amount shrinks the rectangle on both sides.
BOOL InflateRect(LPRECT lprc, int dx, int dy)
{
    if (lprc == nullptr)
        return FALSE;
    lprc->left = Minus(lprc->left, dx);
    lprc->top = Minus(lprc->top, dy);
    lprc->right = Plus(lprc->right, dx);
    lprc->bottom = Plus(lprc->bottom, dy);
    return TRUE;
}
