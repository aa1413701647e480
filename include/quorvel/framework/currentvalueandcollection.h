#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "quorvel/export.h"

/// Whether first <= position < end; logs "failure" if not.
QV_API bool SupportPosition_Check(int position, std::ptrdiff_t first, std::ptrdiff_t end);

/// A current value with the values on offer. An edit at a position where it is impossible logs "failure", returns
/// false and changes nothing; no edit touches the current value.
template <class T>
class CCurrentValueAndCollection {
public:
    bool Support_RemoveAt(int position) {
        if (!SupportPosition_Check(position, 0, std::ssize(m_Support))) return false;
        m_Support.erase(m_Support.begin() + position);
        return true;
    }

    bool Support_MoveUp(int position) {
        if (!SupportPosition_Check(position, 1, std::ssize(m_Support))) return false;
        std::swap(m_Support[position - 1], m_Support[position]);
        return true;
    }

    bool Support_MoveDown(int position) {
        if (!SupportPosition_Check(position, 0, std::ssize(m_Support) - 1)) return false;
        std::swap(m_Support[position], m_Support[position + 1]);
        return true;
    }

    T m_Current{};             ///< Need not be in the list.
    std::vector<T> m_Support;  ///< In display order.
};
