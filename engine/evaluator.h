// The expression engine: one object, g_evaluator, that rewrites an expression text step
// by step until one number text (or a message) remains. Every engine step and every
// built-in function is a member, so they share the error text and flag and the limits.
// It knows nothing of windows; it only takes texts and gives texts.
#pragma once

#include "cstring.h"
#include "platform_types.h"

#include <cstdint>
#include <functional>

class CFlatText;

class CEvaluator {
public:
    CEvaluator();
    ~CEvaluator();

    // --- Number texts and scans (evaluator.cpp) ---------------------------------------
    BOOL IsIntegerLiteral(CString strText);
    BOOL FollowsExponentMark(CString strText, int nIndex);
    BOOL IsZeroLiteral(CString strText);
    int FindBinaryPlus(CString strText);
    int FindBinaryMinus(CString strText);

    // --- Evaluation driver (driver.cpp) -----------------------------------------------
    CString Evaluate(CString strExpression);
    void Normalize(CString* pText);
    BOOL ReduceInnermostBracket(CString* pText);
    BOOL ReduceBracketGroup(CString* pText, CString strName, CString strInner, int nStart, int nClose);
    CString GetFunctionName(CString strText, int nOpen, int* pnNameStart);

    // --- Splicing and substitution (substitution.cpp) ---------------------------------
    void Splice(CString* pText, CString strValue, int nStart, int nEnd);
    CString ReplaceRepeatedly(CString strFind, CString strReplace, CString strText);
    int ReplaceWholeWord(CString* pText, CString strName, CString strValue);

    // --- Flat evaluation (flat.cpp) ---------------------------------------------------
    // Every real a step writes keeps its full text; only the text the evaluation returns
    // is written for display, with six decimals.
    void EvaluateFlat(CString* pText);
    void EvaluateFlatForDisplay(CString* pText);
    // A run of signs right after "*", "/" or "^" becomes the one sign it amounts to, so
    // '2*--3' reads as '2*+3'.
    void FoldOperandSigns(CString* pText);

    // --- Products and quotients (products.cpp) ----------------------------------------
    BOOL MulDivStep(CString* pText);

    // --- Sums (sums.cpp) --------------------------------------------------------------
    CString Sum(CString strText);
    CString PopTerm(CString* pText);

    // --- Powers (powers.cpp) ----------------------------------------------------------
    int PowerStep(CString* pText);
    CString Power(CString strBase, CString strExponent);

    // --- Function dispatch (dispatch.cpp) ---------------------------------------------
    CString DispatchFunction(CString strName, CString strArgs);
    CString FuncPi(CString strArgs);
    CString PopArgument(CString& strList); // arguments.cpp

    // --- Built-in functions (functions/, a file per kind) -----------------------------
    CString FuncIf(CString strArgs);
    CString FuncExp(CString strArgs);
    CString FuncPercent(CString strArgs);
    CString FuncFactorial(CString strArgs);
    CString FuncLn(CString strArgs);
    CString FuncLog(CString strArgs);
    CString FuncLog10(CString strArgs);
    CString FuncSqrt(CString strArgs);
    CString FuncPow(CString strArgs);
    CString FuncPow10(CString strArgs);
    CString FuncSin(CString strArgs);
    CString FuncCos(CString strArgs);
    CString FuncTan(CString strArgs);
    CString FuncCtan(CString strArgs);
    CString FuncAtan(CString strArgs);
    CString FuncAsin(CString strArgs);
    CString FuncAcos(CString strArgs);
    CString FuncActan(CString strArgs);
    CString FuncDegree(CString strArgs);
    CString FuncRad(CString strArgs);
    CString FuncAbs(CString strArgs);
    CString FuncInt(CString strArgs);
    CString FuncFloor(CString strArgs);
    CString FuncSolve1(CString strArgs);
    CString FuncSolve2p(CString strArgs);
    CString FuncSolve2m(CString strArgs);
    CString FuncSum(CString strArgs);
    CString FuncMean(CString strArgs);
    CString FuncSigma(CString strArgs);
    CString FuncMin(CString strArgs);
    CString FuncMax(CString strArgs);
    CString FuncStudent(CString strArgs);
    CString FuncTrust(CString strArgs);
    CString FuncRand(CString strArgs);
    CString FuncGauss(CString strArgs);

    // Student t distribution (functions/student.cpp).
    double StudentCdf(int nDof, double dT);
    double StudentCdfScaled(double dX, double dS, int nN, double dMean);
    double StudentTwoSided(double dS, int nN, double dH);
    double StudentHalfWidth(double dS, int nN, double dP);

    // Random numbers from the generator state g_taus (functions/random.cpp).
    double RandomSigned();
    double RandomGaussMagnitude(double dSigma);
    double RandomGauss(double dMean, double dSigma);

private:
    // Shared steps of the handlers (functions/handler_steps.cpp): take the next argument off the list and evaluate it
    // flat (a failure inside it only sets the flag, the handler reads the text as left).
    CString TakeEvaluatedArgument(CString& strList);
    double TakeArgumentValue(CString& strList);
    // The whole part of the argument's value, clamped to 32 bits as atoi clamps. Its text
    // is not read with atoi: a value of 1e6 or more arrives in the exponent form. A value
    // that counts as a whole number is that number (whole_as_meant.h).
    int TakeWholeArgument(CString& strList);
    // The loop of the list functions: each evaluated argument up to the first empty one
    // goes to fnTake as its text, after *pnCount has counted it. FALSE, with the error set,
    // when an argument follows the last one the cap allows, which would be left out silently.
    BOOL TakeListValues(CString& strList, int* pnCount, const std::function<void(const CString&)>& fnTake);
    CString RefuseArgument(LPCSTR pszMessage);
    // functions/solvers.cpp
    CString SolveQuadratic(CString strArgs, BOOL bPlusRoot, LPCSTR pszZeroMessage,
                           LPCSTR pszDiscriminantMessage);

public:

    // --- State (set up in evaluator.cpp) ----------------------------------------------
    // The characters the scans compare against, one per role.
    struct OperatorChars {
        char plus;
        char minus;
        char expLower;
        char expUpper;
        char times;
        char divide;
        char power;
        char point;
        char close;
        char open;
    };

    CString m_strError;
    int m_bError;
    double m_dTiny;
    double m_dHuge;
    OperatorChars m_opChars;
    CString m_strBeforeName; // may stand just before a name replaced as a whole word
    CString m_strAfterName;  // may stand just after it; no "(", so a call is never replaced
    CString m_strNameEnd;    // ends a function name scanned backwards from its "("

private:
    // Character tests and number writing shared by the steps (evaluator.cpp).
    BOOL IsExponentSign(const CString& strText, int nIndex) const;
    BOOL IsOperatorSign(char ch, char chBefore) const;
    int FindOperatorSign(const CString& strText, char chSign) const;
    BOOL IsExponentMark(char ch) const;
    BOOL IsProductOperator(char ch) const;
    // IsIntegerLiteral without a copy of the text.
    BOOL IsIntegerText(const CString& strText) const;
    // An integer text whose value fits in 32 bits; any other text is computed as a real.
    BOOL IsIntegerOperand(const CString& strText);
    BOOL FitsIntegerRange(std::int64_t nValue) const;
    int FindTermEnd(const CString& strText, int nStart) const;
    CString IntegerText(int nValue) const;
    CString RealText(double dValue);
    CString RealStepSumText(double dValue);
    CString RealDisplayText(double dValue);
    // FALSE, with the error set, for an infinite or undefined value.
    BOOL IsWritableValue(double dValue);
    void ReportError(LPCSTR pszMessage);

    // A flat evaluation ends in a sum whose real total is written between steps or for
    // display (flat.cpp, sums.cpp).
    using RealWriter = CString (CEvaluator::*)(double);
    void EvaluateFlatWith(CString* pText, RealWriter writeReal);
    CString SumTerms(CString strText, RealWriter writeReal);

    // The passes of the driver and the steps of a flat evaluation, on a text being
    // rewritten from the left (driver.cpp, products.cpp, powers.cpp).
    BOOL ReduceInnermostBracketOn(CFlatText& text);
    BOOL ReduceBracketGroupOn(CFlatText& text, const CString& strName, CString strInner, int nStart, int nClose);
    CString GetFunctionNameOn(const CFlatText& text, int nOpen, int* pnNameStart) const;
    BOOL MulDivStepOn(CFlatText& text);
    int PowerStepOn(CFlatText& text);
    int FindPowerBaseStart(const CFlatText& text, int nPower) const;
    int FindPowerExponentEnd(const CFlatText& text, int nPower) const;

    // The power of two number texts, by the kind of base and exponent (powers.cpp).
    BOOL ExactIntegerPower(int nBase, int nExponent, int* pnResult) const;
    CString IntegerExponentPower(double dBase, double dExponent);
    CString RealExponentPower(double dBase, double dExponent);
};

extern CEvaluator g_evaluator;
