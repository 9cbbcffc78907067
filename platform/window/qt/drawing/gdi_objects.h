// Private: the records behind font, brush and device-context handles, and the one place
// that maps a face name and a height to an installed font.
#pragma once

#include "framework.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

struct GdiObject {
    enum class Kind { Font, Brush } kind;
    QFont font;
    int cellHeight = 0; // the font's height in pixels, ascent plus descent
    COLORREF color = 0;
    std::unique_ptr<CGdiObject> wrapper; // made by FromHandle, owned here

    ~GdiObject();
};

GdiObject* GdiFromHandle(HGDIOBJ hObject);
HFONT MakeFontHandle(const QFont& font, int cellHeight);

// Makes the faces built into the program available, whatever the machine has installed.
void RegisterShippedFaces();
// The installed face for a face name the program asks for.
QString MapFaceName(const char* face);
// A font whose em is pixelSize pixels, with the platform's weight scale (400 normal, 700 bold).
QFont MakeQFont(const char* face, int pixelSize, int weight, bool italic);
// The cell height the platform reports for a font: ascent and descent, each rounded up.
int CellHeightOf(const QFont& font);

QColor ToQColor(COLORREF color);
COLORREF FromQColor(const QColor& color);

struct HDC__ {
    QImage* target = nullptr;   // the image drawn into
    QPointer<QWidget> shownBy;  // updated once the context is released
    HFONT font = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    std::unique_ptr<CDC> wrapper; // made by CDC::FromHandle, owned here
    SIZE fixedCharSize{0, 0};     // tests: when set, every character measures this

    ~HDC__();
    QFont CurrentFont() const;
    int CurrentCellHeight() const;
};

// A device context over an image; the widget, if any, shows the image.
HDC CreateImageDC(QImage* target, QWidget* shownBy);
void ReleaseImageDC(HDC hDC);
