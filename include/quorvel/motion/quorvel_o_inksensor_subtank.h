// The ink sub-tank sensors; see CSerialize_InkSensor_SubTank.
#pragma once

#include "quorvel/export.h"
#include "quorvel/motion/serialize_inksensor_subtank.h"

extern "C" {

QV_API bool QV_InkSensor_SubTank_InkTankParamList_Get(SInkTankParam* buffer, int& count);
/// A negative count, a null array with a positive count, or records that cannot be copied are refused and change
/// nothing: the old list stays.
QV_API bool QV_InkSensor_SubTank_InkTankParamList_Set(const SInkTankParam* records, int count);
}
