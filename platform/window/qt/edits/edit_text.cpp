// Line breaks and positions between the program's UTF-8 texts and the toolkit's.
#include "edits/edit_text.h"

#include "code_page.h"
#include "core/window_record.h"

#include <algorithm>

namespace {

// Stand-ins shown for a carriage return or line feed that is not part of a "\r\n" pair.
constexpr char16_t kLoneReturn = 0x240D;
constexpr char16_t kLoneLineFeed = 0x240A;
constexpr char16_t kParagraphBreak = 0x2029;

bool IsBreakAt(const std::string& s, size_t i)
{
    return s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n';
}

} // namespace

QString WindowsTextToDocument(const CString& text)
{
    const std::string& s = text.str();
    QString document;
    document.reserve(static_cast<qsizetype>(s.size()));
    size_t stretch = 0; // where the bytes not yet converted start
    const auto flush = [&](size_t end) {
        document.append(QString::fromUtf8(s.data() + stretch, static_cast<qsizetype>(end - stretch)));
    };
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\r' && s[i] != '\n')
            continue;
        flush(i);
        if (IsBreakAt(s, i)) {
            document.append(QLatin1Char('\n'));
            ++i;
        } else {
            document.append(QChar(s[i] == '\r' ? kLoneReturn : kLoneLineFeed));
        }
        stretch = i + 1;
    }
    flush(s.size());
    return document;
}

CString DocumentToWindowsText(const QString& document)
{
    QString windows;
    windows.reserve(document.size());
    for (QChar ch : document) {
        if (ch == QChar(kParagraphBreak) || ch == QLatin1Char('\n'))
            windows.append(QLatin1String("\r\n"));
        else if (ch == QChar(kLoneReturn))
            windows.append(QLatin1Char('\r'));
        else if (ch == QChar(kLoneLineFeed))
            windows.append(QLatin1Char('\n'));
        else
            windows.append(ch);
    }
    return ToAnsi(windows);
}

QString WithoutNuls(QString text)
{
    return text.remove(QChar::Null);
}

namespace {

// One step through a program text: the bytes of a character, or of a line break that the
// document holds as one character, and the UTF-16 units the toolkit gives it.
struct Step {
    int bytes;
    int units;
};

Step StepAt(const std::string& s, size_t i, bool bJoinBreaks)
{
    if (bJoinBreaks && IsBreakAt(s, i))
        return {2, 1};
    const int bytes = CharByteCount(s, i);
    return {bytes, bytes == 4 ? 2 : 1}; // four bytes lie beyond the 16-bit plane
}

// A byte position to a toolkit position; inside a character it is the character's start.
int BytesToUnits(const CString& text, int nPos, bool bJoinBreaks)
{
    const std::string& s = text.str();
    const size_t target = static_cast<size_t>(std::clamp(nPos, 0, text.GetLength()));
    int units = 0;
    for (size_t i = 0; i < target;) {
        const Step step = StepAt(s, i, bJoinBreaks);
        if (i + static_cast<size_t>(step.bytes) > target)
            break;
        i += static_cast<size_t>(step.bytes);
        units += step.units;
    }
    return units;
}

int UnitsToBytes(const CString& text, int nPos, bool bJoinBreaks)
{
    const std::string& s = text.str();
    size_t bytes = 0;
    for (int units = 0; units < nPos && bytes < s.size();) {
        const Step step = StepAt(s, bytes, bJoinBreaks);
        bytes += static_cast<size_t>(step.bytes);
        units += step.units;
    }
    return static_cast<int>(bytes);
}

} // namespace

int WindowsToDocumentPos(const CString& text, int nPos)
{
    return BytesToUnits(text, nPos, true);
}

int DocumentToWindowsPos(const CString& text, int nPos)
{
    return UnitsToBytes(text, nPos, true);
}

int TextToFieldPos(const CString& text, int nPos)
{
    return BytesToUnits(text, nPos, false);
}

int FieldToTextPos(const CString& text, int nPos)
{
    return UnitsToBytes(text, nPos, false);
}
