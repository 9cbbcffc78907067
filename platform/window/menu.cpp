// Menus as item lists.
#include "framework.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    // A separator is stored with id 0 and no text, whatever id and string are passed. For other
    // items a null string becomes empty text.
    if (nFlags & MF_SEPARATOR)
        m_items.push_back(Item{nFlags, 0, std::string()});
    else
        m_items.push_back(Item{nFlags, nIDNewItem, lpszNewItem ? lpszNewItem : ""});
    return TRUE;
}

const CMenu::Item* CMenu::FindItem(UINT nIDItem, UINT nFlags) const
{
    // MF_BYPOSITION picks the item at that index. Otherwise the first non-separator with the id
    // wins, so a repeated id resolves to the earliest item.
    if (nFlags & MF_BYPOSITION)
        return nIDItem < m_items.size() ? &m_items[nIDItem] : nullptr;
    for (const Item& item : m_items)
        if (!(item.nFlags & MF_SEPARATOR) && item.nID == nIDItem)
            return &item;
    return nullptr;
}

BOOL CMenu::EnableMenuItem(UINT nIDItem, UINT nEnable)
{
    // Only the gray and disabled bits change. The result is the previous value of those bits, or
    // -1 when no item matches.
    auto* item = const_cast<Item*>(FindItem(nIDItem, nEnable & MF_BYPOSITION));
    if (!item)
        return -1;
    const UINT previous = item->nFlags & (MF_GRAYED | MF_DISABLED);
    item->nFlags = (item->nFlags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(previous);
}

int CMenu::GetMenuItemCount() const
{
    return static_cast<int>(m_items.size());
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    // An index out of range gives -1 cast to UINT. A separator gives 0, its stored id.
    if (nPos < 0 || static_cast<size_t>(nPos) >= m_items.size())
        return static_cast<UINT>(-1);
    return static_cast<UINT>(m_items[static_cast<size_t>(nPos)].nID);
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const Item* item = FindItem(nID, nFlags);
    return item ? (item->nFlags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) : static_cast<UINT>(-1);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const Item* item = FindItem(nIDItem, nFlags);
    // When no item matches, the string is left empty and the count returned is 0.
    rString = item ? item->text.c_str() : "";
    return rString.GetLength();
}
