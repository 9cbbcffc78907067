// Timings of whole evaluations: everyday expressions (built-in function calls among them),
// the deepest nesting the pass limit allows, long flat texts, and powers with the largest
// exponent. The long sum and the chain of long powers should each take under 50 ms; a
// 64 KiB text of powers with long integer exponents within ten times a sum of that length.
#include "evaluator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char* const kEverydayExpressions[] = {
    "2*(3+4)", "1e3+1", "7/2*2", "-2^2", "(1.5+2.5)*3-4/8", "1+2+3+4+5", "2^10-1", "pi*2^2",
    "e^2", "100/7", "(1+2)*(3+4)*(5+6)", "-(2-5)*3", "0.1+0.2", "2*-3^2", "1/3*3", "10.0^5",
    "((2+3)*4-1)/2", "1e-3*1e3", "2^0.5*2^0.5", "12345*6789", "3.75-1.25*2",
    "sqrt(2)", "sin(1)+cos(1)", "mean(1,2,3,4)", "sigma(2,4,4,4,5,5,7,9)", "student(1,10,2)",
    "trust(1,10,0.95)", "!(25)", "solve2p(1,-3,2)", "if(1,2,3,4)",
};

void EverydayExpressions(benchmark::State& state)
{
    CEvaluator evaluator;
    for (auto _ : state)
        for (const char* expression : kEverydayExpressions)
            benchmark::DoNotOptimize(evaluator.Evaluate(expression));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(kEverydayExpressions)));
}
BENCHMARK(EverydayExpressions);

// One expression evaluated again at every iteration.
void EvaluateRepeatedly(benchmark::State& state, const CString& expression)
{
    CEvaluator evaluator;
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluator.Evaluate(expression));
}

void NestedGroups(benchmark::State& state)
{
    EvaluateRepeatedly(state, std::string(9999, '(') + "1" + std::string(9999, ')'));
}
BENCHMARK(NestedGroups)->Unit(benchmark::kMillisecond);

// About 64 KiB of short products joined by sums: more products than the flat step cap.
void LongFlatText(benchmark::State& state)
{
    std::string text;
    for (int i = 0; text.size() < 64 * 1024; ++i)
        text += std::to_string(i % 97) + "*" + std::to_string(i % 13 + 1) + (i % 2 ? "+" : "-");
    text += "1";
    EvaluateRepeatedly(state, text);
}
BENCHMARK(LongFlatText)->Unit(benchmark::kMillisecond);

// Copies of one term joined by "+" until the text holds at least the given size.
std::string RepeatedTerm(const std::string& term, size_t nSize)
{
    std::string text = term;
    while (text.size() < nSize)
        text.append("+").append(term);
    return text;
}

// About 300 KB of ones joined by "+": every term is added, in one scan.
void LongSum(benchmark::State& state)
{
    EvaluateRepeatedly(state, RepeatedTerm("1", 300 * 1024));
}
BENCHMARK(LongSum)->Unit(benchmark::kMillisecond);

// 64 KiB texts of powers with long integer exponents, next to a plain sum of the same
// length: each power text should stay within ten times the sum.
void SumOfOnes64K(benchmark::State& state)
{
    EvaluateRepeatedly(state, RepeatedTerm("1", 64 * 1024));
}
BENCHMARK(SumOfOnes64K)->Unit(benchmark::kMillisecond);

void PowerTerms64K(benchmark::State& state, const char* pszTerm)
{
    EvaluateRepeatedly(state, RepeatedTerm(pszTerm, 64 * 1024));
}
BENCHMARK_CAPTURE(PowerTerms64K, Growing, "1.0001^99999")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PowerTerms64K, Shrinking, "0.9999^-99999")->Unit(benchmark::kMillisecond);

void LargestExponent(benchmark::State& state, const char* pszExpression)
{
    EvaluateRepeatedly(state, pszExpression);
}
BENCHMARK_CAPTURE(LargestExponent, IntegerBase, "2^2147483647")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LargestExponent, RealBaseOne, "1.0^2147483647")->Unit(benchmark::kMillisecond);

// Short decimals as typed: a sum of six terms and a product of two.
void DecimalArithmetic(benchmark::State& state, const char* pszExpression)
{
    EvaluateRepeatedly(state, pszExpression);
}
BENCHMARK_CAPTURE(DecimalArithmetic, SixTermSum, "78123.12-78122.83+0.125+19.99-7.5+1e-3")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecimalArithmetic, Product, "78123.12*0.0825")->Unit(benchmark::kMicrosecond);

// The half-width search of the largest number of degrees of freedom.
void TrustSearch(benchmark::State& state)
{
    EvaluateRepeatedly(state, "trust(1,100,0.95)");
}
BENCHMARK(TrustSearch)->Unit(benchmark::kMicrosecond);

// Ten powers whose loops would each run 2147483647 divisions without a test firing.
void ChainOfLongPowers(benchmark::State& state)
{
    std::string text = "0.9999999999999999^-2147483648";
    for (int i = 1; i < 10; ++i)
        text += "*0.9999999999999999^-2147483648";
    EvaluateRepeatedly(state, text);
}
BENCHMARK(ChainOfLongPowers)->Unit(benchmark::kMillisecond);

} // namespace
