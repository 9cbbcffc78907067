// The key strip on its own: caption splitting, the layout arithmetic over a device
// context whose text measure is known, the hit-test bounds and the hover machine.
#include "key_strip.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character measures 10 x 16 pixels, so " ab " is 40 wide.
constexpr int kCharWidth = 10;
// With kCharWidth, this is the only measure the test device context reports; the strip's text
// height must come out as this 16.
constexpr int kCharHeight = 16;

// Copies the captions into plain strings so whole lists can be compared in one expectation.
std::vector<std::string> CaptionsOf(const CKeyStrip& strip)
{
    std::vector<std::string> captions;
    for (int i = 0; i < strip.m_captions.GetSize(); ++i)
        captions.push_back(strip.m_captions[i].str());
    return captions;
}

class KeyStripTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // MFC is initialised once for the whole suite, before any strip is built.
        AfxWinInit();
        AfxSetResourceModule(AfxGetModuleResources());
    }

    // A strip laid out without a font of its own, so the fixed measure applies.
    void LayOut(int nLeft, int nTop, int nSpan, const char* pszCaptions)
    {
        m_strip.SetGeometry(nLeft, nTop, nSpan);
        CString strList = pszCaptions;
        // SetCaptions takes the list by reference and removes from it what it uses.
        m_strip.SetCaptions(strList);
        // Layout must come after SetGeometry and SetCaptions, because it reads both.
        m_strip.Layout(&m_dc);
    }

    std::vector<int> Positions() const
    {
        std::vector<int> positions;
        for (int i = 0; i < m_strip.m_keyPos.GetSize(); ++i)
            positions.push_back(static_cast<int>(m_strip.m_keyPos[i]));
        return positions;
    }

    afxtest::CFixedMeasureDC m_dc{kCharWidth, kCharHeight};
    CKeyStrip m_strip;
};

TEST_F(KeyStripTest, SplitsCaptionsAtTildesThatFollowText)
{
    struct Row {
        const char* list;
        std::vector<std::string> captions;
        const char* why;
    };
    const Row rows[] = {
        {"a~b~c", {"a", "b", "c"}, ""},
        {"a~~b", {"a", "~b"}, "a tilde that starts the rest stays in the caption"},
        {"a~b~", {"a", "b"}, "a tilde at the very end is dropped"},
        {"~a~b", {"~a~b"}, "a leading tilde makes the whole list one caption"},
        {"", {}, "no captions, no keys"},
        {"~", {"~"}, ""},
    };
    for (const Row& row : rows) {
        CString strList = row.list;
        m_strip.SetCaptions(strList);
        EXPECT_EQ(CaptionsOf(m_strip), row.captions) << row.list << " " << row.why;
        EXPECT_EQ(m_strip.m_nKeys, static_cast<int>(row.captions.size())) << row.list;
        // When every caption fits, the list is left empty.
        EXPECT_TRUE(strList.IsEmpty()) << row.list;
    }
}

TEST_F(KeyStripTest, TakesAtMostTwoHundredCaptionsAndLeavesTheRestInTheList)
{
    CString strList;
    for (int i = 0; i < 201; ++i)
        strList += (i > 0 ? "~p" : "p") + CString(std::to_string(i));
    m_strip.SetCaptions(strList);
    EXPECT_EQ(m_strip.m_nKeys, 200);
    EXPECT_EQ(m_strip.m_captions[199], "p199");
    // The 201st caption stays in the list without its leading tilde.
    EXPECT_EQ(strList, "p200");
}

TEST_F(KeyStripTest, SpreadsKeysSoTheRowFillsItsSpan)
{
    struct Row {
        int nSpan;
        const char* captions;
        std::vector<int> positions;
        const char* why;
    };
    // Padded widths: " a " is 30, " bb " 40, " ccc " 50.
    const Row rows[] = {
        {300, "a~bb~ccc", {100, 220, 350}, "gap (300 - 120) / 2 = 90; last key ends at 400"},
        {301, "a~bb~ccc", {100, 220, 351}, "gap 90.5: the accumulated gap is truncated, 90 then 181"},
        {101, "a~a~a~a", {100, 124, 148, 171}, "gap -19/3: keys overlap, truncation toward zero"},
        {120, "a~a~a~a", {100, 130, 160, 190}, "no gap: keys touch"},
        {500, "ccc", {100}, "one key stands at the left edge whatever the span"},
        {500, "", {}, "no keys"},
    };
    for (const Row& row : rows) {
        LayOut(100, 40, row.nSpan, row.captions);
        EXPECT_EQ(Positions(), row.positions) << row.captions << " over " << row.nSpan << ": " << row.why;
        EXPECT_EQ(m_strip.m_keyLen.GetSize(), static_cast<int>(row.positions.size()));
        if (m_strip.m_nKeys > 1) {
            const int nLast = m_strip.m_nKeys - 1;
            // With two or more keys, the last key always ends exactly at left + span, whatever the
            // truncation.
            EXPECT_EQ(static_cast<int>(m_strip.m_keyPos[nLast] + m_strip.m_keyLen[nLast]), 100 + row.nSpan)
                << row.captions << " over " << row.nSpan;
        }
    }
    LayOut(100, 40, 300, "a~bb~ccc");
    EXPECT_EQ(m_strip.m_nTextHeight, kCharHeight);
    // The second key, " bb ", measures 4 × 10 = 40.
    EXPECT_EQ(static_cast<int>(m_strip.m_keyLen[1]), 40);
}

TEST_F(KeyStripTest, HitTestBoundsAreInclusiveAndTheLeftKeyWins)
{
    // The x bounds are inclusive on both sides, so key 0 covers 100 to 130 and shares x=130 with
    // key 1; the last key reaches 220.
    LayOut(100, 40, 120, "a~a~a~a"); // keys at 100, 130, 160, 190, each 30 wide, y 40 to 66
    struct Row {
        int x;
        int y;
        int key;
        const char* why;
    };
    const Row rows[] = {
        {100, 40, 0, "top left corner"},
        {115, 66, 0, "the row just below the painted key belongs to it"},
        {115, 67, -1, "two rows below"},
        {115, 39, -1, "above the strip"},
        {130, 50, 0, "the column right of key 0 is where key 1 starts: the left key wins"},
        {131, 50, 1, ""},
        {220, 50, 3, "one pixel right of the last key"},
        {221, 50, -1, ""},
        {99, 50, -1, "left of the strip"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(m_strip.HitTest(row.x, row.y), row.key) << row.x << "," << row.y << " " << row.why;

    LayOut(100, 40, 120, "");
    // With no keys, every point answers -1.
    EXPECT_EQ(m_strip.HitTest(100, 40), -1) << "a strip without keys answers no key";
}

TEST_F(KeyStripTest, HoverFollowsTheMouseAndAPressHandsOutTheLitCaption)
{
    LayOut(100, 40, 300, "a~bb~ccc"); // keys at 100, 220, 350
    struct Step {
        CPoint point;
        int hover;
        const char* why;
    };
    const Step steps[] = {
        {CPoint(110, 50), 0, "onto key 0"},
        {CPoint(120, 50), 0, "within key 0"},
        {CPoint(360, 50), 2, "straight to key 2"},
        {CPoint(300, 50), -1, "into the space between keys"},
        {CPoint(230, 45), 1, "onto key 1"},
        {CPoint(230, 90), -1, "below the strip"},
    };
    for (const Step& step : steps) {
        CPoint point = step.point;
        // TrackHover sets m_nHover to the key under the point, or to -1 between keys and off the
        // strip.
        m_strip.TrackHover(&m_dc, point);
        EXPECT_EQ(m_strip.m_nHover, step.hover) << step.why;
    }

    CString strCaption = "stale";
    // The last step left the mouse below the strip, so there is no lit key and PressHoverKey
    // reports false.
    EXPECT_FALSE(m_strip.PressHoverKey(&m_dc, strCaption));
    EXPECT_TRUE(strCaption.IsEmpty()) << "no lit key gives an empty caption";

    CPoint onKey1(230, 45);
    m_strip.TrackHover(&m_dc, onKey1);
    // Pressing hands out the caption of the lit key, and the key stays lit afterwards.
    EXPECT_TRUE(m_strip.PressHoverKey(&m_dc, strCaption));
    EXPECT_EQ(strCaption, "bb");
    EXPECT_EQ(m_strip.m_nHover, 1) << "a press keeps the key lit";
}

} // namespace
