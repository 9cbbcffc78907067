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
        {"sum", "1000000,1", "1e+006"},
        {"sum", "2147483647,1", "2.14748e+009"}, // doubles, no 32-bit wrap
        {"mean", "1,2", "1.5"},
        {"mean", "2,4,9", "5"},
        {"mean", "", "", kMeanMessage},
        {"mean", ",5", "", kMeanMessage},
        {"sigma", "2,4,4,4,5,5,7,9", "2"},
        {"sigma", "5", "0"},
        {"sigma", "0.1,0.1,0.1", "", "Undefined result."}, // q - m*m rounds to just below 0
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

std::string RepeatedList(const char* pszValue, int nCount, const char* pszLast)
{
    std::string strList;
    for (int i = 0; i < nCount; ++i)
        strList += std::string(pszValue) + ",";
    return strList + pszLast;
}

TEST(StatisticsTest, TakeAtMostTenThousandArguments)
{
    const std::string strList = RepeatedList("2", 10000, "1000000");
    const FunctionRow rows[] = {
        {"sum", strList.c_str(), "20000"},
        {"mean", strList.c_str(), "2"},
        {"sigma", strList.c_str(), "0"},
        {"max", strList.c_str(), "2"},
    };
    ExpectRows(rows);
}

} // namespace
