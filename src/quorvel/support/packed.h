// Fields of byte-packed structures. A reference to such a field may be misaligned, so it is reached by copying bytes.
#pragma once

#include <cstring>

namespace quorvel {

template <class Record, class Value>
inline constexpr bool kIsPacked = alignof(Record) < alignof(Value);

/// The field: a reference where that is safe, else a copy.
template <class Record, class Value>
decltype(auto) FieldOf(const Record& record, Value Record::*member) {
    if constexpr (kIsPacked<Record, Value>) {
        Value value;
        std::memcpy(&value, reinterpret_cast<const char*>(&(record.*member)), sizeof(value));
        return value;
    } else {
        return (record.*member);
    }
}

/// Calls `edit` with a reference to the field and returns its result.
template <class Record, class Value, class Edit>
bool EditField(Record& record, Value Record::*member, Edit edit) {
    if constexpr (kIsPacked<Record, Value>) {
        Value value = FieldOf(record, member);
        const bool result = edit(value);
        std::memcpy(reinterpret_cast<char*>(&(record.*member)), &value, sizeof(value));
        return result;
    } else {
        return edit(record.*member);
    }
}

}  // namespace quorvel
