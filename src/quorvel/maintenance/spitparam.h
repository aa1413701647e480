// The XML form of the spit blocks, which the cleaning procedures and the automatic-cleaning settings share. Each of the
// two serializers reads and writes the nested blocks through its own Read_ and Write_ members, so that what they log
// carries its own name; those members call the forms below, and so does the table of each serializer's Format:
//
//     bool Read_PWCSpitParam(node, SPWCSpitParam&)                  ReadBlock(PWCSpitParam(...), ...)
//     bool Read_PWCSpitParam_Simple(node, SPWCSpitParam_Simple&)    ReadBlock(PWCSpitParam_Simple(...), ...)
//     bool Read_SpitParam(node, SSpitParam&)                        kSpitParam.Load, into what its caller has zeroed
//
// and the three writers.
#pragma once

#include "quorvel/maintenance/pwcspitparam.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

namespace quorvel::maintenance {

// clang-format off
inline constexpr auto kSpitParam = xml::Children("SpitParam", xml::Unknown::NodeNameColon,
    xml::Field("Interval_us", &SSpitParam::Interval_us),
    xml::Field("SpitTimes", &SSpitParam::SpitTimes),
    xml::Field("Cycle_us", &SSpitParam::Cycle_us));

/// <PWCSpitParam_Simple>, whose <SpitParam> the owner's Read_SpitParam and Write_SpitParam handle.
template <class Owner>
constexpr auto PWCSpitParam_Simple(bool (Owner::*readSpitParam)(xml::Node*, SSpitParam&),
                                   bool (Owner::*writeSpitParam)(xml::Document&, xml::Node*, const SSpitParam&)) {
    return xml::Children("PWCSpitParam_Simple", xml::Unknown::NodeNameColon,
        xml::Section(kSpitParam, &SPWCSpitParam_Simple::SpitParam, readSpitParam, writeSpitParam),
        xml::Field("SpitModeIndexCombineValue", &SPWCSpitParam_Simple::SpitModeIndexCombineValue));
}

/// <PWCSpitParam>, whose <PWCSpitParam_Simple> the owner's Read_PWCSpitParam_Simple and Write_PWCSpitParam_Simple
/// handle.
template <class Owner>
constexpr auto PWCSpitParam(
    bool (Owner::*readSimple)(xml::Node*, SPWCSpitParam_Simple&),
    bool (Owner::*writeSimple)(xml::Document&, xml::Node*, const SPWCSpitParam_Simple&)) {
    return xml::Children("PWCSpitParam", xml::Unknown::NodeNameColon,
        xml::Section("PWCSpitParam_Simple", &SPWCSpitParam::PWCSpitParam_Simple, readSimple, writeSimple),
        xml::Field("Duration_ms", &SPWCSpitParam::Duration_ms),
        xml::Field("InkTrayHeight_pulse", &SPWCSpitParam::InkTrayHeight_pulse),
        xml::Field("AbsorbInkIndexCombineValue", &SPWCSpitParam::AbsorbInkIndexCombineValue),
        xml::Field("SpitPosition_pixel", &SPWCSpitParam::SpitPosition_pixel));
}
// clang-format on

/// Reads a block from zero, in the name of `site`. False, without a record of its own, for a malformed number.
template <class Shape, class Block, class Owner>
bool ReadBlock(const Shape& shape, xml::Node* node, Block& block, const Site& site, Owner* owner) {
    block = Block{};
    return shape.Load(node, block, site, owner);
}

}  // namespace quorvel::maintenance
