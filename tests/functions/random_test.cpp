#include "function_call.h"
#include "number_text.h"
#include "random.h"

#include <cstdint>

namespace {

// The published taus88 step, written out with its literal masks and shifts, as the
// reference that the generator's own step must match.
struct ReferenceTaus {
    std::uint32_t s1, s2, s3;

    std::uint32_t Next()
    {
        std::uint32_t b = ((s1 << 13) ^ s1) >> 19;
        s1 = ((s1 & 4294967294u) << 12) ^ b;
        b = ((s2 << 2) ^ s2) >> 25;
        s2 = ((s2 & 4294967288u) << 4) ^ b;
        b = ((s3 << 3) ^ s3) >> 11;
        s3 = ((s3 & 4294967280u) << 17) ^ b;
        return s1 ^ s2 ^ s3;
    }
};

SYSTEMTIME ClockReading(WORD wMinute, WORD wSecond, WORD wMilliseconds)
{
    SYSTEMTIME time {};
    time.wMinute = wMinute;
    time.wSecond = wSecond;
    time.wMilliseconds = wMilliseconds;
    return time;
}

// A run that started at minute 0, second 0, millisecond 0.
void StartRunAtTheHour()
{
    g_taus = TausState {};
    TausSeedFromTime(ClockReading(0, 0, 0));
}

void ExpectState(std::uint32_t z1, std::uint32_t z2, std::uint32_t z3)
{
    EXPECT_EQ(g_taus.z1, z1);
    EXPECT_EQ(g_taus.z2, z2);
    EXPECT_EQ(g_taus.z3, z3);
}

TEST(RandomTest, ConstructionSeededTheGenerator)
{
    EXPECT_EQ(g_taus.mask1, 0xFFFFFFFEu);
    EXPECT_EQ(g_taus.mask2, 0xFFFFFFF8u);
    EXPECT_EQ(g_taus.mask3, 0xFFFFFFF0u);
    EXPECT_EQ(g_taus.shift1, 19);
    EXPECT_EQ(g_taus.shift2, 25);
    EXPECT_EQ(g_taus.shift3, 11);
}

TEST(RandomTest, FollowsThePublishedSequence)
{
    StartRunAtTheHour();
    // The fixed seeds: only the third passes its bound, then one step is made.
    ReferenceTaus reference {390451501u, 613566701u, 2751976u};
    reference.Next();
    ExpectState(reference.s1, reference.s2, reference.s3);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(TausNext(), reference.Next()) << "output " << i;
}

TEST(RandomTest, SeedReplacesAWordOnlyAboveItsBound)
{
    struct Row {
        std::uint32_t a, b, c;
        ReferenceTaus before; // the words the step starts from
    };
    const Row rows[] = {
        {524288u, 33554432u, 2048u, {390451501u, 613566701u, 858993401u}}, // equal: kept
        {524289u, 33554433u, 2049u, {524289u, 33554433u, 2049u}},          // one above: taken
    };
    for (const Row& row : rows) {
        g_taus = TausState {};
        TausSeed(row.a, row.b, row.c);
        ReferenceTaus expected = row.before;
        expected.Next();
        ExpectState(expected.s1, expected.s2, expected.s3);
    }
}

TEST(RandomTest, ClockDecidesHowManyOutputsAreDropped)
{
    struct Row {
        SYSTEMTIME time;
        int dropped; // (60 * minute + second) * 60000 + millisecond, modulo 5493
    };
    const Row rows[] = {
        {ClockReading(0, 0, 0), 0},
        {ClockReading(0, 0, 1), 1},
        {ClockReading(12, 34, 567), 219},
        {ClockReading(59, 59, 999), 183},
    };
    for (const Row& row : rows) {
        StartRunAtTheHour();
        for (int i = 0; i < row.dropped; ++i)
            TausNext();
        const TausState expected = g_taus;

        g_taus = TausState {};
        TausSeedFromTime(row.time);
        ExpectState(expected.z1, expected.z2, expected.z3);
    }
}

TEST(RandomTest, FirstDrawsOfARunStartedAtTheHour)
{
    // A real result is written with every digit of its double, no longer cut to six.
    const FunctionRow rows[] = {
        {"rand", "1", "0.9007352245740442"},
        {"rand", "10", "9.007352245740442"},
        {"gauss", "1", "0.40471667873582673"}, // four tries rejected, the fifth accepted, sign positive
    };
    for (const FunctionRow& row : rows) {
        StartRunAtTheHour();
        ExpectRows({&row, 1});
    }
}

TEST(RandomTest, DrawsPerCall)
{
    struct Row {
        const char* name;
        const char* args;
        int draws;
    };
    const Row rows[] = {
        {"rand", "1", 1},
        {"gauss", "0", 1},  // only the sign is drawn
        {"gauss", "1", 11}, // two per try, five tries, and the sign
    };
    for (const Row& row : rows) {
        StartRunAtTheHour();
        ReferenceTaus expected {g_taus.z1, g_taus.z2, g_taus.z3};
        for (int i = 0; i < row.draws; ++i)
            expected.Next();
        CallFunction(row.name, row.args);
        ExpectState(expected.s1, expected.s2, expected.s3);
    }
}

TEST(RandomTest, RangesAndZeroArguments)
{
    StartRunAtTheHour();
    struct Row {
        const char* args;
        double low, high;
    };
    const Row ranges[] = {
        {"", 0, 1},
        {"0", 0, 1},
        {"1-1", 0, 1},  // an integer zero means "up to 1"
        {"-5", -5, 0},
        {"1000", 0, 1000},
    };
    for (const Row& row : ranges) {
        for (int i = 0; i < 100; ++i) {
            const CallOutcome outcome = CallFunction("rand", row.args);
            const double dValue = crt::atof(outcome.text.c_str());
            EXPECT_GE(dValue, row.low) << row.args;
            EXPECT_LE(dValue, row.high) << row.args;
        }
    }

    const FunctionRow zeros[] = {
        {"rand", "0.0", "0"}, // a real zero scales the draw to 0
        {"gauss", "0", "0"},
        {"gauss", "-1", "0"},
        {"gauss", "", "0"},
    };
    ExpectRows(zeros);
}

TEST(RandomTest, GaussMagnitudeIsNeverNegative)
{
    StartRunAtTheHour();
    for (int i = 0; i < 1000; ++i)
        EXPECT_GE(g_evaluator.RandomGaussMagnitude(2.0), 0.0);
    EXPECT_EQ(g_evaluator.RandomGaussMagnitude(0.0), 0.0);
}

} // namespace
