#include "function_call.h"

#include <string>

namespace {

const char* const kMeanMessage = "There must be at least one argument in mean function.";
const char* const kSigmaMessage = "There must be at least 1 argyument in sigma function";

TEST(StatisticsTest, ListFunctions)
{
    const FunctionRow rows[] = {
        {"sum", "1,2,3", "6"},
        {"sum", "", "0"},
        {"sum", "1,,3", "1"},          // the first empty argument ends the list
        {"sum", "1,2,", "3"},
        {"sum", "2*3,4^2", "22"},
        {"sum", "1,2.5", "3.5"},
        {"sum", "1000000,1", "1.000001e+006"}, // six digits would have lost the 1
        {"sum", "2147483647,1", "2.147483648e+009"}, // doubles, no 32-bit wrap
        {"mean", "1,2", "1.5"},
        {"mean", "2,4,9", "5"},
        {"mean", "", "", kMeanMessage},
        {"mean", ",5", "", kMeanMessage},
        {"sigma", "2,4,4,4,5,5,7,9", "2"},
        {"sigma", "5", "0"},
        {"sigma", "0.1,0.1,0.1", "0"}, // whole squares would round q - m*m just below 0
        {"sigma", "100000001,100000002", "0.5"}, // whole squares would cancel the spread
        {"sigma", "-1e6,1e6", "1e+006"},
        {"sigma", "1,2,3,4", "1.118033988749895"}, // every digit of the double
        {"sigma", "", "", kSigmaMessage},
        {"min", "3,1,2", "1"},
        {"max", "3,1,2", "3"},
        {"max", "-3,-7", "-3"},
        {"min", "5,7", "5"},
        {"min", "", "0"},
        {"max", "", "0"},
        {"min", ",5", "0"},
    };
    ExpectRows(rows);
}

std::string RepeatedList(const char* pszValue, int nCount, const char* pszTail)
{
    std::string strList;
    for (int i = 0; i < nCount; ++i)
        strList += std::string(pszValue) + ",";
    return strList + pszTail;
}

TEST(StatisticsTest, TakeAtMostTenThousandArguments)
{
    const char* const kTooLong = "Too big or tricky expression to handle.";
    struct LongListRow {
        const char* name;
        const char* tail;    // what follows 10000 arguments of 2
        const char* text;
        const char* error;
    };
    const LongListRow rows[] = {
        {"sum", "", "20000", ""},     // the trailing comma leaves an empty argument
        {"max", "", "2", ""},
        {"sum", ",7", "20000", ""},   // an empty 10001st argument ends the list
        {"sum", "7", "", kTooLong},   // a 10001st argument would be dropped
        {"mean", "7", "", kTooLong},
        {"sigma", "7", "", kTooLong},
        {"min", "1/0", "", kTooLong}, // refused without evaluating the extra argument
        {"max", "7", "", kTooLong},
    };
    for (const LongListRow& row : rows) {
        const std::string strList = RepeatedList("2", 10000, row.tail);
        const CallOutcome outcome = CallFunction(row.name, strList.c_str());
        EXPECT_EQ(outcome.text, row.text) << row.name << " with tail '" << row.tail << "'";
        EXPECT_EQ(outcome.error, row.error) << row.name << " with tail '" << row.tail << "'";
    }
}

} // namespace
