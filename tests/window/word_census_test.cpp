// The census of whole words must agree with the engine's whole-word replacement: a name it
// rules out is never replaced, and a name it counts exactly is replaced that many times,
// also after the census has followed earlier replacements.
#include "evaluator.h"
#include "word_census.h"

#include <gtest/gtest.h>

namespace {

// Replaces the name with nothing in a copy and keeps the count the engine returns, so the text
// under test stays unchanged for the census built from it.
int ReplacementsOf(const CString& strText, const CString& strName)
{
    CString strProbe = strText;
    return g_evaluator.ReplaceWholeWord(&strProbe, strName, "");
}

// Texts that put a name next to each kind of neighbour: a call, an index, a longer word, blanks,
// an exponent, a dot, a ";" and an operator left at the end, plus the empty text.
const char* const kTexts[] = {
    "", "a", "a*ab+a", "sin(a)", "a(1)", "a[1]", "ba+a", "x + a", "a)+a", "(a)", "a b*2",
    "a  b", "2/x+1", "a/b", ",,a", "a+", "1e3+e", "a.b+a", "a;b+b",
};

// Besides plain names, names that hold a blank, an operator, a dot or a ";", a function name, a
// digit and a lone operator, which a census may only rule out.
const char* const kNames[] = {
    "a", "b", "x", "e", "ab", "a b", "/x", "a/b", "a.b", "a;b", "sin", "1", "+",
};

TEST(WordCensusTest, AgreesWithTheEnginesWholeWordReplacement)
{
    for (const char* pszText : kTexts) {
        const CWordCensus census(pszText);
        for (const char* pszName : kNames) {
            const int nReplaced = ReplacementsOf(pszText, pszName);
            // The two checks are separate, so a name that is ruled out and also counted exactly
            // must show zero both ways.
            if (!census.MayOccur(pszName)) {
                EXPECT_EQ(nReplaced, 0) << "'" << pszName << "' ruled out in '" << pszText << "'";
            }
            if (census.CountsExactly(pszName)) {
                EXPECT_EQ(census.CountOf(pszName), nReplaced) << "'" << pszName << "' in '" << pszText << "'";
            }
        }
    }
}

TEST(WordCensusTest, NamesHoldingABoundaryAreOnlyRuledOut)
{
    const CWordCensus census("a b*2");
    EXPECT_FALSE(census.CountsExactly("a b")) << "a blank may stand around a name";
    EXPECT_TRUE(census.MayOccur("a b"));
    EXPECT_FALSE(census.MayOccur("c b")) << "every occurrence would start with the word c";
}

TEST(WordCensusTest, FollowsReplacementsAsARecountWould)
{
    struct Row {
        const char* text;
        const char* name;
        const char* value;
        const char* why;
    };
    const Row rows[] = {
        {"a*b+a", "a", "b", "the replaced name is gone, its value counted twice"},
        {"a*b", "a", "", "an empty value leaves an empty word between the neighbours"},
        {"a", "a", "+c)d", "a value's inner words keep their own neighbours"},
        {"a(1)+a", "a", "x", "a call is no whole word and is not counted"},
        {"a b", "b", "c/d", ""},
    };
    for (const Row& row : rows) {
        CWordCensus census(row.text);
        CString strText = row.text;
        // The text goes through the engine and the census follows the same replacement; the
        // recount of the new text is the reference the followed census must equal.
        g_evaluator.ReplaceWholeWord(&strText, row.name, row.value);
        census.Replace(row.name, row.value);
        const CWordCensus recount(strText);
        for (const char* pszName : kNames)
            EXPECT_EQ(census.CountOf(pszName), recount.CountOf(pszName))
                << row.text << " -> " << strText.GetString() << ": '" << pszName << "' " << row.why;
        // Also the words a value brings in, the empty word an empty value leaves, and "b", which
        // the first row counts twice.
        for (const char* pszWord : {"c", "d", "x", "", "b"})
            EXPECT_EQ(census.CountOf(pszWord), recount.CountOf(pszWord)) << strText.GetString() << ": '" << pszWord << "'";
    }
}

} // namespace
