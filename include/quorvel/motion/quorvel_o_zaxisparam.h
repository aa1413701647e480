// The Z axis; see CSerialize_ZAxisParam.
#pragma once

#include "quorvel/export.h"
#include "quorvel/motion/serialize_zaxisparam.h"

extern "C" {

QV_API bool QV_ZAxisParam_Exist_HeadUpDown_Get();
QV_API bool QV_ZAxisParam_Exist_HeadUpDown_Set(bool exist);

QV_API bool QV_ZAxisParam_MoveZBeforePrint_Get();
QV_API bool QV_ZAxisParam_MoveZBeforePrint_Set(bool move);

QV_API int QV_ZAxisParam_OriginPos_pulse_Get();
QV_API bool QV_ZAxisParam_OriginPos_pulse_Set(int position);

QV_API float QV_ZAxisParam_MaximumPos_mm_Get();
QV_API bool QV_ZAxisParam_MaximumPos_mm_Set(float position);

QV_API float QV_ZAxisParam_PrintHeight_mm_Get();
QV_API bool QV_ZAxisParam_PrintHeight_mm_Set(float height);

/// At least 1.
QV_API int QV_ZAxisParam_PulsePerInch_Z_Get();
/// Stores 1 for a smaller value.
QV_API bool QV_ZAxisParam_PulsePerInch_Z_Set(int pulses);

QV_API float QV_ZAxisParam_MeasureHeight_Position_Offset_X_mm_Get();
QV_API bool QV_ZAxisParam_MeasureHeight_Position_Offset_X_mm_Set(float offset);

QV_API float QV_ZAxisParam_MeasureHeight_Position_Offset_Y_mm_Get();
QV_API bool QV_ZAxisParam_MeasureHeight_Position_Offset_Y_mm_Set(float offset);
}
