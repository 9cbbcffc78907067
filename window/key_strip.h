// One row of keys that the main dialog paints on its own client area; the keys are not
// windows. A strip spreads its captions over a fixed width, paints them raised or sunken,
// tells which key lies under a point, lights the key under the mouse and hands out the
// caption of the lit key on a click. It knows nothing of the fields the captions go into.
#pragma once

#include "framework.h"

class CKeyStrip {
public:
    CKeyStrip();
    ~CKeyStrip();

    void SetGeometry(int nLeft, int nTop, int nSpan);
    void Init(int nLeft, int nTop, int nSpan, int nFontHeight, int nFontWeight,
              COLORREF crText, COLORREF crNormal, COLORREF crHover, COLORREF crPressed);
    void SetCaptions(CString& strList);

    int MeasureText(CDC* pDC, CFont* pFont, const CString& strText, int* pnHeight);
    int MeasurePaddedCaption(CDC* pDC, CFont* pFont, const CString& strCaption);
    void ComputeGap(CDC* pDC, CFont* pFont);
    void Layout(CDC* pDC);

    void Draw(CDC* pDC);
    void DrawKeyNormal(CDC* pDC, int nKey);
    void DrawKeyHover(CDC* pDC, int nKey);
    void DrawKeyPressed(CDC* pDC, int nKey);

    int HitTest(int x, int y);
    // The row just below the painted keys, which still answers for them.
    int KeyBottom() const;
    void TrackHover(CDC* pDC, CPoint& point);
    BOOL PressHoverKey(CDC* pDC, CString& strCaption);

    CStringArray m_captions;
    CUIntArray m_keyPos;
    CUIntArray m_keyLen;
    int m_nSpan;
    int m_nTextHeight;
    int m_nLeft;
    int m_nTop;
    CFont m_font;
    COLORREF m_crNormal;
    COLORREF m_crHover;
    COLORREF m_crPressed;
    COLORREF m_crText;
    int m_nKeys;
    int m_nCursor;
    CString m_strCaption;
    CString m_strPadded;
    RECT m_rcKey;
    double m_dGap;
    int m_nHover;

private:
    void DrawKey(CDC* pDC, int nKey, COLORREF crBackground, UINT nEdge);
};

extern CKeyStrip g_stripDigits;
extern CKeyStrip g_stripLower;
extern CKeyStrip g_stripUpper;
extern CKeyStrip g_stripFunctions1;
extern CKeyStrip g_stripFunctions2;

// The five strips in the order in which they are configured, laid out, painted and asked.
inline CKeyStrip* const g_keyStrips[] = {&g_stripDigits, &g_stripLower, &g_stripUpper,
                                         &g_stripFunctions1, &g_stripFunctions2};
