// Private: the one translation between a multi-line edit's window text, where a line break
// is "\r\n" and counts as two positions, and the toolkit's document, where it is one
// character. A lone "\r" or "\n" is no line break: it stays in the text as a visible mark.
#pragma once

#include "cstring.h"

#include <QString>

QString WindowsTextToDocument(const CString& text);
CString DocumentToWindowsText(const QString& document);
// A position in the window text to one in the document; inside a "\r\n" it is the break's start.
int WindowsToDocumentPos(const CString& text, int nPos);
int DocumentToWindowsPos(const CString& text, int nPos);
