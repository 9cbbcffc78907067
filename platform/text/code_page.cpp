/*
 * Walks UTF-8 text by character: a lead byte gives an expected length, and the sequence counts
 * only when every byte after it is a continuation; otherwise the lead byte stands alone. CharPrevA
 * steps back over continuation bytes and keeps that start only if the bytes from there read as one
 * whole character.
 */
#include "code_page.h"

namespace {

bool IsContinuation(char ch)
{
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

int SequenceLengthOf(unsigned char lead)
{
    // The bytes 0xC0 and 0xC1, and every byte above 0xF4, are not leads here and count as one
    // byte.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 1;
}

} // namespace

int CharByteCount(std::string_view text, size_t nPos)
{
    if (nPos >= text.size())
        return 1;
    const int nLength = SequenceLengthOf(static_cast<unsigned char>(text[nPos]));
    if (nPos + static_cast<size_t>(nLength) > text.size())
        return 1;
    for (int i = 1; i < nLength; ++i)
        if (!IsContinuation(text[nPos + static_cast<size_t>(i)]))
            return 1;
    return nLength;
}

bool IsCharBoundary(std::string_view text, size_t nPos)
{
    return nPos >= text.size() || !IsContinuation(text[nPos]);
}

LPCSTR CharPrevA(LPCSTR lpszStart, LPCSTR lpszCurrent)
{
    if (lpszCurrent <= lpszStart)
        return lpszStart;
    // A character has at most three continuation bytes.
    LPCSTR p = lpszCurrent - 1;
    for (int i = 0; i < 3 && p > lpszStart && IsContinuation(*p); ++i)
        --p;
    const std::string_view before(p, static_cast<size_t>(lpszCurrent - p));
    return CharByteCount(before, 0) == static_cast<int>(before.size()) ? p : lpszCurrent - 1;
}
