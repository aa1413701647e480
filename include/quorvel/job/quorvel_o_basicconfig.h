// The basic job settings; see CSerialize_BasicConfig.
#pragma once

#include "quorvel/export.h"
#include "quorvel/job/serialize_basicconfig.h"

extern "C" {

QV_API bool QV_BasicConfig_BasicCommonParam_Get(SBasicCommonParam& param);
QV_API bool QV_BasicConfig_BasicCommonParam_Set(const SBasicCommonParam& param);

QV_API bool QV_BasicConfig_OriginParam_Y_Get(SOriginParam_Y& param);
QV_API bool QV_BasicConfig_OriginParam_Y_Set(const SOriginParam_Y& param);

QV_API EPrintSpeedMode QV_BasicConfig_PrintSpeedMode_Get();
QV_API bool QV_BasicConfig_PrintSpeedMode_Set(EPrintSpeedMode mode);

QV_API float QV_BasicConfig_XOrigin_mm_Get();
QV_API bool QV_BasicConfig_XOrigin_mm_Set(float value);

/// The offset in effect: the calibration override while that is above 0.1 mm, else the stored one.
QV_API float QV_BasicConfig_XOffset_mm_Get();
/// Sets the stored offset, and leaves the override alone.
QV_API bool QV_BasicConfig_XOffset_mm_Set(float value);

/// The calibration override, in force or not. It is never saved; 0 switches it off.
QV_API float QV_BasicConfig_XOffset_mm_4Calibration_Get();
QV_API bool QV_BasicConfig_XOffset_mm_4Calibration_Set(float value);

QV_API EScanMode_X QV_BasicConfig_XScanMode_Get();
QV_API bool QV_BasicConfig_XScanMode_Set(EScanMode_X mode);

QV_API int QV_BasicConfig_SimulatePrint_Step_Get();
QV_API bool QV_BasicConfig_SimulatePrint_Step_Set(int step);

QV_API float QV_BasicConfig_AddJobHeight_Head_mm_Get();
QV_API bool QV_BasicConfig_AddJobHeight_Head_mm_Set(float value);

QV_API float QV_BasicConfig_AddJobHeight_Tail_mm_Get();
QV_API bool QV_BasicConfig_AddJobHeight_Tail_mm_Set(float value);

QV_API bool QV_BasicConfig_EnableUV_Get();
QV_API bool QV_BasicConfig_EnableUV_Set(bool enable);

QV_API bool QV_BasicConfig_UseRipFileSetting_Get();
QV_API bool QV_BasicConfig_UseRipFileSetting_Set(bool use);
}
