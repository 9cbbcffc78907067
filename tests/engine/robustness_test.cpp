#include "evaluator.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Whatever the input, an evaluation ends: a failure reports its message as the result,
// and a second evaluation of the same text gives the same answer.
void ExpectSettledAnswer(CEvaluator& evaluator, const CString& expression)
{
    CString first = evaluator.Evaluate(expression);
    if (evaluator.m_bError)
        EXPECT_STREQ(first, evaluator.m_strError) << expression;
    else
        EXPECT_STREQ(evaluator.m_strError, "") << expression;
    int bFirstError = evaluator.m_bError;
    EXPECT_STREQ(evaluator.Evaluate(expression), first) << expression;
    EXPECT_EQ(evaluator.m_bError, bFirstError) << expression;
}

} // namespace

TEST(RobustnessTest, MalformedTexts)
{
    const std::string texts[] = {
        "(", ")", ")(", "((", "))", "()()", "(()", "())", ",", ",,", "(,)", "^", "^^", "*", "/",
        "**", "//", "+", "-", "--", "-+-", "e", "E", "ee", "e-", "e+e", "1e", "1e+", "1e-", ".",
        "..", "1..2", "#", "1.#INF", "-1.#IND*2", "1e400", "-1e400*0", "1e400-1e400", "1e-400",
        "1e309/1e309", "0/0", "0.0/0.0", "2147483648", "-2147483649", "99999999999999999999",
        "(((((", ")))))", "pi(", "pi)", "e(", "(pi)", "pi(pi(pi()))", "sin(", "[1]", "1[2]",
        "a=1", "1;2", "\t", "\n", "\r\n1", std::string("1\0+2", 4), std::string("\0", 1),
        "\xff\xfe", "%", "%(", "!", "!(", "%s%n", "1^-2147483648", "0^-2147483648",
        "2^2147483647", "-2^2147483647", "2.0^2147483647", "0.5^2147483647", "1.0^-2147483648",
        "(-1)^0.5", "0^0^0", "1/1e-40", "1/1e-41", "e^e^e^e", "9^9^9^9^9", "1e308*1e308",
        "-0.0", "--1", "1--", "1-", "1+", "1e+5+", "5e-", "(1)(2)(3)", "1)(2", "(1,2)", "(1/0,)",
    };
    CEvaluator evaluator;
    for (const std::string& text : texts)
        ExpectSettledAnswer(evaluator, CString(text));
}

TEST(RobustnessTest, RandomTextsOfTheExpressionAlphabet)
{
    const std::string alphabet = "0123456789.eE+-*/^(),pi ";
    std::mt19937 random(20261212);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    CEvaluator evaluator;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        ExpectSettledAnswer(evaluator, CString(text));
    }
}

TEST(RobustnessTest, LongTextsStayBounded)
{
    CEvaluator evaluator;
    // Runs of signs that normalisation folds one per pass, up to its pass cap.
    ExpectSettledAnswer(evaluator, "1-" + CString('+', 20000) + "2");
    ExpectSettledAnswer(evaluator, "1" + CString('-', 20000) + "2");
    // More bracket groups than passes, and more steps than the flat cap.
    ExpectSettledAnswer(evaluator, CString('(', 20000) + CString(')', 20000));
    std::string products = "1";
    for (int i = 0; i < 20000; ++i)
        products += "*1^1/1";
    ExpectSettledAnswer(evaluator, CString(products));
    // Constants that grow the text.
    std::string constants = "e";
    for (int i = 0; i < 5000; ++i)
        constants += "+e";
    EXPECT_STREQ(evaluator.Evaluate(CString(constants)), "13594.127424");  // every term
}

// The flat evaluation rewrites its text from the left without copying it at every step;
// it must give what the steps give when each works on the whole text.
TEST(RobustnessTest, FlatEvaluationMatchesStepByStepEvaluation)
{
    const std::string alphabet = "0123456789.eE+-*/^x";
    std::mt19937 random(1212);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 30);
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];

        CEvaluator stepwise;
        CString expected = CString(text);
        stepwise.FoldOperandSigns(&expected);
        while (stepwise.PowerStep(&expected)) {
        }
        if (!stepwise.m_bError)
            while (stepwise.MulDivStep(&expected)) {
            }
        CString sum = stepwise.m_bError ? CString() : stepwise.Sum(expected);
        if (!stepwise.m_bError)
            expected = sum;

        CEvaluator flat;
        CString actual = CString(text);
        flat.EvaluateFlat(&actual);
        EXPECT_STREQ(actual, expected) << text;
        EXPECT_EQ(flat.m_bError, stepwise.m_bError) << text;
        EXPECT_STREQ(flat.m_strError, stepwise.m_strError) << text;
    }
}

// Evaluate rewrites its text from the left without copying it at every pass; it must give
// what the passes give when each works on the whole text.
TEST(RobustnessTest, EvaluationMatchesPassByPassReduction)
{
    const char* const tokens[] = {
        "1", "2", "0", ".5", "1e-3", "e", "pi", "x", "+", "-", "*", "/", "^", "(", ")", ",",
        "sin(", "max(", "sum(", "if(", "pi(", "sqrt(", "!(",
    };
    std::mt19937 random(4242);
    std::uniform_int_distribution<size_t> pick(0, std::size(tokens) - 1);
    std::uniform_int_distribution<int> length(0, 25);
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += tokens[pick(random)];

        CEvaluator passwise;
        CString work = CString(text);
        passwise.Normalize(&work);
        CString expected;
        for (;;) {
            BOOL bReduced = passwise.ReduceInnermostBracket(&work);
            if (passwise.m_bError) {
                expected = passwise.m_strError;
                break;
            }
            if (!bReduced) {
                expected = work;
                break;
            }
        }

        CEvaluator evaluator;
        EXPECT_STREQ(evaluator.Evaluate(CString(text)), expected) << text;
        EXPECT_EQ(evaluator.m_bError, passwise.m_bError) << text;
    }
}
