// What the purge-ink and spit-mode tables have in common: a list of records, each a colour with an index and a
// display name, found by colour or by index, the first match winning. The file holds one element, the array, whose
// SubItems the class's Read_..._Array reads with its record reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

namespace quorvel::maintenance {

/// One record: <SubItem><ColorCode/><index/><DisplayName/></SubItem>.
template <class Record>
constexpr auto ColorRecord(std::string_view indexName, int Record::*index) {
    return xml::Children("SubItem", xml::Unknown::ElementNameCamel, xml::Field("ColorCode", &Record::ColorCode),
                         xml::Field(indexName, index), xml::Field("DisplayName", &Record::DisplayName));
}

/// A list item that the owner's member reads, read(node, record), logging in its own name.
template <class Read>
struct ReadBy {
    std::string_view name;
    Read read;

    template <class Record, class Owner>
    bool Load(xml::Node* node, Record& record, const Site&, Owner* owner) const {
        return (owner->*read)(node, record);
    }
};

template <class Read>
constexpr ReadBy<Read> ReadItem(std::string_view name, Read read) {
    return {name, read};
}

/// The colours in list order, by the buffer-and-count rule; a count too small is left as it was.
template <class Record>
bool ColorCodes_CopyOut(const std::vector<Record>& table, EColorCode* buffer, int& count) {
    return CopyOut(Column(table, &Record::ColorCode), buffer, count, IfTooSmall::KeepCount);
}

template <class Record>
Record* FindColor(std::vector<Record>& table, EColorCode color) {
    return FindBy(table, &Record::ColorCode, color);
}

template <class Record>
const Record* FindColor(const std::vector<Record>& table, EColorCode color) {
    return FindBy(table, &Record::ColorCode, color);
}

}  // namespace quorvel::maintenance
