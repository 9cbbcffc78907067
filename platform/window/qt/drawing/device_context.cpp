// Device contexts over images. Each drawing call opens a painter on the target image for
// that call only, so several contexts on one window never hold the image at once; a
// context that draws on a window's image shows the change once it is released.
#include "drawing/gdi_objects.h"
#include "core/window_record.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QRect ToQRect(const RECT& rc)
{
    // RECT's right and bottom lie just outside the area, so RECT {2, 3, 10, 7} becomes an 8 by 4
    // QRect at (2, 3).
    return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

// The platform's classic 3D colours.
const QColor kHighlight(255, 255, 255);
const QColor kLight(227, 227, 227);
const QColor kShadow(160, 160, 160);
const QColor kDarkShadow(105, 105, 105);

// One ring of an edge, one pixel wide: top and left in one colour, bottom and right in another.
void DrawEdgeRing(QPainter& painter, const QRect& r, UINT sides, const QColor& topLeft, const QColor& bottomRight)
{
    // An empty or inverted ring draws nothing, as happens to DrawEdge's inner ring when the outer
    // rectangle is two pixels or less across.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    if (sides & BF_TOP)
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    if (sides & BF_LEFT)
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    // QRect::bottom() and right() are the last row and column inside the rectangle, so these lines
    // stay within it.
    if (sides & BF_BOTTOM)
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    if (sides & BF_RIGHT)
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

// Text with '&' marking a mnemonic, as the platform draws it unless told not to.
int TextFlags(UINT format)
{
    int flags = 0;
    // Text is centred only for DT_CENTER and aligned left for any other format.
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    // Vertical centring applies only to single-line text; multi-line text is top-aligned and wraps
    // at word boundaries.
    if (format & DT_SINGLELINE)
        flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    else
        flags |= Qt::AlignTop | Qt::TextWordWrap;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

// A single line keeps line-break characters as they are instead of breaking at them.
QString SingleLine(QString text)
{
    // Each carriage return and line feed becomes one other character, so drawText keeps the text
    // on one line and its length stays the same.
    text.replace(QLatin1Char('\r'), QChar(0x240D));
    text.replace(QLatin1Char('\n'), QChar(0x240A));
    return text;
}

} // namespace

HDC__::~HDC__()
{
    // The wrapper is owned by this record and destroyed right after this body; its handle is
    // cleared first so it no longer refers to this context.
    if (wrapper)
        wrapper->m_hDC = nullptr;
}

QFont HDC__::CurrentFont() const
{
    if (GdiObject* object = GdiFromHandle(font))
        return object->font;
    // With no font selected, a 13-pixel bold font is built afresh on every call.
    return MakeQFont("MS Sans Serif", 13, FW_BOLD, false); // the platform's system font
}

int HDC__::CurrentCellHeight() const
{
    if (GdiObject* object = GdiFromHandle(font))
        return object->cellHeight;
    // A selected font reports the cell height stored when it was made, which for a positive
    // CreateFontA height is exactly the height asked for.
    return CellHeightOf(CurrentFont());
}

HDC CreateImageDC(QImage* target, QWidget* shownBy)
{
    // The context is heap-allocated and lives until ReleaseImageDC deletes it; it does not own the
    // target image.
    auto* dc = new HDC__;
    dc->target = target;
    dc->shownBy = shownBy;
    return dc;
}

void ReleaseImageDC(HDC hDC)
{
    if (!hDC)
        return;
    // Within the window's own paint the image is shown when that paint ends.
    if (hDC->shownBy && !hDC->shownBy->testAttribute(Qt::WA_WState_InPaintEvent))
        hDC->shownBy->update();
    delete hDC;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject)
{
    GdiObject* object = GdiFromHandle(hObject);
    if (!hdc || !object)
        return nullptr;
    // Selecting a brush returns null and leaves the selected font unchanged.
    if (object->kind != GdiObject::Kind::Font)
        return nullptr; // brushes are only used through FillRect here
    // The previous font is returned, null if none was selected, so callers can select it back.
    HGDIOBJ previous = hdc->font;
    hdc->font = static_cast<HFONT>(hObject);
    return previous;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE lpSize)
{
    if (!hdc || !lpSize || c < 0 || (c > 0 && !lpString))
        return FALSE;
    // A fixed size sets the width to c times its width: 5 characters at 8 pixels measure 40.
    if (hdc->fixedCharSize.cx > 0) {
        *lpSize = SIZE{hdc->fixedCharSize.cx * c, hdc->fixedCharSize.cy};
        return TRUE;
    }
    const QFontMetrics metrics(hdc->CurrentFont());
    // c counts UTF-8 bytes, but the width is that of the decoded text, so a multi-byte character
    // is measured once.
    lpSize->cx = metrics.horizontalAdvance(QString::fromUtf8(lpString, c));
    lpSize->cy = hdc->CurrentCellHeight();
    return TRUE;
}

int FillRect(HDC hdc, const RECT* lprc, HBRUSH hbr)
{
    GdiObject* brush = GdiFromHandle(hbr);
    if (!hdc || !hdc->target || !lprc || !brush)
        return 0;
    QPainter painter(hdc->target);
    painter.fillRect(ToQRect(*lprc), ToQColor(brush->color));
    return 1;
}

BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags)
{
    if (!hdc || !hdc->target || !qrc)
        return FALSE;
    QPainter painter(hdc->target);
    const QRect outer = ToQRect(*qrc);
    // For each ring a raised bit takes precedence over a sunken one when both are set.
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (edge & BDR_RAISEDOUTER)
        DrawEdgeRing(painter, outer, grfFlags, kLight, kDarkShadow);
    else if (edge & BDR_SUNKENOUTER)
        DrawEdgeRing(painter, outer, grfFlags, kShadow, kHighlight);
    if (edge & BDR_RAISEDINNER)
        DrawEdgeRing(painter, inner, grfFlags, kHighlight, kShadow);
    else if (edge & BDR_SUNKENINNER)
        DrawEdgeRing(painter, inner, grfFlags, kDarkShadow, kLight);
    return TRUE;
}

int DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    if (!hdc || !hdc->target || !lprc || !lpchText)
        return 0;
    // A negative count reads the text up to its terminating NUL.
    QString text = cchText < 0 ? QString::fromUtf8(lpchText) : QString::fromUtf8(lpchText, cchText);
    const QFont font = hdc->CurrentFont();
    const QFontMetrics metrics(font);
    const QRect rect = ToQRect(*lprc);
    if (format & DT_SINGLELINE)
        text = SingleLine(text);
    if (format & DT_END_ELLIPSIS)
        text = metrics.elidedText(text, Qt::ElideRight, rect.width(), TextFlags(format) & Qt::TextShowMnemonic);
    QPainter painter(hdc->target);
    painter.setFont(font);
    const int flags = TextFlags(format);
    // In OPAQUE mode only the box the text actually covers is filled with the background colour,
    // not the whole of lprc.
    if (hdc->bkMode == OPAQUE)
        painter.fillRect(painter.boundingRect(rect, flags, text), ToQColor(hdc->bkColor));
    painter.setPen(ToQColor(hdc->textColor));
    painter.drawText(rect, flags, text);
    // The result is one cell height whatever the number of lines drawn.
    return hdc->CurrentCellHeight();
}

int SetBkMode(HDC hdc, int mode)
{
    if (!hdc)
        return 0;
    const int previous = hdc->bkMode;
    hdc->bkMode = mode;
    return previous;
}

COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    if (!hdc)
        return 0;
    const COLORREF previous = hdc->textColor;
    hdc->textColor = color;
    return previous;
}

BOOL CDC::Attach(HDC hDC)
{
    if (!hDC)
        return FALSE;
    // The handle is taken as given and any previous handle is simply replaced.
    m_hDC = hDC;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    m_hDC = nullptr;
    return hDC;
}

CDC* CDC::FromHandle(HDC hDC)
{
    if (!hDC)
        return nullptr;
    // Repeated calls on one context return the same CDC, which the context owns and destroys with
    // itself.
    if (!hDC->wrapper) {
        hDC->wrapper = std::make_unique<CDC>();
        hDC->wrapper->m_hDC = hDC;
    }
    return hDC->wrapper.get();
}

CFont* CDC::SelectObject(CFont* pFont)
{
    if (!pFont)
        return nullptr;
    // FromHandle of a null previous font gives null, so a first selection returns null.
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, pFont->m_hObject)));
}

CBrush* CDC::SelectObject(CBrush*)
{
    return nullptr; // brushes are passed to FillRect, never selected
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return ::SetTextColor(m_hDC, crColor);
}

int CDC::SetBkMode(int nBkMode)
{
    return ::SetBkMode(m_hDC, nBkMode);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (pBrush)
        ::FillRect(m_hDC, lpRect, *pBrush);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    if (!m_hDC || !m_hDC->target || !lpRect)
        return;
    QPainter painter(m_hDC->target);
    painter.fillRect(ToQRect(*lpRect), ToQColor(clr));
    // The colour stays behind as the background colour, so a later OPAQUE DrawText fills behind
    // its text with it.
    m_hDC->bkColor = clr; // the platform fills through the background colour and keeps it
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags)
{
    return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    // The string's own length is passed, so the text is not read up to a terminator.
    return DrawTextA(m_hDC, str, str.GetLength(), lpRect, nFormat);
}

int CDC::DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    return DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    return ::DrawIcon(m_hDC, x, y, hIcon);
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
    SIZE size{0, 0};
    // If measuring fails the size stays 0 by 0.
    GetTextExtentPoint32A(m_hDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return GetTextExtent(str, str.GetLength());
}
