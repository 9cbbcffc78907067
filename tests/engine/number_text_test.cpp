/*
 * Checks the helpers that classify number texts and find sign operators, and the defaults of a
 * fresh evaluator. FindBinaryPlus and FindBinaryMinus skip a sign at index 0 and any sign right
 * after "e" or "E", so neither a leading sign nor an exponent sign is taken as an operator. Each
 * returns -1 when no operator is found, and also once more than 10000 exponent signs have been
 * skipped.
 */
#include "evaluator.h"

#include <gtest/gtest.h>

#include <string>

TEST(NumberTextTest, ConstructionLeavesTheErrorClearAndTheLimitsSet)
{
    CEvaluator evaluator;
    EXPECT_STREQ(evaluator.m_strError, "");
    EXPECT_EQ(evaluator.m_bError, 0);
    // The powers tests show these limits at work: a result below 1e-40 becomes "0", and one above
    // 1e40 fails as "Too large number".
    EXPECT_EQ(evaluator.m_dTiny, 1e-40);
    EXPECT_EQ(evaluator.m_dHuge, 1e40);
    EXPECT_STREQ(evaluator.m_strBeforeName, " ,+-*/^(");
    EXPECT_STREQ(evaluator.m_strAfterName, " ,+-*/^)[");
    // ")" is absent from the name-end set, so GetFunctionName runs back through it, as in "a.b)".
    EXPECT_STREQ(evaluator.m_strNameEnd, "+-*/^(,");
}

TEST(NumberTextTest, IntegerTextHoldsNoPointAndNoExponentMark)
{
    struct Row {
        const char* text;
        BOOL integer;
    };
    // Only ".", "e" and "E" are looked for, so "" and "abc" count as integers while "free" does
    // not.
    const Row rows[] = {
        {"", TRUE}, {"12", TRUE}, {"-3", TRUE},
        {"abc", TRUE},  // only ".", "e" and "E" are looked at
        {"2pi", TRUE},
        {"1d2", TRUE},  // "d" is an exponent mark only for atof
        {"2.0", FALSE}, {"1e3", FALSE}, {"1E3", FALSE},
        {"free", FALSE},
        {"1.#INF", FALSE},
    };
    CEvaluator evaluator;
    for (const Row& row : rows)
        EXPECT_EQ(evaluator.IsIntegerLiteral(row.text), row.integer) << row.text;
}

TEST(NumberTextTest, ZeroLiteral)
{
    struct Row {
        const char* text;
        BOOL zero;
    };
    // "00" and "-0" are integer texts that differ from "0", so they are not zero. A real text is
    // zero only when its value lies strictly below 1e-40.
    const Row rows[] = {
        {"0", TRUE}, {"0.0", TRUE}, {"0.000000", TRUE}, {".0", TRUE},
        {"1e-50", TRUE},                 // below the technical zero
        {"00", FALSE}, {"-0", FALSE},    // integer texts other than "0" exactly
        {"+0", FALSE}, {"5", FALSE}, {"abc", FALSE},
        {"1e-30", FALSE}, {"1e-40", FALSE},  // equal to the limit is not below it
        {"1.#INF", FALSE},
    };
    CEvaluator evaluator;
    for (const Row& row : rows)
        EXPECT_EQ(evaluator.IsZeroLiteral(row.text), row.zero) << row.text;
}

TEST(NumberTextTest, FollowsExponentMarkLooksAtOneCharacter)
{
    CEvaluator evaluator;
    // Index 0 has no character before it, so it never follows an exponent mark.
    EXPECT_FALSE(evaluator.FollowsExponentMark("e-5", 0));
    EXPECT_FALSE(evaluator.FollowsExponentMark("-5", 0));
    EXPECT_TRUE(evaluator.FollowsExponentMark("1e-5", 2));
    EXPECT_TRUE(evaluator.FollowsExponentMark("1E+5", 2));
    // Only the single character before the index is checked, so a name ending in "e" counts as
    // well.
    EXPECT_TRUE(evaluator.FollowsExponentMark("de-1", 2));  // the "e" ends a name
    EXPECT_FALSE(evaluator.FollowsExponentMark("1-5", 1));
}

TEST(NumberTextTest, FindBinarySignSkipsLeadingAndExponentSigns)
{
    struct Row {
        const char* text;
        int plus;
        int minus;
    };
    const Row rows[] = {
        {"2+3", 1, -1},
        {"+3", -1, -1},
        {"1e+5+2", 4, -1},
        {"-2-3", -1, 2},
        {"1E-5", -1, -1},
        {"", -1, -1},
        {"2*-3", -1, 2},  // any sign not after "e" or "E" counts
        {"one-1", -1, -1},
    };
    CEvaluator evaluator;
    for (const Row& row : rows) {
        EXPECT_EQ(evaluator.FindBinaryPlus(row.text), row.plus) << row.text;
        EXPECT_EQ(evaluator.FindBinaryMinus(row.text), row.minus) << row.text;
    }
}

TEST(NumberTextTest, FindBinarySignGivesUpAfterTenThousandExponentSigns)
{
    // Builds "1", then nExponentSigns pairs of "e" and the sign, then a final binary sign and "2".
    // That binary sign sits at index length minus 2; for one pair, "1e++2" has its binary plus at
    // index 3.
    auto textWith = [](int nExponentSigns, char chSign) {
        std::string text = "1";
        for (int i = 0; i < nExponentSigns; ++i)
            text += std::string("e") + chSign;
        return text + chSign + "2";
    };
    CEvaluator evaluator;
    CString found = textWith(10000, '+');
    EXPECT_EQ(evaluator.FindBinaryPlus(found), found.GetLength() - 2);
    // One skipped exponent sign beyond 10000 makes the search give up and return -1.
    EXPECT_EQ(evaluator.FindBinaryPlus(textWith(10001, '+')), -1);
    CString foundMinus = textWith(10000, '-');
    EXPECT_EQ(evaluator.FindBinaryMinus(foundMinus), foundMinus.GetLength() - 2);
    EXPECT_EQ(evaluator.FindBinaryMinus(textWith(10001, '-')), -1);
}
