// Where the five key strips of the main dialog stand, how their captions look and what
// they hold. The positions are client-area pixels; the font height is a cell height.
#pragma once

#include "framework.h"

struct KeyStripSetup {
    int nLeft;
    int nTop;
    int nSpan;
    int nFontHeight;
    int nFontWeight;
    COLORREF crText;
    LPCSTR pszCaptions; // '~'-separated, in key order
};

constexpr int kKeyStripCount = 5;

// In the order of g_keyStrips: digits, lower case, upper case, two rows of functions.
inline constexpr KeyStripSetup kKeyStripSetups[kKeyStripCount] = {
    {180, 40, 615, 28, 450, RGB(0, 25, 55), "1~2~3~4~5~6~7~8~9~0~.~e~+~-~*~/~^~(~)~()~,~;~=~del"},
    {240, 80, 500, 16, 450, RGB(0, 0, 255), "a~b~c~d~e~f~g~h~i~j~k~l~m~n~o~p~q~r~s~t~u~v~w~x~y~z"},
    {240, 110, 500, 16, 450, RGB(0, 0, 255), "A~B~C~D~E~F~G~H~I~J~K~L~M~N~O~P~Q~R~S~T~U~V~W~X~Y~Z"},
    {185, 140, 610, 16, 450, RGB(155, 0, 255),
     "ln()~exp()~log10()~pow10()~sin()~cos()~tan()~asin()~acos()~atan()~sqrt()~abs()~int()~floor()"},
    {185, 170, 500, 16, 450, RGB(155, 0, 255),
     "rad()~degree()~pi~!()~%()~sum()~mean()~sigma()~min()~max()~student()~trust()"},
};

// Every strip's key backgrounds: at rest, under the mouse, pressed.
constexpr COLORREF kKeyColourNormal = RGB(200, 215, 210);
constexpr COLORREF kKeyColourHover = RGB(240, 245, 250);
constexpr COLORREF kKeyColourPressed = RGB(120, 135, 120);
