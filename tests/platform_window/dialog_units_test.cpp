#include "dialog_units.h"

#include <gtest/gtest.h>

TEST(DialogUnitsTest, MulDivRoundsHalfAwayFromZero)
{
    struct Row {
        int number, numerator, denominator, expected;
    };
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
