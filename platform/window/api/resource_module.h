// The shapes of the program's resources: dialog templates, strings and icons, held as
// constant tables. The program's resources library defines AfxGetModuleResources(); the
// layer's main() hands its tables to AfxSetResourceModule before anything is created.
#pragma once

#include "win_types.h"

#include <span>

// One control of a dialog template, its rectangle in dialog units.
struct DialogItemTemplate {
    int id;
    const char* className; // "edit", "button" or "static"
    const char* text;      // for an SS_ICON static: the icon's resource id, as "#128"
    int x;
    int y;
    int cx;
    int cy;
    DWORD style;
};

struct DialogTemplate {
    UINT id;
    const char* title;
    const char* fontFace;
    int fontPointSize;
    int fontWeight;
    DWORD style;
    DWORD exStyle;
    int x;
    int y;
    int cx;
    int cy;
    std::span<const DialogItemTemplate> items; // in Tab order
};

struct StringResource {
    UINT id;
    const char* text;
};

// An icon in two sizes, each an XPM picture.
struct IconResource {
    UINT id;
    const char* const* xpmBig;   // 32 x 32
    const char* const* xpmSmall; // 16 x 16
};

struct ResourceModule {
    std::span<const DialogTemplate> dialogs;
    std::span<const StringResource> strings;
    std::span<const IconResource> icons;
};

void AfxSetResourceModule(const ResourceModule& module);
const ResourceModule& AfxGetResourceModule();

// Defined by the program's resources library.
const ResourceModule& AfxGetModuleResources();
