// Growable arrays in the shape of the framework's CStringArray and CUIntArray.
// Every index is checked: one outside the array raises CInvalidArgException.
#pragma once

#include "cstring.h"

#include <vector>

template <typename T>
class CCheckedArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_items.empty(); }

    const T& GetAt(int nIndex) const { return m_items[CheckedIndex(nIndex)]; }
    T& ElementAt(int nIndex) { return m_items[CheckedIndex(nIndex)]; }
    void SetAt(int nIndex, const T& value) { m_items[CheckedIndex(nIndex)] = value; }
    const T& operator[](int nIndex) const { return GetAt(nIndex); }
    T& operator[](int nIndex) { return ElementAt(nIndex); }

    // Adds at the end and returns the new element's index.
    int Add(const T& value)
    {
        m_items.push_back(value);
        return GetUpperBound();
    }
    // Inserts before nIndex; an index at or past the end grows the array to reach it.
    void InsertAt(int nIndex, const T& value)
    {
        if (nIndex < 0)
            throw CInvalidArgException();
        if (static_cast<size_t>(nIndex) >= m_items.size())
            m_items.resize(static_cast<size_t>(nIndex));
        m_items.insert(m_items.begin() + nIndex, value);
    }
    void RemoveAt(int nIndex, int nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nIndex + static_cast<long long>(nCount) > GetSize())
            throw CInvalidArgException();
        m_items.erase(m_items.begin() + nIndex, m_items.begin() + nIndex + nCount);
    }
    void RemoveAll() { m_items.clear(); }
    void SetSize(int nNewSize)
    {
        if (nNewSize < 0)
            throw CInvalidArgException();
        m_items.resize(static_cast<size_t>(nNewSize));
    }

private:
    size_t CheckedIndex(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= GetSize())
            throw CInvalidArgException();
        return static_cast<size_t>(nIndex);
    }

    std::vector<T> m_items;
};

class CStringArray : public CCheckedArray<CString> {};
class CUIntArray : public CCheckedArray<UINT> {};
