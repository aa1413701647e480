// What the calibration files share: the dot size modes on offer, support-list copy-out and the pixel rule.
#pragma once

#include <algorithm>
#include <vector>

#include "quorvel/framework/enums.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/xml.h"

namespace quorvel::calibration {

/// The modes on offer, each a SubItem of its text.
inline constexpr auto kDotSizeModeSupportList = xml::List("SupportList", xml::Unknown::NodeNameColon, xml::kSubItem);

bool Read_DotSizeModes(xml::Node* node, std::vector<EDotSizeMode>& modes);
bool Write_DotSizeModes(xml::Document& doc, xml::Node* parent, const std::vector<EDotSizeMode>& modes);

/// An empty list sets the count to 0 and succeeds whatever the buffer; else CopyOut, the count always set.
template <class T>
bool SupportList_CopyOut(const std::vector<T>& list, T* buffer, int& count) {
    if (list.empty()) {
        count = 0;
        return true;
    }
    return CopyOut(list, buffer, count);
}

template <class T>
bool IsOnOffer(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The pixels of a length at a resolution: max(1, trunc(mm / 25.4 * dpi + 0.5)) in double precision. A result that
/// does not fit an int, or is not a number, is 1.
int Pixels(float length_mm, double dpi);

}  // namespace quorvel::calibration
