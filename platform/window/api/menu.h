// A menu as a list of items (text, command id, flags). The layer shows it as a popup; the
// window code appends to it and reads it back as on the platform.
#pragma once

#include "win_constants.h"

#include <string>
#include <vector>

class CMenu {
public:
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
    int GetMenuItemCount() const;
    // The command id of the item at nPos, 0 for a separator, -1 past the end.
    UINT GetMenuItemID(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;

    struct Item {
        UINT nFlags;
        UINT_PTR nID;
        std::string text;
    };
    const std::vector<Item>& Items() const { return m_items; }

private:
    const Item* FindItem(UINT nIDItem, UINT nFlags) const;

    std::vector<Item> m_items;
};
