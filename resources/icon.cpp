// The application icon, a pocket calculator: a 32 x 32 and a 16 x 16 picture in 16 colours.
#include "resource_tables.h"

namespace {

// clang-format off
const char* const kIcon32[] = {
    "32 32 11 1",
    ". c None",
    "G c #000000",
    "O c #808000",
    "R c #800000",
    "d c #000080",
    "g c #C0C0C0",
    "k c #000000",
    "o c #FFFF00",
    "r c #FF0000",
    "s c #808080",
    "w c #FFFFFF",
    "................................",
    "....kkkkkkkkkkkkkkkkkkkkkkkk....",
    "....kddddddddddddddddddddddk....",
    "....kddddddddddddddddddddddk....",
    "....kddkkkkkkkkkkkkkkkkkkddk....",
    "....kddkggggggggggggggggkddk....",
    "....kddkgggggggggggggGGGkddk....",
    "....kddkgggggggggggggGgGkddk....",
    "....kddkgggggggggggggGGGkddk....",
    "....kddkkkkkkkkkkkkkkkkkkddk....",
    "....kddddddddddddddddddddddk....",
    "....kddddddddddddddddddddddk....",
    "....kddddddddddddddddddddddk....",
    "....kddwwwwdwwwwdwwwwdoooodk....",
    "....kddwwwwdwwwwdwwwwdoooodk....",
    "....kddssssdssssdssssdOOOOdk....",
    "....kddddddddddddddddddddddk....",
    "....kddwwwwdwwwwdwwwwdoooodk....",
    "....kddwwwwdwwwwdwwwwdoooodk....",
    "....kddssssdssssdssssdOOOOdk....",
    "....kddddddddddddddddddddddk....",
    "....kddwwwwdwwwwdwwwwdoooodk....",
    "....kddwwwwdwwwwdwwwwdoooodk....",
    "....kddssssdssssdssssdOOOOdk....",
    "....kddddddddddddddddddddddk....",
    "....kddwwwwdwwwwdwwwwdrrrrdk....",
    "....kddwwwwdwwwwdwwwwdrrrrdk....",
    "....kddssssdssssdssssdRRRRdk....",
    "....kddddddddddddddddddddddk....",
    "....kddddddddddddddddddddddk....",
    "....kkkkkkkkkkkkkkkkkkkkkkkk....",
    "................................"
};

// Both pictures are in XPM form. The first string gives width, height, number of colours and
// characters per pixel. Each colour string then maps one character to a colour, with None meaning
// transparent, and each string after those is one row of pixels, so this picture has 16 rows of 16
// characters.
const char* const kIcon16[] = {
    "16 16 7 1",
    ". c None",
    "d c #000080",
    "g c #C0C0C0",
    "k c #000000",
    "o c #FFFF00",
    "r c #FF0000",
    "w c #FFFFFF",
    "..kkkkkkkkkkkk..",
    "..kddddddddddk..",
    "..kdkkkkkkkkdk..",
    "..kdkggggggkdk..",
    "..kdkkkkkkkkdk..",
    "..kddddddddddk..",
    "..kdwwwwwwdook..",
    "..kdwwwwwwdook..",
    "..kdwwwwwwdook..",
    "..kdwwwwwwdook..",
    "..kdwwwwwwdook..",
    "..kdwwwwwwdook..",
    "..kdwwwwwwdrrk..",
    "..kdwwwwwwdrrk..",
    "..kddddddddddk..",
    "..kkkkkkkkkkkk.."
};
// clang-format on

} // namespace

// One entry pairs IDR_MAINFRAME with the larger and then the smaller picture.
std::span<const IconResource> BrimloxIcons()
{
    // A function-local static, built once on the first call, so the returned span stays valid
    // until the program ends and every caller sees the same entry.
    static const IconResource icons[] = {{IDR_MAINFRAME, kIcon32, kIcon16}};
    return icons;
}
