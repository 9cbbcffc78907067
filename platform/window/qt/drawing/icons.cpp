// Icons from the program's resources: loaded once per id and shared, never destroyed,
// as the platform's shared icons are.
#include "drawing/icons.h"

#include "core/resource_lookup.h"
#include "drawing/gdi_objects.h"

#include <QPainter>

#include <cstdlib>
#include <map>

struct HICON__ {
    QImage big;
    QImage small;
};

struct HINSTANCE__ {};

namespace {

HICON SharedIcon(UINT nID)
{
    // Icons are cached by id for the life of the program; an id with no resource is not cached and
    // is looked up again on every request.
    static std::map<UINT, std::unique_ptr<HICON__>> loaded;
    auto found = loaded.find(nID);
    if (found != loaded.end())
        return found->second.get();
    const IconResource* resource = AfxFindIcon(nID);
    if (!resource)
        return nullptr;
    // Both images are decoded from the resource once, on the first request for its id.
    auto icon = std::make_unique<HICON__>(HICON__{QImage(resource->xpmBig), QImage(resource->xpmSmall)});
    return loaded.emplace(nID, std::move(icon)).first->second.get();
}

} // namespace

HINSTANCE AfxGetInstanceHandle()
{
    // A single static object; its address is the only instance handle, and the resource handle is
    // the same one.
    static HINSTANCE__ module;
    return &module;
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}

HICON LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName)
{
    const auto nID = reinterpret_cast<std::uintptr_t>(lpIconName);
    // Only ids up to 0xFFFF from this module are served, as made by MAKEINTRESOURCEW; any other
    // value returns null.
    if (hInstance != AfxGetInstanceHandle() || nID > 0xFFFF)
        return nullptr;
    return SharedIcon(static_cast<UINT>(nID));
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource));
}

HICON AfxIconFromText(const char* text)
{
    if (!text || text[0] != '#')
        return nullptr;
    // The digits after '#' are read as decimal, so "#128" asks for id 128.
    return SharedIcon(static_cast<UINT>(std::strtoul(text + 1, nullptr, 10)));
}

QPixmap AfxIconPixmap(HICON hIcon, int size)
{
    if (!hIcon)
        return QPixmap();
    // Sizes up to 16 get the small image and larger ones the big image, without scaling to size.
    return QPixmap::fromImage(size <= 16 ? hIcon->small : hIcon->big);
}

QIcon AfxIconToQIcon(HICON big, HICON small)
{
    QIcon icon;
    // Either handle may be null; the icon holds only the images that are given.
    if (big)
        icon.addPixmap(QPixmap::fromImage(big->big));
    if (small)
        icon.addPixmap(QPixmap::fromImage(small->small));
    return icon;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON hIcon)
{
    if (!hdc || !hdc->target || !hIcon)
        return FALSE;
    QPainter painter(hdc->target);
    // The big image is always drawn, unscaled, with its top-left corner at (x, y).
    painter.drawImage(QPoint(x, y), hIcon->big);
    return TRUE;
}

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON:
        // Large icons measure 32 and small ones 16; any other index answers 0.
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    default:
        return 0;
    }
}
