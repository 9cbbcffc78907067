// The messages the engine and the built-in functions show the user after " = ". They are
// the system's own texts, kept exactly as they stand, misspellings included.
#pragma once

#include "platform_types.h"

namespace messages {

// Evaluation as a whole.
constexpr LPCSTR kTooBigOrTricky = "Too big or tricky expression to handle.";
// There are two texts, one for each way brackets fail to pair: a ")" with no opener, and a "("
// with no closer.
constexpr LPCSTR kNoOpenBracket = "There is no ( bracket corresponding to close.";
constexpr LPCSTR kNoCloseBracket = "There is no ) bracket corresponding to open.";
// A function name goes between this text and the next. This one ends with a space and the next
// begins with one, so the name needs no spacing of its own.
constexpr LPCSTR kFunctionNotSupportedBefore = "The function name ";
constexpr LPCSTR kFunctionNotSupportedAfter = " is not supported";

// Arithmetic steps.
constexpr LPCSTR kDivideByIntegerZero = "Attempt to devide by integer zero.";
// Reported when a real divisor's magnitude is below m_dTiny. A zero divisor between two integer
// operands gets the integer message instead.
constexpr LPCSTR kDivideByTechnicalZero = "Attempt to devide by technical zerro.";
// Reported when the values of a power pass m_dHuge. This includes the infinity of a zero base with
// a negative exponent, such as 0^-1.
constexpr LPCSTR kTooLargeNumber = "Too large number";
// Reported for a base of 0 or below whose exponent is not an integer text and does not count as a
// whole number.
constexpr LPCSTR kPowOfNegativeDouble = "Pow of negative double";
constexpr LPCSTR kUndefinedResult = "Undefined result.";

// Elementary functions.
constexpr LPCSTR kExpTooBig = "Too big argument for exp().";
constexpr LPCSTR kLogWrongArgument = "Attempt to take logariphm of wrong argument.";
constexpr LPCSTR kLogWrongBase = "Attempt to take logariphm of wrong base.";
constexpr LPCSTR kSqrtNegative = "Attempt to take sqrt from negative number.";
constexpr LPCSTR kFloatPowerNegative = "Attempt to take float power of negative number.";
constexpr LPCSTR kPow10TooLarge = "Attempt to take power of 10 for too large number.";
constexpr LPCSTR kFactorialNegative = "Attempt to take factorial of negative number.";
constexpr LPCSTR kFactorialTooLarge = "Attempt to take factorial of too large number.";
constexpr LPCSTR kAsinRange = "Argument of asin is out of -1 - 1 range.";
constexpr LPCSTR kAcosRange = "Argument of acos is out of -1 - 1 range.";

// Statistics.
constexpr LPCSTR kMeanNoArguments = "There must be at least one argument in mean function.";
constexpr LPCSTR kSigmaNoArguments = "There must be at least 1 argyument in sigma function";

// Equation solvers.
constexpr LPCSTR kSolve1NearZero = "Attempt to devide on too close to 0 at solve1 function.";
constexpr LPCSTR kSolve2pNearZero = "Attempt to devide on too close to 0 at solve2p function.";
constexpr LPCSTR kSolve2pDiscriminant = "Discriminant is less than 0 at solve2p function.";
constexpr LPCSTR kSolve2mNearZero = "Attempt to devide on too close to 0 at solve2m function.";
constexpr LPCSTR kSolve2mDiscriminant = "Discriminant is less than 0 at solve2m function.";

} // namespace messages
