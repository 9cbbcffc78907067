/*
 * Table-driven checks of two layer helpers: how MulDiv rounds and what it returns with a zero
 * divisor, and how InflateRect moves every edge, wraps at the 32-bit limit and refuses a null
 * rectangle.
 */
#include "dialogs/dialog_units.h"
#include "framework.h"

#include <gtest/gtest.h>

TEST(DialogUnitsTest, MulDivRoundsHalfAwayFromZero)
{
    struct Row {
        int number, numerator, denominator, expected;
    };
    // Worked rows: 85 * 19 = 1615, and 1615 / 8 = 201.875, which rounds to 202. 356 * 9 / 4 is
    // exactly 801. A zero denominator yields -1 and does not divide.
    const Row rows[] = {
        {85, 19, 8, 202}, // 201.875
        {356, 9, 4, 801},
        {3, 1, 2, 2},     // 1.5 rounds up
        {-3, 1, 2, -2},   // and away from zero below it
        {7, 1, 0, -1},    // no divisor
    };
    for (const Row& row : rows)
        EXPECT_EQ(MulDiv(row.number, row.numerator, row.denominator), row.expected) << row.number;
}

TEST(RectanglesTest, InflateMovesEveryEdgeAndWrapsAtTheLimits)
{
    struct Row {
        RECT rc;
        int dx, dy;
        RECT expected;
    };
    const Row rows[] = {
        {{0, 0, 47, 29}, -1, -1, {1, 1, 46, 28}},
        {{2, 3, 4, 5}, 2, 1, {0, 2, 6, 6}},
        {{0, 0, 0x7FFFFFFF, 0}, 1, 0, {-1, 0, static_cast<LONG>(0x80000000u), 0}}, // wraps, as on the platform
    };
    for (const Row& row : rows) {
        RECT rc = row.rc;
        EXPECT_TRUE(InflateRect(&rc, row.dx, row.dy));
        EXPECT_EQ(CRect(rc), CRect(row.expected)) << row.dx << "," << row.dy;
    }
    EXPECT_FALSE(InflateRect(nullptr, 1, 1));
}
