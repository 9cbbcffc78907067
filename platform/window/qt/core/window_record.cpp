// The window records: lookup from widgets, children by id, the backing image, and the
// texts that cross between the program and the toolkit.
#include "core/window_record.h"

#include <QHash>

namespace {

QHash<const QWidget*, HWND>& WidgetRecords()
{
    static QHash<const QWidget*, HWND> records;
    return records;
}

} // namespace

HWND__::~HWND__()
{
    children.clear();
    WidgetRecords().remove(widget.data());
    if (pWnd && pWnd->m_hWnd == this)
        pWnd->m_hWnd = nullptr;
    if (ownedWrapper)
        ownedWrapper->m_hWnd = nullptr;
    DeleteObject(font);
    delete widget.data();
}

HWND HWND__::Child(int nID) const
{
    for (const auto& child : children)
        if (child->id == nID)
            return child.get();
    return nullptr;
}

HWND HWND__::FromWidget(const QWidget* widget)
{
    return WidgetRecords().value(widget, nullptr);
}

void HWND__::Register()
{
    WidgetRecords().insert(widget.data(), this);
}

bool HWND__::FitBacking()
{
    if (!widget)
        return false;
    const qreal ratio = widget->devicePixelRatioF();
    const QSize pixels = widget->size() * ratio;
    if (backing.size() == pixels && backing.devicePixelRatio() == ratio)
        return false;
    QImage resized(pixels, QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    resized.fill(widget->palette().color(QPalette::Window));
    backing = resized;
    needsPaint = true; // the new image holds nothing of what the program drew
    return true;
}

QString FromAnsi(const CString& text)
{
    return QString::fromUtf8(text.GetString(), text.GetLength());
}

CString ToAnsi(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CString(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}
