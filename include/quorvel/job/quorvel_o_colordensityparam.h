// The colour densities; see CSerialize_ColorDensityParam.
#pragma once

#include "quorvel/export.h"
#include "quorvel/job/serialize_colordensityparam.h"

extern "C" {

QV_API int QV_ColorDensityParam_ColorDensity_Get(EColorCode color);
QV_API bool QV_ColorDensityParam_ColorDensity_Set(EColorCode color, int density);

/// Always true.
QV_API bool QV_ColorDensityParam_InkSize_Get(SInkSize& inkSize);
QV_API bool QV_ColorDensityParam_InkSize_Set(const SInkSize& inkSize);
}
