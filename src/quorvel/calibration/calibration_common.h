// What the calibration files share: the dot size modes on offer, the flag lines and the pixel rule.
#pragma once

#include <algorithm>
#include <vector>

#include "quorvel/calibration/serialize_caliconfig_step.h"
#include "quorvel/framework/enums.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/xml.h"

namespace quorvel::calibration {

/// The modes on offer, each a SubItem of its text.
inline constexpr auto kDotSizeModeSupportList = xml::List("SupportList", xml::Unknown::NodeNameColon, xml::kSubItem);

bool Read_DotSizeModes(xml::Node* node, std::vector<EDotSizeMode>& modes);
bool Write_DotSizeModes(xml::Document& doc, xml::Node* parent, const std::vector<EDotSizeMode>& modes);

template <class T>
bool IsOnOffer(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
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
