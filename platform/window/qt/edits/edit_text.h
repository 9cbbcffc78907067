// Private: the one translation between an edit's window text, UTF-8 counted in bytes, and
// the toolkit's text, counted in UTF-16 units. In a multi-line edit's document a line
// break "\r\n" (two bytes) is one character; a lone "\r" or "\n" is no line break: it
// stays in the text as a visible mark. A one-line field shows the text as it is.
// An edit never holds a NUL, at which the program's C strings would end.
#pragma once

#include "cstring.h"

#include <QString>

QString WindowsTextToDocument(const CString& text);
CString DocumentToWindowsText(const QString& document);
// A text going into an edit: its NULs removed where they stand, every other character kept.
QString WithoutNuls(QString text);
// A position in the window text to one in the document; inside a "\r\n" it is the break's start.
int WindowsToDocumentPos(const CString& text, int nPos);
int DocumentToWindowsPos(const CString& text, int nPos);
// The same for a one-line field, whose text holds every byte's character as it is.
int TextToFieldPos(const CString& text, int nPos);
int FieldToTextPos(const CString& text, int nPos);
