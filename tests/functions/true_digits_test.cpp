// Every digit a result shows is true: each real that a step writes keeps all the digits
// of its double, so only the final result is rounded, to what the input line shows.
#include "function_call.h"
#include "seeded_sequence.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

TEST(TrueDigitsTest, ResultsShowTheTrueValue)
{
    const std::string strTenTo40 = "1" + std::string(40, '0') + ".000000";
    const ExpressionRow rows[] = {
        {"1/3*3", "1"}, // a whole real written between steps is an integer text again
        {"(1/3)*3", "1"},
        {"2*pi", "6.283185"},
        {"1234.5678*1", "1234.567800"},
        {"123456.5*1", "123456.500000"},
        {"sqrt(2)*sqrt(2)", "2.000000"},
        {"22/7", "3.142857"},
        {"ln(10.0)", "2.302585"},
        {"exp(20)", "485165195.409790"},
        {"2500*1.05^12", "4489.640815"},
        {"2^31", "2147483648.000000"},
        {"abs(-2147483648)", "2147483648.000000"},
        {"1.07^10", "1.967151"},
        {"(0.5+0.5)", "1.000000"}, // a real sum stays a real text between steps
        {"(0.5+0.5)*3", "3"},
        {"0.1*3", "0.300000"},
        {"pow(-2,2.0)", "4"},           // a real exponent that is whole is taken as one
        {"pow(-2,4/2)", "4"},
        {"asin(1.0000004)", "Argument of asin is out of -1 - 1 range."}, // not rounded to 1
        {"!(26)", "403291461126605650000000000.000000"},
        {"sin(pi)", "0"},               // below what the rounding of pi can tell from 0
        {"10^40", strTenTo40.c_str()},
        {"10^41", "Too large number"},
        {"2^-200", "0"},
        {"actan(-1)", "2.356194"},
        {"trust(1,10,0.95)", "2.262157"}, // searched to the last digit, not to 1e-6
        {"1e-7", "1e-007"}, // a nonzero result that six decimals would show as 0
        {"1e6*1", "1000000.000000"},
    };
    ExpectExpressions(rows);
}

// A generator of everyday expressions that knows the value of what it writes: decimal
// numbers, + - * /, brackets, sqrt, exp, ln, sin and cos. The value is computed directly in
// doubles, with a bound on how far that arithmetic's rounding can take it from the true
// value: where the engine works a step out exactly (a sum or product of short decimals),
// it may differ from the direct value by that much.
class EverydayExpressions : private SeededSequence {
public:
    struct Expression {
        std::string text;
        double value;
        int precedence; // 2 for a product or quotient, 1 for a sum, 3 for an operand
        double error;   // bounds the rounding that value carries
    };

    explicit EverydayExpressions(std::uint32_t nSeed) : SeededSequence(nSeed) {}

    // Values stay far from the technical zero and the limits, and are never divisors
    // near 0, so every expression has a result.
    Expression Next(int nDepth)
    {
        for (;;) {
            Expression expression = Generate(nDepth);
            if (std::isfinite(expression.value) && std::fabs(expression.value) < 1e9)
                return expression;
        }
    }

private:
    Expression Generate(int nDepth)
    {
        if (nDepth == 0 || Below(4) == 0)
            return Number();
        switch (Below(6)) {
        case 0:
            return Call("sqrt", Positive(nDepth - 1), [](double d) { return std::sqrt(d); },
                        [](double d) { return 0.5 / std::sqrt(d); });
        case 1:
            return Call("ln", Positive(nDepth - 1), [](double d) { return std::log(d); },
                        [](double d) { return 1 / d; });
        case 2:
            return Call("exp", Small(nDepth - 1), [](double d) { return std::exp(d); },
                        [](double d) { return std::exp(d); });
        case 3:
            if (Below(2))
                return Call("sin", Next(nDepth - 1), [](double d) { return std::sin(d); },
                            [](double) { return 1.0; });
            return Call("cos", Next(nDepth - 1), [](double d) { return std::cos(d); },
                        [](double) { return 1.0; });
        default:
            return Binary(nDepth);
        }
    }

    Expression Binary(int nDepth)
    {
        const char chOperator = "+-*/"[Below(4)];
        const Expression left = Next(nDepth - 1);
        Expression right = Next(nDepth - 1);
        while (chOperator == '/' && std::fabs(right.value) < 1e-6)
            right = Next(nDepth - 1);
        const int nPrecedence = chOperator == '*' || chOperator == '/' ? 2 : 1;
        // Brackets keep the order of the tree: a left operand that binds less, and a
        // right operand that binds no more, than the operator.
        std::string strText = Bracketed(left, left.precedence < nPrecedence) + chOperator
            + Bracketed(right, right.precedence <= nPrecedence);
        double dValue = chOperator == '+' ? left.value + right.value
            : chOperator == '-'            ? left.value - right.value
            : chOperator == '*'            ? left.value * right.value
                                           : left.value / right.value;
        double dCarried = chOperator == '+' || chOperator == '-' ? left.error + right.error
            : chOperator == '*' ? std::fabs(right.value) * left.error + std::fabs(left.value) * right.error
                                : (left.error + std::fabs(dValue) * right.error) / std::fabs(right.value);
        return {strText, dValue, nPrecedence, dCarried + Rounding(dValue)};
    }

    // A call adds its own rounding to its argument's, carried through the function's slope
    // (for sin and cos, its bound).
    static Expression Call(const char* pszName, const Expression& argument, double (*fn)(double),
                           double (*slope)(double))
    {
        const double dValue = fn(argument.value);
        const double dCarried = std::fabs(slope(argument.value)) * argument.error;
        return {std::string(pszName) + "(" + argument.text + ")", dValue, 3, dCarried + Rounding(dValue)};
    }

    static double Rounding(double dValue) { return 0x1p-52 * std::fabs(dValue); }

    Expression Positive(int nDepth)
    {
        Expression expression = Next(nDepth);
        while (expression.value < 1e-3)
            expression = Next(nDepth);
        return expression;
    }

    Expression Small(int nDepth)
    {
        Expression expression = Next(nDepth);
        while (std::fabs(expression.value) > 30)
            expression = Next(nDepth);
        return expression;
    }

    // A whole number, or one with one to four decimals, such as 250, 0.37 or 1234.5678.
    Expression Number()
    {
        std::string strText = std::to_string(Below(4) == 0 ? Below(100000) : Below(100));
        if (Below(3) != 0) {
            strText += '.';
            for (std::uint32_t i = 0, nDecimals = 1 + Below(4); i < nDecimals; ++i)
                strText += static_cast<char>('0' + Below(10));
        }
        const double dValue = std::strtod(strText.c_str(), nullptr);
        return {strText, dValue, 3, Rounding(dValue)};
    }

    static std::string Bracketed(const Expression& expression, bool bBrackets)
    {
        return bBrackets ? "(" + expression.text + ")" : expression.text;
    }
};

// The result the input line shows, read back, lies within the rounding of its six
// decimals of the same arithmetic done directly in doubles, give or take the rounding
// that the direct arithmetic, or the engine's, carries.
TEST(TrueDigitsTest, EverydayExpressionsShowTheDigitsOfDirectArithmetic)
{
    EverydayExpressions generator(20261212);
    for (int i = 0; i < 4000; ++i) {
        const EverydayExpressions::Expression expression = generator.Next(4);
        const std::string strShown = g_evaluator.Evaluate(expression.text.c_str()).str();
        ASSERT_EQ(g_evaluator.m_bError, 0) << expression.text << " = " << strShown;
        const double dShown = std::strtod(strShown.c_str(), nullptr);
        const double dTolerance = 0.5e-6 + 1e-15 * std::fabs(expression.value) + 2 * expression.error;
        EXPECT_NEAR(dShown, expression.value, dTolerance) << expression.text << " = " << strShown;
    }
}

} // namespace
