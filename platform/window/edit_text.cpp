// Line breaks between the program's "\r\n" texts and the toolkit's documents.
#include "edit_text.h"

#include "window_record.h"

#include <algorithm>

namespace {

// Stand-ins shown for a carriage return or line feed that is not part of a "\r\n" pair.
constexpr char16_t kLoneReturn = 0x240D;
constexpr char16_t kLoneLineFeed = 0x240A;
// A paragraph separator in the document is read back as a line break, the same as '\n'.
constexpr char16_t kParagraphBreak = 0x2029;

// True only where '\r' is directly followed by '\n'. A '\r' that ends the text is not a break.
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
    // Each byte becomes one character of the same code: "a\r\nb\r" becomes 'a', '\n', 'b' and the
    // lone-return mark.
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsBreakAt(s, i)) {
            document.append(QLatin1Char('\n'));
            ++i;
        } else if (s[i] == '\r') {
            document.append(QChar(kLoneReturn));
        } else if (s[i] == '\n') {
            document.append(QChar(kLoneLineFeed));
        } else {
            document.append(QChar(static_cast<unsigned char>(s[i])));
        }
    }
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
    // The result is built as a QString and converted once at the end by ToLatin1.
    return ToLatin1(windows);
}

int WindowsToDocumentPos(const CString& text, int nPos)
{
    const std::string& s = text.str();
    // nPos is clamped to 0..length. For "ab\r\ncd", nPos 3 (between '\r' and '\n') gives 2, the
    // break's start, and nPos 4 gives 3.
    const size_t target = static_cast<size_t>(std::clamp(nPos, 0, text.GetLength()));
    int documentPos = 0;
    for (size_t i = 0; i < target; ++i, ++documentPos) {
        if (IsBreakAt(s, i)) {
            if (i + 1 == target)
                break;
            ++i;
        }
    }
    return documentPos;
}

int DocumentToWindowsPos(const CString& text, int nPos)
{
    const std::string& s = text.str();
    int windowsPos = 0;
    // Walks one document character at a time, adding 2 for each "\r\n": "ab\r\ncd" with nPos 3
    // gives 4. It stops at the text's end, so a larger nPos gives the length and a negative one
    // gives 0.
    for (int documentPos = 0; documentPos < nPos && static_cast<size_t>(windowsPos) < s.size(); ++documentPos)
        windowsPos += IsBreakAt(s, static_cast<size_t>(windowsPos)) ? 2 : 1;
    return windowsPos;
}
