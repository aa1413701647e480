#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "tolvane/log.h"

/// A current value with the values on offer. An edit at a position where it is impossible logs "failure", returns
/// false and changes nothing; no edit touches the current value.
template <class T>
class CCurrentValueAndCollection {
public:
    bool Support_RemoveAt(int position) {
        if (!IsWithin(position, 0, std::ssize(m_Support))) return Failure(TOLVANE_HERE);
        m_Support.erase(m_Support.begin() + position);
        return true;
    }

    bool Support_MoveUp(int position) {
        if (!IsWithin(position, 1, std::ssize(m_Support))) return Failure(TOLVANE_HERE);
        std::swap(m_Support[position - 1], m_Support[position]);
        return true;
    }

    bool Support_MoveDown(int position) {
        if (!IsWithin(position, 0, std::ssize(m_Support) - 1)) return Failure(TOLVANE_HERE);
        std::swap(m_Support[position], m_Support[position + 1]);
        return true;
    }

    T m_Current{};             ///< Need not be in the list.
    std::vector<T> m_Support;  ///< In display order.

private:
    static bool IsWithin(int position, std::ptrdiff_t first, std::ptrdiff_t end) {
        return position >= first && position < end;
    }

    static bool Failure(const tolvane::Site& site) {
        tolvane::Push(site, tolvane::Severity::Error, "failure");
        return false;
    }
};
