// The layer's code page is UTF-8, the code page of Linux desktops: a character is one to
// four bytes, and the program's texts, positions and lengths count bytes. A byte that
// starts no valid sequence counts as a character of its own, so every text can be walked.
#pragma once

#include "platform_types.h"

#include <cstddef>
#include <string_view>

// The bytes of the character that starts at nPos (1 at the end or on a stray byte).
int CharByteCount(std::string_view text, size_t nPos);
// Whether a character may start, or a text end, at nPos: no byte continues a sequence there.
bool IsCharBoundary(std::string_view text, size_t nPos);
// The start of the character before lpszCurrent, never before lpszStart.
LPCSTR CharPrevA(LPCSTR lpszStart, LPCSTR lpszCurrent);
