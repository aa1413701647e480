// The bidirectional lookup of the horizontal results, for the update that adds to what it finds.
#pragma once

#include <optional>

#include "quorvel/calibration/caliinfo_horizon_manager.h"

namespace quorvel::calibration {

/// The bidirectional value of the key, with the fallbacks of CCaliInfo_Horizon_Manager::BidirCali_Left2Right_Get.
/// Nothing, and no record, when a fallback needs a zero speed or resolution as divisor or gives a value that is not
/// finite: BidirCali_Left2Right_Get logs that.
std::optional<float> BidirCali_Left2Right_WithFallbacks(const CCaliInfo_Horizon_Manager& manager,
                                                        const SHorizonCaliInfo_Key& key);

}  // namespace quorvel::calibration
