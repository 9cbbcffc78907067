// Counts the words of an expression that the engine's whole-word replacement can find:
// the runs of text between the characters that may stand around a name, each counted when
// the characters on both sides let it stand as a whole word. It lets the substitution of
// variables skip, without scanning the expression, every name that does not occur in it.
// It replaces nothing itself.
#pragma once

#include "cstring.h"

#include <string>
#include <unordered_map>

class CWordCensus {
public:
    explicit CWordCensus(const CString& strText);

    // FALSE only when strName certainly has no whole-word occurrence in the text.
    BOOL MayOccur(const CString& strName) const;
    // TRUE when the census knows strName's number of occurrences exactly, which is so for
    // every name without a word-boundary character.
    BOOL CountsExactly(const CString& strName) const;
    // The whole-word occurrences of a name the census counts exactly.
    int CountOf(const CString& strName) const;
    // Follows a whole-word replacement of every occurrence of a name counted exactly.
    void Replace(const CString& strName, const CString& strValue);

private:
    void Add(const CString& strText, int nTimes);

    std::unordered_map<std::string, int> m_counts;
};
