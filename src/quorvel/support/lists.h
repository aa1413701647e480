// Lists as the interface sees them: counted and indexed by int, searched by key. A list is a std::vector or an
// SBufferData.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "quorvel/support/packed.h"
#include "tamcommon/sbufferdata.h"

namespace quorvel {

template <class List>
int CountOf(const List& list) {
    return static_cast<int>(list.size());
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < CountOf(list);
}

/// Whether a caller's pointer and count describe an array; an empty one needs no pointer.
inline bool IsArray(const void* items, int count) {
    return count == 0 || (count > 0 && items != nullptr);
}

/// Throws std::bad_alloc when memory is short, for either kind of list.
template <class T>
void Append(std::vector<T>& list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
}

template <class T>
void Append(SBufferData<T>& list, std::type_identity_t<T> item) {
    if (!list.Element_Add(&item)) throw std::bad_alloc();
}

/// Replaces the list by a caller's array, which may lie within it. False, with nothing changed, if that is no array.
template <class T>
bool Assign(std::vector<T>& list, const T* items, int count) {
    if (!IsArray(items, count)) return false;
    list = std::vector<T>(items, items + count);
    return true;
}

template <class T>
bool Assign(SBufferData<T>& list, const T* items, int count) {
    SBufferData<T> copy;
    if (!copy.Elements_Add(items, count)) return false;
    list = std::move(copy);
    return true;
}

/// The first record for which `matches` holds, or null.
template <class List, class Predicate>
auto FindIf(List& list, Predicate matches) -> decltype(&*list.begin()) {
    for (auto& record : list) {
        if (matches(record)) return &record;
    }
    return nullptr;
}

/// The first record whose field `key` equals `value`, or null.
template <class List, class Record, class Key>
auto* FindBy(List& list, Key Record::*key, const std::type_identity_t<Key>& value) {
    return FindIf(list, [&](const Record& record) { return FieldOf(record, key) == value; });
}

/// Overwrites the first record that has the same key, in its place, or else appends.
template <class List, class Record, class Key>
void Merge(List& list, Key Record::*key, const Record& record) {
    if (Record* held = FindBy(list, key, FieldOf(record, key))) {
        *held = record;
    } else {
        Append(list, record);
    }
}

/// One field of every record, in order.
template <class List, class Record, class Value>
std::vector<Value> Column(const List& list, Value Record::*member) {
    std::vector<Value> values;
    values.reserve(list.size());
    for (const Record& record : list) values.push_back(FieldOf(record, member));
    return values;
}

}  // namespace quorvel
