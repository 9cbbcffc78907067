// The README's table of examples, read from README.md itself and checked through the real
// dialog: each row's definitions go into the variables box, its expression into the input
// line, and Enter must show the row's whole line. So the README cannot teach a user what
// the program does not do.
#include "dialog_fixture.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kExamplesHeader = "| Variables box | Input line | Shows |";
// Fewer rows than this means the table was cut short, not that the program agrees.
constexpr size_t kFewestExamples = 12;
constexpr size_t kColumns = 3; // the variables box, the input line, the line after Enter

struct ExampleRow {
    int nLine; // in README.md, to name the row that fails
    std::vector<std::string> cells;
};

struct ExampleTable {
    bool bHeaderFound = false;
    std::vector<ExampleRow> rows;
};

std::string WithoutSurroundingBlanks(const std::string& text)
{
    const size_t nFirst = text.find_first_not_of(" \t");
    if (nFirst == std::string::npos)
        return std::string();
    return text.substr(nFirst, text.find_last_not_of(" \t") - nFirst + 1);
}

// A cell's text without its blanks and the backticks of its code span; an empty cell
// stands for an empty variables box.
std::string CellText(const std::string& cell)
{
    const std::string text = WithoutSurroundingBlanks(cell);
    if (text.size() >= 2 && text.front() == '`' && text.back() == '`')
        return text.substr(1, text.size() - 2);
    return text;
}

// The cells of "| a | b | c |": the texts between neighbouring bars.
std::vector<std::string> RowCells(const std::string& line)
{
    std::vector<std::string> cells;
    const std::string row = WithoutSurroundingBlanks(line);
    size_t nBar = 0;
    for (size_t nNext = row.find('|', 1); nNext != std::string::npos; nNext = row.find('|', nBar + 1)) {
        cells.push_back(CellText(row.substr(nBar + 1, nNext - nBar - 1)));
        nBar = nNext;
    }
    return cells;
}

// The rows under the header line, after its separator row, up to the first line that does
// not start with "|". A checkout with Windows line ends keeps the table readable.
ExampleTable ReadExampleTable(std::istream& readme)
{
    ExampleTable table;
    std::string line;
    int nLine = 0;
    const auto readLine = [&] {
        if (!std::getline(readme, line))
            return false;
        ++nLine;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    };
    while (!table.bHeaderFound && readLine())
        table.bHeaderFound = line == kExamplesHeader;
    if (!table.bHeaderFound || !readLine())
        return table;
    EXPECT_EQ(line.find_first_not_of("|-: "), std::string::npos)
        << "README.md line " << nLine << " should be the table's separator row: " << line;
    while (readLine() && line.starts_with('|'))
        table.rows.push_back({nLine, RowCells(line)});
    return table;
}

TEST_F(DialogTest, ReadmeExamplesShowWhatEnterShows)
{
    std::ifstream readme(BRIMLOX_README_PATH);
    ASSERT_TRUE(readme.is_open()) << "cannot read " << BRIMLOX_README_PATH;
    const ExampleTable table = ReadExampleTable(readme);
    ASSERT_TRUE(table.bHeaderFound) << "README.md has no line " << kExamplesHeader;
    ASSERT_GE(table.rows.size(), kFewestExamples) << "README.md's table of examples is cut short";

    RunDialog([&](CBrimloxDlg& dlg) {
        for (size_t i = 0; i < table.rows.size(); ++i) {
            const ExampleRow& row = table.rows[i];
            const std::string strWhere =
                "README.md example " + std::to_string(i + 1) + ", line " + std::to_string(row.nLine);
            if (row.cells.size() != kColumns) {
                ADD_FAILURE() << strWhere << " has " << row.cells.size() << " cells instead of " << kColumns;
                continue;
            }
            // The cell's "; " between definitions is a valid separator in the box as it stands.
            dlg.m_editVariables.SetWindowText(row.cells[0].c_str());
            dlg.m_editExpression.SetWindowText(row.cells[1].c_str());
            ClickEnterButton(dlg);
            EXPECT_EQ(std::string(TextOf(dlg.m_editExpression).GetString()), row.cells[2])
                << strWhere << ": variables box `" << row.cells[0] << "`, input line `" << row.cells[1] << "`";
        }
    });
}

} // namespace
