#include "key_strip.h"

#include <cmath>

namespace {

// A strip takes at most this many captions; the rest of the list gets no key.
constexpr int kMaxCaptions = 200;
// A key is this much taller than its caption's text.
constexpr int kKeyPadding = 10;
constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

} // namespace

CKeyStrip::CKeyStrip()
    : m_nSpan(0), m_nTextHeight(0), m_nLeft(0), m_nTop(0), m_crNormal(0), m_crHover(0),
      m_crPressed(0), m_crText(0), m_nKeys(0), m_nCursor(0), m_rcKey{0, 0, 0, 0}, m_dGap(0.0),
      m_nHover(-1)
{
}

CKeyStrip::~CKeyStrip()
{
    m_captions.RemoveAll();
}

void CKeyStrip::SetGeometry(int nLeft, int nTop, int nSpan)
{
    m_nLeft = nLeft;
    m_nTop = nTop;
    m_nSpan = nSpan;
}

void CKeyStrip::Init(int nLeft, int nTop, int nSpan, int nFontHeight, int nFontWeight,
                     COLORREF crText, COLORREF crNormal, COLORREF crHover, COLORREF crPressed)
{
    SetGeometry(nLeft, nTop, nSpan);
    // A strip configured again (each run of the dialog) lets its earlier font go first.
    m_font.DeleteObject();
    m_font.Attach(::CreateFontA(nFontHeight, 0, 0, 0, nFontWeight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_SWISS, "Times"));
    m_crText = crText;
    m_crNormal = crNormal;
    m_crHover = crHover;
    m_crPressed = crPressed;
    m_nHover = -1;
}

// Splits the '~'-separated list, consuming it. A '~' separates only when something stands
// before it, so no caption is ever empty; a leading '~' stays in the last caption.
void CKeyStrip::SetCaptions(CString& strList)
{
    m_captions.RemoveAll();
    int nPieces = 0;
    while (!strList.IsEmpty()) {
        if (nPieces >= kMaxCaptions)
            break;
        const int nTilde = strList.Find("~");
        if (nTilde >= 1) {
            m_strCaption = strList.Left(nTilde);
            strList = strList.Right(strList.GetLength() - nTilde - 1);
        } else {
            m_strCaption = strList;
            strList.Empty();
        }
        m_captions.Add(m_strCaption);
        ++nPieces;
    }
    m_nKeys = m_captions.GetSize();
}

int CKeyStrip::MeasureText(CDC* pDC, CFont* pFont, const CString& strText, int* pnHeight)
{
    if (pFont != nullptr && pFont->GetSafeHandle() != nullptr)
        ::SelectObject(pDC->m_hDC, pFont->GetSafeHandle());
    SIZE size{0, 0};
    ::GetTextExtentPoint32A(pDC->m_hDC, strText, strText.GetLength(), &size);
    *pnHeight = size.cy;
    return size.cx;
}

int CKeyStrip::MeasurePaddedCaption(CDC* pDC, CFont* pFont, const CString& strCaption)
{
    int nHeight = 0;
    return MeasureText(pDC, pFont, " " + strCaption + " ", &nHeight);
}

// The gap spreads the keys so that the row exactly fills the span; it is negative, and
// keys overlap, when the captions are wider than the span. A lone key needs no gap.
void CKeyStrip::ComputeGap(CDC* pDC, CFont* pFont)
{
    m_nKeys = m_captions.GetSize();
    if (m_nKeys < 2) {
        m_dGap = 0.0;
        return;
    }
    double dWidths = 0.0;
    for (int i = 0; i < m_nKeys; ++i)
        dWidths += MeasurePaddedCaption(pDC, pFont, m_captions[i]);
    m_dGap = (static_cast<double>(m_nSpan) - dWidths) / static_cast<double>(m_nKeys - 1);
}

// Places every key once. The accumulated gap i * m_dGap is truncated as a whole rather
// than gap by gap, so the last key's right edge is at most one pixel off the span's end.
void CKeyStrip::Layout(CDC* pDC)
{
    m_keyPos.RemoveAll();
    m_keyLen.RemoveAll();
    ComputeGap(pDC, &m_font);
    m_nCursor = m_nLeft;
    int nSum = m_nLeft;
    for (int i = 0; i < m_nKeys; ++i) {
        m_strCaption = m_captions[i];
        m_strPadded = " " + m_strCaption + " ";
        const int nWidth = MeasureText(pDC, &m_font, m_strPadded, &m_nTextHeight);
        m_keyPos.Add(static_cast<UINT>(m_nCursor));
        m_keyLen.Add(static_cast<UINT>(nWidth));
        nSum += nWidth;
        m_nCursor = nSum + static_cast<int>(std::trunc((i + 1) * m_dGap));
    }
}

void CKeyStrip::Draw(CDC* pDC)
{
    pDC->SetBkMode(TRANSPARENT);
    for (int i = 0; i < m_nKeys; ++i)
        DrawKeyNormal(pDC, i);
}

void CKeyStrip::DrawKeyNormal(CDC* pDC, int nKey)
{
    DrawKey(pDC, nKey, m_crNormal, EDGE_RAISED);
}

void CKeyStrip::DrawKeyHover(CDC* pDC, int nKey)
{
    DrawKey(pDC, nKey, m_crHover, EDGE_RAISED);
}

void CKeyStrip::DrawKeyPressed(CDC* pDC, int nKey)
{
    DrawKey(pDC, nKey, m_crPressed, EDGE_SUNKEN);
}

void CKeyStrip::DrawKey(CDC* pDC, int nKey, COLORREF crBackground, UINT nEdge)
{
    pDC->SetBkMode(TRANSPARENT);
    m_strCaption = m_captions[nKey];
    const int nLeft = static_cast<int>(m_keyPos[nKey]);
    ::SetRect(&m_rcKey, nLeft, m_nTop, nLeft + static_cast<int>(m_keyLen[nKey]), KeyBottom());
    {
        CBrush brush(crBackground);
        ::FillRect(pDC->m_hDC, &m_rcKey, static_cast<HBRUSH>(brush.GetSafeHandle()));
    }
    ::DrawEdge(pDC->m_hDC, &m_rcKey, nEdge, BF_RECT);
    if (m_font.GetSafeHandle() != nullptr)
        pDC->SelectObject(&m_font);
    pDC->SetTextColor(m_crText);
    pDC->DrawText(m_strCaption, &m_rcKey, kCaptionFormat);
}

int CKeyStrip::KeyBottom() const
{
    return m_nTop + m_nTextHeight + kKeyPadding;
}

// Every bound is inclusive: the column right of a key and the row below it still answer
// for it, and where keys touch or overlap the left one wins.
int CKeyStrip::HitTest(int x, int y)
{
    if (y < m_nTop || y > KeyBottom())
        return -1;
    if (m_nKeys < 1)
        return -1;
    for (int i = 0; i < m_nKeys; ++i) {
        const int nLeft = static_cast<int>(m_keyPos[i]);
        if (x >= nLeft && x <= nLeft + static_cast<int>(m_keyLen[i]))
            return i;
    }
    return -1;
}

void CKeyStrip::TrackHover(CDC* pDC, CPoint& point)
{
    const int nKey = HitTest(point.x, point.y);
    if (nKey == m_nHover)
        return;
    if (nKey == -1) {
        DrawKeyNormal(pDC, m_nHover);
    } else {
        DrawKeyHover(pDC, nKey);
        if (m_nHover != -1)
            DrawKeyNormal(pDC, m_nHover);
    }
    m_nHover = nKey;
}

// The key pressed is the one the last mouse move lit; the click point is not tested again.
BOOL CKeyStrip::PressHoverKey(CDC* pDC, CString& strCaption)
{
    if (m_nHover < 0) {
        strCaption.Empty();
        return FALSE;
    }
    strCaption = m_captions[m_nHover];
    DrawKeyPressed(pDC, m_nHover);
    return TRUE;
}
