// The string table.
#include "resource_tables.h"

std::span<const StringResource> BrimloxStrings()
{
    // Static storage keeps the array alive, so the span returned below stays valid after the call.
    static const StringResource strings[] = {
        {IDS_ABOUTBOX, "&About Brimlox..."},
        {AFX_IDS_APP_TITLE, "Brimlox"},
    };
    return strings;
}
