// Fonts and brushes: the records behind their handles and the CGdiObject family.
#include "drawing/gdi_objects.h"

#include <QFontMetricsF>

#include <cmath>
#include <cstdlib>

GdiObject::~GdiObject()
{
    if (wrapper)
        wrapper->m_hObject = nullptr; // the wrapper does not own the handle
}

GdiObject* GdiFromHandle(HGDIOBJ hObject)
{
    // No check is made: any non-null handle is taken as the address of a record made by
    // MakeFontHandle or CreateSolidBrush.
    return static_cast<GdiObject*>(hObject);
}

HFONT MakeFontHandle(const QFont& font, int cellHeight)
{
    // The handle is the record's address; only DeleteObject frees it.
    auto* object = new GdiObject{GdiObject::Kind::Font, font, cellHeight, 0, nullptr};
    return reinterpret_cast<HFONT>(object);
}

// A positive height asks for the cell height (ascent plus descent), a negative one for the
// em height, and zero for a default size.
HFONT CreateFontA(int nHeight, int, int, int, int fnWeight, DWORD fdwItalic, DWORD, DWORD, DWORD,
                  DWORD, DWORD, DWORD, DWORD, LPCSTR lpszFace)
{
    constexpr int kDefaultEm = 16;
    const bool italic = fdwItalic != 0;
    if (nHeight > 0) {
        const QFont probe = MakeQFont(lpszFace, 100, fnWeight, italic);
        const QFontMetricsF metrics(probe);
        // The ratio of cell to em is measured at an em of 100 pixels; with an ascent of 90 and a
        // descent of 21 it is 1.11, so a request for 111 pixels gives an em of 100.
        const double cellPerEm = (metrics.ascent() + metrics.descent()) / 100.0;
        const int em = static_cast<int>(std::lround(nHeight / cellPerEm));
        // The stored cell height is the one requested, not measured again at the rounded em.
        return MakeFontHandle(MakeQFont(lpszFace, em, fnWeight, italic), nHeight);
    }
    // A negative height is used as the em in pixels; zero uses an em of 16.
    const QFont font = MakeQFont(lpszFace, nHeight < 0 ? -nHeight : kDefaultEm, fnWeight, italic);
    return MakeFontHandle(font, CellHeightOf(font));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    auto* object = new GdiObject{GdiObject::Kind::Brush, QFont(), 0, color, nullptr};
    return reinterpret_cast<HBRUSH>(object);
}

BOOL DeleteObject(HGDIOBJ hObject)
{
    if (!hObject)
        return FALSE;
    // Deleting the record also destroys any wrapper made for it.
    delete GdiFromHandle(hObject);
    return TRUE;
}

CGdiObject::~CGdiObject()
{
    // A CGdiObject deletes the handle it holds unless Detach took it first.
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (!hObject)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detaching first leaves this object holding no handle to the freed record.
    return ::DeleteObject(Detach());
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    GdiObject* object = GdiFromHandle(hObject);
    if (!object)
        return nullptr;
    // The wrapper's type follows the record's kind, so the cast in CFont::FromHandle matches only
    // for font handles.
    if (!object->wrapper) {
        if (object->kind == GdiObject::Kind::Font)
            object->wrapper = std::make_unique<CFont>();
        else
            object->wrapper = std::make_unique<CBrush>();
        object->wrapper->m_hObject = hObject;
    }
    return object->wrapper.get();
}

CFont* CFont::FromHandle(HFONT hFont)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(hFont));
}

CBrush::CBrush(COLORREF crColor)
{
    // Throws when Attach receives no handle, instead of leaving an empty brush.
    if (!CreateSolidBrush(crColor))
        throw CResourceException();
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    return Attach(::CreateSolidBrush(crColor));
}
