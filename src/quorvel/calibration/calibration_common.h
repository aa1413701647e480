// What the calibration files share: a current value with the values on offer, the flag lines and the pixel rule.
#pragma once

#include <algorithm>
#include <string_view>

#include "quorvel/calibration/serialize_caliconfig_step.h"
#include "quorvel/framework/currentvalueandcollection.h"
#include "quorvel/support/xml.h"

namespace quorvel::calibration {

/// The values on offer, each a SubItem of its text. What a file lacks leaves the list as it was; a SupportList empties
/// it first.
inline constexpr auto kSupportList = xml::List("SupportList", xml::Unknown::NodeNameColon, xml::kSubItem);

/// An element with a current value, in Current, and the values on offer, in a SupportList that the owner's own `read`
/// and `write` handle. The current value need not be on offer.
// clang-format off
template <class T, class Reader, class Writer>
constexpr auto CurrentWithSupportList(std::string_view name, Reader read, Writer write) {
    return xml::Children(name, xml::Unknown::NodeNameColon,
        xml::Field("Current", &CCurrentValueAndCollection<T>::m_Current),
        xml::Section(kSupportList, read, write));
}
// clang-format on

/// Makes the value current if it is on offer; false, with nothing changed, if it is not.
template <class T>
bool Choose(CCurrentValueAndCollection<T>& offer, const T& value) {
    if (std::find(offer.m_Support.begin(), offer.m_Support.end(), value) == offer.m_Support.end()) return false;
    offer.m_Current = value;
    return true;
}

/// The flag lines of the step and line-location patterns.
// clang-format off
inline constexpr auto kFlagLine = xml::Attributes("StepConfig_FlagLine", xml::Unknown::AttributeName,
    xml::Field("NegativeOffset", &SStepConfig_FlagLine::NegativeOffset),
    xml::Field("PositiveOffset", &SStepConfig_FlagLine::PositiveOffset),
    xml::Field("Width_mm", &SStepConfig_FlagLine::Width_mm),
    xml::Field("Count", &SStepConfig_FlagLine::Count),
    xml::Field("Interval_Hor_mm", &SStepConfig_FlagLine::Interval_Hor_mm),
    xml::Field("Interval_Ver_mm", &SStepConfig_FlagLine::Interval_Ver_mm));
// clang-format on

/// The flag lines in pixels: the horizontal lengths at `xResolution`, the vertical interval at `yResolution`.
SStepConfig_FlagLine_Pixel FlagLine_Pixel(const SStepConfig_FlagLine& line, int xResolution, double yResolution);

/// The pixels of a length at a resolution: max(1, trunc(mm / 25.4 * dpi + 0.5)) in double precision. A result that
/// does not fit an int, or is not a number, is 1.
int Pixels(float length_mm, double dpi);

}  // namespace quorvel::calibration
