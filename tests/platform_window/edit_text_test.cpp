#include "edits/edit_text.h"

#include <gtest/gtest.h>

TEST(EditTextTest, LineBreaksCountTwoInWindowsPositionsAndOneInTheDocument)
{
    struct Row {
        const char* text;
        int windowsPos;
        int documentPos;
    };
    const Row rows[] = {
        {"a=2\r\nb", 3, 3},
        {"a=2\r\nb", 5, 4},  // after the break
        {"a=2\r\nb", 6, 5},
        {"\r\n\r\n", 4, 2},
        {"a\rb", 2, 2},      // a lone carriage return is one character
        {"a\nb", 3, 3},      // and so is a lone line feed
        {"\xE2\x82\xAC\r\nb", 5, 2}, // a character is its bytes
        {"\xF0\x9D\x9C\x8B=1", 4, 2},  // beyond 16 bits: two units in the document
    };
    for (const Row& row : rows) {
        EXPECT_EQ(WindowsToDocumentPos(row.text, row.windowsPos), row.documentPos) << row.text << " " << row.windowsPos;
        EXPECT_EQ(DocumentToWindowsPos(row.text, row.documentPos), row.windowsPos) << row.text << " " << row.documentPos;
    }
    EXPECT_EQ(WindowsToDocumentPos("a\r\nb", 2), 1) << "inside a break is its start";
    EXPECT_EQ(WindowsToDocumentPos("ab", 99), 2) << "past the end is the end";
}

TEST(EditTextTest, TextsSurviveTheDocumentUnchanged)
{
    const char* const texts[] = {"", "a=2\r\nb=3", "a=2\r\n", "lone\rreturn", "lone\nfeed", "\n\r", "\r\r\n\n", "nbsp\xC2\xA0here", "\xE2\x82\xAC\r\n\xF0\x9D\x9C\x8B"};
    for (const char* text : texts)
        EXPECT_STREQ(DocumentToWindowsText(WindowsTextToDocument(text)), text);
}
