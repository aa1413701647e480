// The XML form of the spit blocks, which the cleaning procedures and the automatic-cleaning settings share. Each block
// starts from zero whenever it is read; a SpitParam fills what its parent has zeroed.
#pragma once

#include "quorvel/maintenance/pwcspitparam.h"
#include "quorvel/support/xml.h"

namespace quorvel::maintenance {

// clang-format off
inline constexpr auto kSpitParam = xml::Children("SpitParam", xml::Unknown::NodeNameColon,
    xml::Field("Interval_us", &SSpitParam::Interval_us),
    xml::Field("SpitTimes", &SSpitParam::SpitTimes),
    xml::Field("Cycle_us", &SSpitParam::Cycle_us));

inline constexpr auto kPWCSpitParam_Simple = xml::Fresh(
    xml::Children("PWCSpitParam_Simple", xml::Unknown::NodeNameColon,
        xml::Nested(kSpitParam, &SPWCSpitParam_Simple::SpitParam),
        xml::Field("SpitModeIndexCombineValue", &SPWCSpitParam_Simple::SpitModeIndexCombineValue)),
    SPWCSpitParam_Simple{});

inline constexpr auto kPWCSpitParam = xml::Fresh(
    xml::Children("PWCSpitParam", xml::Unknown::NodeNameColon,
        xml::Nested(kPWCSpitParam_Simple, &SPWCSpitParam::PWCSpitParam_Simple),
        xml::Field("Duration_ms", &SPWCSpitParam::Duration_ms),
        xml::Field("InkTrayHeight_pulse", &SPWCSpitParam::InkTrayHeight_pulse),
        xml::Field("AbsorbInkIndexCombineValue", &SPWCSpitParam::AbsorbInkIndexCombineValue),
        xml::Field("SpitPosition_pixel", &SPWCSpitParam::SpitPosition_pixel)),
    SPWCSpitParam{});
// clang-format on

}  // namespace quorvel::maintenance
