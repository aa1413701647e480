// Counts over layout records, which are one more than the largest index present, not the number of records.
#pragma once

#include <limits>

#include "quorvel/support/log.h"
#include "quorvel/support/packed.h"

namespace quorvel {

/// 0 when no record matches or every matching index is negative. An index of INT_MAX has no count: "failure" in the
/// name of `site`, and 0.
template <class List, class Record, class Matches>
int CountByLargest(const List& list, int Record::*index, Matches matches, const Site& site) {
    int largest = -1;
    for (const Record& record : list) {
        const int value = FieldOf(record, index);
        if (matches(record) && value > largest) largest = value;
    }
    if (largest == std::numeric_limits<int>::max()) return Fail(site), 0;
    return largest + 1;
}

}  // namespace quorvel
