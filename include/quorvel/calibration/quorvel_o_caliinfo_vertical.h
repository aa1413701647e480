// The vertical calibration results; see CSerialize_CaliInfo_Vertical.
#pragma once

#include "quorvel/calibration/serialize_caliinfo_vertical.h"
#include "quorvel/export.h"

extern "C" {

/// 0.0 for a unit without a result.
QV_API double QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(int unitId);
QV_API bool QV_CaliInfo_Vertical_ClearAll();
}
