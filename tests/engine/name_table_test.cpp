/*
 * Checks CNameTable, which holds the reserved function names, the forbidden characters and the
 * digits. AreValidNames returns 1 only when every name of a list is acceptable. A name fails when
 * it is empty, starts with a digit, contains a forbidden character, or equals a reserved name
 * exactly and case-sensitively.
 */
#include "arrays.h"
#include "name_table.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Builds a CStringArray from literals so that each case can pass a whole list.
CStringArray NameList(std::initializer_list<const char*> names)
{
    CStringArray list;
    for (const char* name : names)
        list.Add(name);
    return list;
}

} // namespace

TEST(NameTableTest, HoldsTheReservedNamesAndCharacterSets)
{
    CNameTable table;
    // ASSERT stops the test here if the count differs, so the indexed reads below never go past
    // the end.
    ASSERT_EQ(table.m_functionNames.GetSize(), 34);
    EXPECT_STREQ(table.m_functionNames[0], "ln");
    EXPECT_STREQ(table.m_functionNames[16], "%");
    EXPECT_STREQ(table.m_functionNames[33], "su");
    EXPECT_STREQ(table.m_strForbiddenChars, "+-*^()[],.");
    EXPECT_STREQ(table.m_strDigits, "0123456789");
}

TEST(NameTableTest, SingleNames)
{
    struct Row {
        const char* name;
        int valid;
    };
    const Row rows[] = {
        {"", 0},
        {"x1", 1},
        {"1x", 0},  // starts with a digit
        {"a.b", 0}, {"a,b", 0}, {"x[1]", 0}, {"-x", 0}, {"f(x)", 0}, {"a+b", 0}, {"a^b", 0},
        {"a/b", 1},  // "/" is not forbidden, nor are the blank and "_"
        {"a b", 1}, {"x_y", 1},
        {"sin", 0}, {"pi", 0}, {"%", 0}, {"!", 0},
        {"grad", 0}, {"lambertw", 0}, {"v_coeff", 0}, {"su", 0},  // reserved without a function
        {"Sin", 1}, {"PI", 1},  // the comparison is case-sensitive
        {"if", 1}, {"log", 1}, {"pct", 1}, {"floor", 1}, {"e", 1},  // functions, but not reserved
        {"sinx", 1}, {"sin2", 1},  // only whole names are compared
    };
    CNameTable table;
    // Each name is tested alone in a one-element list.
    for (const Row& row : rows)
        EXPECT_EQ(table.AreValidNames(NameList({row.name})), row.valid) << '"' << row.name << '"';
}

TEST(NameTableTest, ListsAreDecidedByTheirFirstBadName)
{
    CNameTable table;
    // An empty list has no bad name, so it is valid.
    EXPECT_EQ(table.AreValidNames(NameList({})), 1);
    EXPECT_EQ(table.AreValidNames(NameList({"a", "b", "c"})), 1);
    // One bad name is enough to make the whole list invalid.
    EXPECT_EQ(table.AreValidNames(NameList({"a", "2b", "sin"})), 0);
    EXPECT_EQ(table.AreValidNames(NameList({"a", ""})), 0);
}
