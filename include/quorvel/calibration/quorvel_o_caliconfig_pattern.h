// How calibration patterns are printed; see CSerialize_CaliConfig_Pattern.
#pragma once

#include "quorvel/calibration/serialize_caliconfig_pattern.h"
#include "quorvel/export.h"

extern "C" {

QV_API bool QV_CaliConfig_Pattern_CaliPatternConfig_Get(SCaliPatternConfig& config);
QV_API bool QV_CaliConfig_Pattern_CaliPatternConfig_Set(const SCaliPatternConfig& config);

QV_API EDotSizeMode QV_CaliConfig_Pattern_DotSizeMode_Get();
/// Refuses a mode that is not on offer.
QV_API bool QV_CaliConfig_Pattern_DotSizeMode_Set(EDotSizeMode mode);
QV_API bool QV_CaliConfig_Pattern_DotSizeMode_SupportList_Get(EDotSizeMode* buffer, int& count);
}
