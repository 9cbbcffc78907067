// Maps the platform's font requests onto installed fonts. The classic faces become their
// metric-compatible Liberation counterparts, so texts measure as the program expects; the
// program carries the faces it uses, so they are there even where none is installed.
#include "drawing/gdi_objects.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <cmath>
#include <cstring>
#include <strings.h>

namespace {

struct FaceMapping {
    const char* requested;
    const char* installed;
};

constexpr FaceMapping kFaces[] = {
    {"Times", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    {"MS Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

// The platform's weights run 100 to 900 like CSS; Qt 6 uses the same scale.
QFont::Weight ToQtWeight(int weight)
{
    if (weight <= 0)
        return QFont::Normal;
    return static_cast<QFont::Weight>(std::clamp(weight, 100, 900));
}

// The faces built into the program as resources; the dialogs and key strips use no other.
constexpr const char* kShippedFaces[] = {
    ":/fonts/LiberationSerif-Regular.ttf",
    ":/fonts/LiberationSans-Regular.ttf",
};

} // namespace

void RegisterShippedFaces()
{
    for (const char* path : kShippedFaces)
        QFontDatabase::addApplicationFont(QString::fromLatin1(path));
}

QString MapFaceName(const char* face)
{
    for (const FaceMapping& mapping : kFaces)
        if (face && strcasecmp(face, mapping.requested) == 0)
            return QString::fromLatin1(mapping.installed);
    return QStringLiteral("Liberation Sans");
}

QFont MakeQFont(const char* face, int pixelSize, int weight, bool italic)
{
    QFont font(MapFaceName(face));
    font.setPixelSize(std::max(pixelSize, 1));
    font.setWeight(ToQtWeight(weight));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int CellHeightOf(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}

QColor ToQColor(COLORREF color)
{
    return QColor(static_cast<int>(GetRValue(color)), static_cast<int>(GetGValue(color)),
                  static_cast<int>(GetBValue(color)));
}

COLORREF FromQColor(const QColor& color)
{
    return RGB(static_cast<unsigned>(color.red()), static_cast<unsigned>(color.green()),
               static_cast<unsigned>(color.blue()));
}
