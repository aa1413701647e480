#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

/// Objects held by address and owned by the list, for the classes whose interface shows a std::vector<T*>: a copy of
/// the list copies them, and the list deletes them. An address stays valid until its object leaves the list; the
/// addresses change places only by Exchange and StableSort.
///
/// An object is copied by its copy constructor, or else by `Copy`: a function object, made by default, that takes a
/// const T& and gives a std::unique_ptr<T> that is not null, or throws. A copy that throws changes no list.
template <class T, class Copy = void>
class COwnedList {
public:
    COwnedList() = default;
    COwnedList(const COwnedList& other) : m_Items(CopyOf(other.m_Items)) {}
    COwnedList& operator=(const COwnedList& other) {
        if (this != &other) {
            std::vector<T*> copy = CopyOf(other.m_Items);
            Clear();
            m_Items = std::move(copy);
        }
        return *this;
    }
    ~COwnedList() { Clear(); }

    const std::vector<T*>& Items() const { return m_Items; }

    // Reading as through Items().
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }
    std::size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }
    T* front() const { return m_Items.front(); }
    T* operator[](std::size_t index) const { return m_Items[index]; }

    /// Appends the object and gives it.
    T& Add(std::unique_ptr<T> item) {
        m_Items.reserve(m_Items.size() + 1);
        m_Items.push_back(item.get());
        return *item.release();
    }

    /// Deletes the object at an index that the caller has checked; the later ones move up.
    void Remove(std::size_t index) {
        const auto place = m_Items.begin() + static_cast<std::ptrdiff_t>(index);
        delete *place;
        m_Items.erase(place);
    }

    /// The objects at two indices that the caller has checked change places.
    void Exchange(std::size_t first, std::size_t second) { std::swap(m_Items[first], m_Items[second]); }

    /// Orders the objects by `less`, keeping the order of equal ones.
    template <class Less>
    void StableSort(Less less) {
        std::stable_sort(m_Items.begin(), m_Items.end(), less);
    }

    void Clear() {
        for (T* item : m_Items) delete item;
        m_Items.clear();
    }

    void swap(COwnedList& other) noexcept { m_Items.swap(other.m_Items); }

private:
    static std::unique_ptr<T> CopyOf(const T& item) {
        if constexpr (std::is_void_v<Copy>) {
            return std::make_unique<T>(item);
        } else {
            return Copy{}(item);
        }
    }

    static std::vector<T*> CopyOf(const std::vector<T*>& items) {
        COwnedList copy;
        copy.m_Items.reserve(items.size());
        for (const T* item : items) copy.Add(CopyOf(*item));
        return std::exchange(copy.m_Items, {});
    }

    std::vector<T*> m_Items;
};
