#pragma once

#include <memory>
#include <utility>
#include <vector>

/// Objects held by address and owned by the list: a copy of the list copies them, and the list deletes them. An
/// address stays valid until the list is cleared or destroyed.
template <class T>
class COwnedList {
public:
    COwnedList() = default;
    COwnedList(const COwnedList& other) : m_Items(Copy(other.m_Items)) {}
    COwnedList& operator=(const COwnedList& other) {
        if (this != &other) {
            std::vector<T*> copy = Copy(other.m_Items);
            Clear();
            m_Items = std::move(copy);
        }
        return *this;
    }
    ~COwnedList() { Clear(); }

    const std::vector<T*>& Items() const { return m_Items; }

    void Add(std::unique_ptr<T> item) {
        m_Items.reserve(m_Items.size() + 1);
        m_Items.push_back(item.release());
    }

    void Clear() {
        for (T* item : m_Items) delete item;
        m_Items.clear();
    }

private:
    static std::vector<T*> Copy(const std::vector<T*>& items) {
        COwnedList copy;
        for (const T* item : items) copy.Add(std::make_unique<T>(*item));
        return std::exchange(copy.m_Items, {});
    }

    std::vector<T*> m_Items;
};
