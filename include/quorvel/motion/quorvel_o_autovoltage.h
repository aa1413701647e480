// The automatic head-voltage adjustment; see CSerialize_AutoAdjustVoltageParam.
#pragma once

#include "quorvel/export.h"
#include "quorvel/motion/serialize_autoadjustvoltageparam.h"

extern "C" {

QV_API bool QV_AutoVoltage_Enable_Get();
QV_API bool QV_AutoVoltage_UseVoltageCurve_Get();
QV_API bool QV_AutoVoltage_UseVoltageCurve_Set(bool use);

/// Refuses a null array or a count below 1 with no change and one record, of the count and the address alone.
QV_API bool QV_AutoVoltage_HeadBaseVoltage_Set(int headId, const SVoltage_VS_Offset* offsets, int count);
/// A head without a table gives none and true.
QV_API bool QV_AutoVoltage_HeadBaseVoltage_Get(int headId, SVoltage_VS_Offset* buffer, int& count);
}
