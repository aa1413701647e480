#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <utility>

#include "tolvane/log.h"

/// A counted array on the heap. It owns the array, but not what pointer elements point to. Every addition moves the
/// elements, so a pointer into the array is good only until the next change.
template <class T>
struct SBufferData {
    using value_type = T;

    T* buffer = nullptr;  ///< Null when empty.
    int count = 0;

    SBufferData() = default;
    SBufferData(const SBufferData& other) {
        if (!Elements_Add(other.buffer, other.count)) throw std::bad_alloc();
    }
    SBufferData(SBufferData&& other) noexcept
        : buffer(std::exchange(other.buffer, nullptr)), count(std::exchange(other.count, 0)) {}
    SBufferData& operator=(SBufferData other) noexcept {
        std::swap(buffer, other.buffer);
        std::swap(count, other.count);
        return *this;
    }
    ~SBufferData() { delete[] buffer; }

    /// An uninitialised array for delete[]. Logs and gives null when `n` is negative or memory is short.
    static T* New_ElementBuffer(int n) {
        T* elements = n < 0 ? nullptr : new (std::nothrow) T[static_cast<std::size_t>(n)];
        if (elements == nullptr) {
            tolvane::Log(TOLVANE_HERE, tolvane::Severity::Error, "Allocate memory failure. size = ", n);
        }
        return elements;
    }

    /// False, with nothing changed, for a null item or when memory is short.
    bool Element_Add(const T* item) { return Elements_Add(item, 1); }

    /// False, with nothing changed, for a negative `n`, for null items unless `n` is 0, or when memory is short. The
    /// items may lie in this array.
    bool Elements_Add(const T* items, int n) {
        if (n == 0) return true;
        if (n < 0 || items == nullptr) return false;
        if (n > (std::numeric_limits<int>::max)() - count) {
            const long long size = static_cast<long long>(count) + n;
            tolvane::Log(TOLVANE_HERE, tolvane::Severity::Error, "Allocate memory failure. size = ", size);
            return false;
        }
        T* grown = New_ElementBuffer(count + n);
        if (grown == nullptr) return false;
        std::copy_n(items, n, std::copy_n(buffer, count, grown));
        delete[] std::exchange(buffer, grown);
        count += n;
        return true;
    }

    // What ranged loops and the standard algorithms ask for.
    T* begin() { return buffer; }
    T* end() { return buffer + count; }
    const T* begin() const { return buffer; }
    const T* end() const { return buffer + count; }
    std::size_t size() const { return static_cast<std::size_t>(count); }
    bool empty() const { return count == 0; }
    void clear() { *this = SBufferData(); }
};
