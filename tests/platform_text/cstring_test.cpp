/*
 * Checks the edge rules of the string and array classes. Replace works as one left-to-right pass,
 * and slices and inserts clamp out-of-range positions. Find starts from a given index, and GetAt,
 * SetAt and RemoveAt raise CInvalidArgException outside their bounds. Searches, replaces and
 * CharPrevA treat a multi-byte UTF-8 sequence as one character, so a lone lead or trail byte never
 * matches inside it.
 */
#include "arrays.h"
#include "code_page.h"
#include "cstring.h"

#include <cstring>

#include <gtest/gtest.h>

TEST(CStringTest, ReplaceIsOnePassThatDoesNotSearchWhatItWrote)
{
    struct Row {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
        int count;
    };
    // In "---" the first match takes two dashes and the scan resumes after them, so only one dash
    // is left: "+-" with a count of 1. In "aa" the inserted "aa" is skipped, so each of the two
    // source characters is replaced exactly once.
    const Row rows[] = {
        {"a--b", "--", "+", "a+b", 1},
        {"---", "--", "+", "+-", 1},          // non-overlapping, left to right
        {"aa", "a", "aa", "aaaa", 2},         // what was written is not searched again
        {"abc", "", "x", "abc", 0},           // an empty pattern replaces nothing
        {"a\r\nb", "\r\n", ";", "a;b", 1},
    };
    // Each row builds a fresh CString, so every count and result belongs to that row's text alone.
    for (const Row& row : rows) {
        CString s(row.text);
        EXPECT_EQ(s.Replace(row.from, row.to), row.count) << row.text;
        EXPECT_STREQ(s, row.expected) << row.text;
    }
}

TEST(CStringTest, SlicesClampOutOfRangePositions)
{
    // Mid(-2, 2) moves the start to 0 and gives "he". Mid(4, 9) keeps only the one character left.
    CString s("hello");
    EXPECT_STREQ(s.Left(-1), "");
    EXPECT_STREQ(s.Left(99), "hello");
    EXPECT_STREQ(s.Mid(3), "lo");
    EXPECT_STREQ(s.Mid(9), "");
    EXPECT_STREQ(s.Mid(-2, 2), "he");
    EXPECT_STREQ(s.Mid(4, 9), "o");
    EXPECT_STREQ(s.Right(2), "lo");
    EXPECT_STREQ(s.Right(9), "hello");
}

TEST(CStringTest, FindFromAPosition)
{
    // The '+' signs sit at 2 and 4. A start of 3 skips the first, and a start of 6 is the length,
    // so nothing is found. A negative start gives -1 rather than being clamped the way Mid clamps
    // it.
    CString s("1e+5+2");
    EXPECT_EQ(s.Find('+'), 2);
    EXPECT_EQ(s.Find('+', 3), 4);
    EXPECT_EQ(s.Find('+', 6), -1);
    EXPECT_EQ(s.Find("5+", 0), 3);
    EXPECT_EQ(s.Find('+', -1), -1);
}

TEST(CStringTest, InsertDeleteAndTrim)
{
    CString s("ab");
    s.Insert(1, "()");
    EXPECT_STREQ(s, "a()b");
    // An insert position past the end appends, and Delete(2, 99) removes only up to the end.
    s.Insert(99, 'z');
    EXPECT_STREQ(s, "a()bz");
    s.Delete(1, 2);
    EXPECT_STREQ(s, "abz");
    s.Delete(2, 99);
    EXPECT_STREQ(s, "ab");
    CString t(" \t x y \r\n");
    // A copy is trimmed, so t still holds the leading blanks when Trim removes both sides.
    EXPECT_STREQ(CString(t).TrimRight(), " \t x y");
    EXPECT_STREQ(t.Trim(), "x y");
}

TEST(CStringTest, CharacterAccessOutsideRaises)
{
    CString s("ab");
    EXPECT_EQ(s[1], 'b');
    // Both one past the end and -1 throw, rather than returning a character.
    EXPECT_THROW(s.GetAt(2), CInvalidArgException);
    EXPECT_THROW(s.GetAt(-1), CInvalidArgException);
}

TEST(ArraysTest, IndexOutsideRaises)
{
    CStringArray names;
    EXPECT_EQ(names.Add("x"), 0);
    // Inserting at GetSize() appends. RemoveAt(1, 2) throws because only indices 0 and 1 exist.
    names.InsertAt(names.GetSize(), "y");
    EXPECT_STREQ(names[1], "y");
    EXPECT_THROW(names.GetAt(2), CInvalidArgException);
    EXPECT_THROW(names.RemoveAt(1, 2), CInvalidArgException);
    CUIntArray positions;
    // SetSize fills the new slots with 0.
    positions.SetSize(3);
    EXPECT_EQ(positions[2], 0u);
    EXPECT_THROW(positions.SetAt(-1, 1u), CInvalidArgException);
}

// "€" is E2 82 AC and "¬" is C2 AC: a search for one never matches inside the other.
TEST(CStringTest, SearchesNeverMatchPartOfACharacter)
{
    // Byte positions: 'a' at 0, the three-byte sign at 1, '=' at 4, the two-byte sign at 5 and ';'
    // at 7.
    const CString text("a\xE2\x82\xAC=\xC2\xAC;");
    EXPECT_EQ(text.Find("\xAC"), -1) << "a trail byte alone is no character";
    EXPECT_EQ(text.Find('\xE2'), -1) << "nor is a lead byte";
    EXPECT_EQ(text.Find("\xE2\x82\xAC"), 1);
    EXPECT_EQ(text.Find("\xC2\xAC"), 5);
    EXPECT_EQ(text.Find('='), 4);
    EXPECT_EQ(text.ReverseFind('\xAC'), -1);
    EXPECT_EQ(text.FindOneOf("\xC2\xAC;"), 5) << "the set holds whole characters";
    EXPECT_EQ(text.FindOneOf("\x82"), -1);

    CString replaced = text;
    // Single-byte Replace and Remove of a trail byte change nothing. The whole two-byte character
    // is replaced once.
    EXPECT_EQ(replaced.Replace('\xAC', '!'), 0);
    EXPECT_EQ(replaced.Remove('\xAC'), 0);
    EXPECT_EQ(replaced.Replace("\xC2\xAC", "!"), 1);
    EXPECT_STREQ(replaced, "a\xE2\x82\xAC=!;");
}

TEST(CStringTest, CharPrevStepsOverAWholeCharacter)
{
    struct Row {
        const char* text;
        int expected; // the start of the last character
    };
    const Row rows[] = {
        {"ab", 1},
        {"a\xE2\x82\xAC", 1},
        {"\xF0\x9D\x9C\x8B", 0},
        {"a\x82\xAC", 2},          // stray trail bytes are characters of their own
        {"", 0},
    };
    // CharPrevA is called from the terminating zero. A four-byte sequence steps back to 0, and
    // empty text stays at 0.
    for (const Row& row : rows) {
        const char* end = row.text + strlen(row.text);
        EXPECT_EQ(CharPrevA(row.text, end) - row.text, row.expected) << row.text;
    }
}
