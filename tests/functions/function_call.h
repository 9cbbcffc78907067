// Calls one built-in function by name on a clean error state and reports what the
// dispatcher gave back, the way the driver would see it.
#pragma once

#include "evaluator.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

struct CallOutcome {
    std::string text;
    std::string error; // empty when the flag stayed clear
};

inline CallOutcome CallFunction(const char* pszName, const char* pszArgs)
{
    g_evaluator.m_strError.Empty();
    g_evaluator.m_bError = 0;
    const CString strResult = g_evaluator.DispatchFunction(pszName, pszArgs);
    return {strResult.str(), g_evaluator.m_bError ? g_evaluator.m_strError.str() : std::string()};
}

// One call and what it must give: a result text, or the empty text and a message.
struct FunctionRow {
    const char* name;
    const char* args;
    const char* text;
    const char* error = "";
};

inline void ExpectRows(std::span<const FunctionRow> rows)
{
    for (const FunctionRow& row : rows) {
        const CallOutcome outcome = CallFunction(row.name, row.args);
        EXPECT_EQ(outcome.text, row.text) << row.name << "(" << row.args << ")";
        EXPECT_EQ(outcome.error, row.error) << row.name << "(" << row.args << ")";
    }
}

// A whole expression through the driver, as the window evaluates it.
struct ExpressionRow {
    const char* expression;
    const char* result; // the result text, or the message of the failure
};

inline void ExpectExpressions(std::span<const ExpressionRow> rows)
{
    for (const ExpressionRow& row : rows)
        EXPECT_EQ(g_evaluator.Evaluate(row.expression).str(), row.result) << row.expression;
}
