/*
 * Words the log record for a name that a reading table lacks, and lets the reading go on.
 */
#include "quorvel/support/xml.h"

#include <array>

namespace quorvel::xml {

bool Skip(const rapidxml::xml_base<char>* item, Unknown label, const Site& site) {
    // Indexed by the value of Unknown, so both must keep the same order: NodeNameColon is 2 and
    // picks "node name : ". The empty entry holds Silent's place.
    static constexpr std::array kLabels = {"",
                                           "node name = ",
                                           "node name : ",
                                           "element name = ",
                                           "elementName =",
                                           "attribute name = ",
                                           "attr name = ",
                                           "attrName = "};
    if (label != Unknown::Silent) {
        tolvane::Log(site, tolvane::Severity::Error, kLabels[static_cast<std::size_t>(label)], Name(item));
    }
    // A false here would end the caller's loop over the remaining items.
    return true;
}

}  // namespace quorvel::xml
