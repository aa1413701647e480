// The parameters of a spit, stored by a cleaning step and by each automatic-cleaning setting. The library stores them
// and never checks them.
#pragma once

#include <cstdint>

struct SSpitParam {
    std::int32_t Interval_us;
    std::int32_t SpitTimes;
    std::int32_t Cycle_us;
};
static_assert(sizeof(SSpitParam) == 12);

/// The block of a "Spit_Simple" step: a spit without tray or absorption settings.
struct SPWCSpitParam_Simple {
    SSpitParam SpitParam;
    std::uint32_t SpitModeIndexCombineValue;  ///< Spit mode indices, combined by the host.
};
static_assert(sizeof(SPWCSpitParam_Simple) == 16);

/// The block of a "Spit" step.
struct SPWCSpitParam {
    SPWCSpitParam_Simple PWCSpitParam_Simple;
    std::int32_t Duration_ms;
    std::int32_t InkTrayHeight_pulse;  ///< What a head-height adjustment shifts, never below 0.
    std::uint32_t AbsorbInkIndexCombineValue;
    std::int32_t SpitPosition_pixel;
};
static_assert(sizeof(SPWCSpitParam) == 32);
