// Menus as item lists.
#include "framework.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    // A separator stores id 0 and empty text whatever is passed, so lookups by command skip it and
    // GetMenuItemID reports 0.
    if (nFlags & MF_SEPARATOR)
        m_items.push_back(Item{nFlags, 0, std::string()});
    else
        m_items.push_back(Item{nFlags, nIDNewItem, lpszNewItem ? lpszNewItem : ""});
    return TRUE;
}

const CMenu::Item* CMenu::FindItem(UINT nIDItem, UINT nFlags) const
{
    // By position, nIDItem is an index; one past the end gives null.
    if (nFlags & MF_BYPOSITION)
        return nIDItem < m_items.size() ? &m_items[nIDItem] : nullptr;
    // By command, the first matching item wins, so a later duplicate id is never found.
    for (const Item& item : m_items)
        if (!(item.nFlags & MF_SEPARATOR) && item.nID == nIDItem)
            return &item;
    return nullptr;
}

int CMenu::GetMenuItemCount() const
{
    return static_cast<int>(m_items.size());
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (nPos < 0 || static_cast<size_t>(nPos) >= m_items.size())
        return static_cast<UINT>(-1);
    return static_cast<UINT>(m_items[static_cast<size_t>(nPos)].nID);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const Item* item = FindItem(nIDItem, nFlags);
    // An item not found leaves rString empty and returns 0.
    rString = item ? item->text.c_str() : "";
    return rString.GetLength();
}
